#include "platform/library/SvgArt.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform::library {

SvgArt::SvgArt(const QByteArray& svg, QRectF box)
    : renderer_(std::make_unique<QSvgRenderer>(svg)), box_(box) {
    if (box_.isEmpty() && renderer_->isValid()) {
        QRectF view = renderer_->viewBoxF();
        box_ = QRectF(0, 0, view.width(), view.height());
    }
}

SvgArt::~SvgArt() = default;

bool SvgArt::isValid() const {
    return renderer_->isValid();
}

void SvgArt::paintContent(QPainter& painter, const RenderState& state) const {
    if (!renderer_->isValid()) return;
    // The document never changes, so its version is constant.
    auto render = [this](QPainter& p) { renderer_->render(&p, box_); };
    if (!_cache.draw(painter, state, box_, 0, render)) render(painter);
}

void SvgArt::releaseRenderCaches() const {
    DisplayObject::releaseRenderCaches();
    _cache.clear();
}

}  // namespace platform::library
