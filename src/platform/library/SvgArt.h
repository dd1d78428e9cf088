#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/paint/RasterCache.h"

#include <QByteArray>
#include <QRectF>

#include <memory>

class QSvgRenderer;

namespace platform::library {

// SVG art drawn by QtSvg into a box of the object's own space (the document's
// view box when no size is given). Drawn as vectors, so it stays sharp at any
// scale, through a pixel copy, so that it is not drawn again every frame.
class SvgArt : public DisplayObject {
public:
    explicit SvgArt(const QByteArray& svg, QRectF box = {});
    ~SvgArt() override;
    QString typeName() const override { return QStringLiteral("SvgArt"); }
    bool isValid() const;

    QRectF contentBounds() const override { return _box; }
    void paintContent(QPainter& painter, const RenderState& state) const override;
    void releaseRenderCaches() const override;

private:
    std::unique_ptr<QSvgRenderer> _renderer;
    QRectF _box;
    mutable RasterCache _cache;
};

}  // namespace platform::library
