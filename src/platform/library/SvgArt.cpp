/*
 * Parses the SVG once at construction and paints it through a pixel cache, drawing the vectors
 * directly when the cache does not draw.
 */
#include "platform/library/SvgArt.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform::library {

SvgArt::SvgArt(const QByteArray& svg, QRectF box)
    : _renderer(std::make_unique<QSvgRenderer>(svg)), _box(box) {
    // Just the size of the view box is taken: one of 10, 10, 40, 20 gives the box 0, 0, 40, 20.
    if (_box.isEmpty() && _renderer->isValid()) {
        QRectF view = _renderer->viewBoxF();
        _box = QRectF(0, 0, view.width(), view.height());
    }
}

SvgArt::~SvgArt() = default;

bool SvgArt::isValid() const {
    return _renderer->isValid();
}

void SvgArt::paintContent(QPainter& painter, const RenderState& state) const {
    if (!_renderer->isValid()) return;
    // The document never changes, so its version is constant.
    auto render = [this](QPainter& p) { _renderer->render(&p, _box); };
    if (!_cache.draw(painter, state, _box, 0, render)) render(painter);
}

void SvgArt::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    _cache.clear();
}

}  // namespace platform::library
