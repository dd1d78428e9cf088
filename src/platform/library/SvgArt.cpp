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

void SvgArt::paintContent(QPainter& painter, const RenderState&) const {
    if (renderer_->isValid()) renderer_->render(&painter, box_);
}

}  // namespace platform::library
