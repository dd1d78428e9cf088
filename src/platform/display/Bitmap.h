#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/paint/RasterCache.h"

#include <QImage>

namespace platform {

// A picture. Drawn unrotated at a scale, it is scaled once per device size and
// the scaled copy is kept, so that neither a still nor a moving screen costs
// any rescaling; drawn turned, it is resampled once per turn and scale.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}, bool smoothing = false);
    QString typeName() const override { return QStringLiteral("Bitmap"); }

    const QImage& bitmapData() const { return _image; }
    void setBitmapData(QImage image);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool on);

    QRectF contentBounds() const override;
    void paintContent(QPainter& painter, const RenderState& state) const override;
    bool paintOverBackdrop(QPainter& painter, const RenderState& state,
                           Backdrop& backdrop) const override;
    void releaseRenderCaches() const override;

    // Scaled copies made in this process (tests check the cache with it).
    static std::int64_t scaleCount();

protected:
    void describe(QJsonObject& out) const override;

private:
    // The picture drawn unturned at `t`'s scale: itself, or its copy scaled
    // once per size; null when nothing of it shows.
    const QImage* atScale(const QTransform& t) const;

    QImage _image;
    bool _smoothing;
    mutable QImage _scaled;
    mutable bool _scaledSmooth = false;
    mutable RasterCache _turned;
    std::uint64_t _version = 0;
};

}  // namespace platform
