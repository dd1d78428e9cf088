/*
 * Paints the whole display tree on demand, each call through a new RenderWalk without frame
 * records, so no subtree is skipped on the strength of an earlier frame.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/render/RenderWalk.h"

#include <QPainter>

#include <algorithm>

namespace platform {

void Renderer::paintStage(QPainter& painter, const Stage& stage, const QTransform& stageToDevice,
                          Painting painting) {
    QRectF device = painter.device()
                        ? QRectF(0, 0, painter.device()->width(), painter.device()->height())
                        : QRectF();
    RenderWalk(nullptr, painting == Painting::Cached)
        .paintStage(painter, stage, stageToDevice, device);
}

void Renderer::paintObject(QPainter& painter, const DisplayObject& object,
                           const QTransform& parentToDevice, double parentAlpha) {
    RenderWalk(nullptr, true).paintObject(painter, object, parentToDevice, parentAlpha);
}

QImage Renderer::renderStage(const Stage& stage, QSize size) {
    if (size.isEmpty()) size = QSize(stage.stageWidth(), stage.stageHeight());
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so all are set before anything blends over them.
    img.fill(Qt::black);
    QPainter p(&img);
    setHints(p);
    // Width and height scale separately, so a size of another shape stretches the stage: 800x600
    // into 800x300 gives factors 1 and 0.5.
    paintStage(p, stage,
               QTransform::fromScale(double(size.width()) / stage.stageWidth(),
                                     double(size.height()) / stage.stageHeight()));
    return img;
}

QTransform Renderer::letterbox(QSizeF design, QSizeF target) {
    // The smaller ratio lets both sides fit: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, a
    // picture 1440 wide and bars of 240 left and right.
    double s = std::min(target.width() / design.width(), target.height() / design.height());
    QTransform m;
    m.translate((target.width() - design.width() * s) / 2,
                (target.height() - design.height() * s) / 2);
    m.scale(s, s);
    return m;
}

void Renderer::setHints(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
}

}  // namespace platform
