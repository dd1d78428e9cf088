/*
 * Keeps a map from list index to built tile in step with the visible part of a container. reset()
 * must come before show(), and the container is held as a plain pointer, so it has to outlive the
 * window or clear() must run first.
 */
#include "views/components/order/RowWindow.h"

#include <algorithm>
#include <cmath>

namespace views {

void RowWindow::reset(platform::DisplayObjectContainer* container, Grid grid, Make make) {
    // Takes the old tiles out of the old container before the pointer to it is replaced.
    clear();
    _container = container;
    _grid = grid;
    // perRow is a divisor in height() and show(), so it must not be 0.
    if (_grid.perRow == 0) _grid.perRow = 1;
    _make = std::move(make);
}

void RowWindow::clear() {
    if (_container)
        for (const auto& [index, tile] : _built) _container->removeChild(tile.get());
    _built.clear();
    _container = nullptr;
    _make = nullptr;
}

double RowWindow::height() const {
    // Rounds up, so a partly filled last row counts: 10 tiles at 3 per row make 4 rows.
    const std::size_t rows = (_grid.count + _grid.perRow - 1) / _grid.perRow;
    return double(rows) * _grid.rowStep;
}

// With 10 tiles, 3 per row and rowStep 100, show(250, 420) gives first 1 and last 6, clamped to 4
// rows; tiles 3 to 9 exist afterwards.
void RowWindow::show(double top, double bottom) {
    if (!_container || _grid.count == 0 || _grid.rowStep <= 0) return;
    const std::size_t rows = (_grid.count + _grid.perRow - 1) / _grid.perRow;
    // One row's margin on either side, so a slow move never shows a gap.
    const double first = std::floor(top / _grid.rowStep) - 1;
    const double last = std::ceil(bottom / _grid.rowStep) + 1;
    // Clamped while still a double, because converting a negative value to size_t is undefined.
    const std::size_t firstRow = std::size_t(std::clamp(first, 0.0, double(rows)));
    const std::size_t endRow = std::size_t(std::clamp(last, 0.0, double(rows)));
    const std::size_t begin = firstRow * _grid.perRow;
    const std::size_t end = std::min(_grid.count, endRow * _grid.perRow);

    for (auto it = _built.begin(); it != _built.end();) {
        if (it->first >= begin && it->first < end) {
            ++it;
            continue;
        }
        _container->removeChild(it->second.get());
        it = _built.erase(it);
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (_built.count(i)) continue;
        auto tile = _make(i);
        // An index without a tile is not recorded, so the next show() asks for it again.
        if (!tile) continue;
        // Beneath the tiles already shown, so a raised tile stays on top.
        _container->addChildAt(tile, 0);
        _built.emplace(i, std::move(tile));
    }
}

std::shared_ptr<platform::DisplayObject> RowWindow::tileAt(std::size_t index) const {
    auto it = _built.find(index);
    return it == _built.end() ? nullptr : it->second;
}

std::optional<std::size_t> RowWindow::indexOf(const platform::DisplayObject* tile) const {
    for (const auto& [index, t] : _built)
        if (t.get() == tile) return index;
    return std::nullopt;
}

}  // namespace views
