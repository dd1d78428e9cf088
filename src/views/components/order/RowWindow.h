#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace views {

// The tiles of a long list that exist: only those of the rows in view and a
// row's margin on either side. Tiles of rows that leave the view are given
// back; rows that come into view get theirs built. A list of 50,000 rows
// therefore opens, scrolls and weighs what a screenful does.
//
// The list is a grid of `count` tiles, `perRow` to a row, rows `rowStep` apart
// from y 0 down; `make` builds and places the tile of one index.
class RowWindow {
public:
    struct Grid {
        std::size_t count = 0;
        std::size_t perRow = 1;
        double rowStep = 0;
    };
    using Make = std::function<std::shared_ptr<platform::DisplayObject>(std::size_t index)>;

    void reset(platform::DisplayObjectContainer* container, Grid grid, Make make);
    void clear();
    bool active() const { return _container != nullptr; }

    // Builds what `top`..`bottom` of the container (its own coordinates)
    // shows, with the margin, and gives back the rest.
    void show(double top, double bottom);

    const Grid& grid() const { return _grid; }
    // The height of the whole list, built or not.
    double height() const;
    // The tile of an index while it exists.
    std::shared_ptr<platform::DisplayObject> tileAt(std::size_t index) const;
    // The index of a tile that exists, or none.
    std::optional<std::size_t> indexOf(const platform::DisplayObject* tile) const;
    // The tiles that exist, by index.
    const std::map<std::size_t, std::shared_ptr<platform::DisplayObject>>& built() const {
        return _built;
    }

private:
    platform::DisplayObjectContainer* _container = nullptr;
    Grid _grid;
    Make _make;
    std::map<std::size_t, std::shared_ptr<platform::DisplayObject>> _built;
};

}  // namespace views
