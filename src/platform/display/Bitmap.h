#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace platform {

// A picture. Drawn unrotated at a scale, it is scaled once per device size and
// the scaled copy is kept, so that a still screen costs no rescaling.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}, bool smoothing = false);
    QString typeName() const override { return QStringLiteral("Bitmap"); }

    const QImage& bitmapData() const { return image_; }
    void setBitmapData(QImage image);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

    QRectF contentBounds() const override;
    void paintContent(QPainter& painter, const RenderState& state) const override;

    // Scaled copies made in this process (tests check the cache with it).
    static std::int64_t scaleCount();

protected:
    void describe(QJsonObject& out) const override;

private:
    QImage image_;
    bool smoothing_;
    mutable QImage scaled_;
    mutable bool scaledSmooth_ = false;
};

}  // namespace platform
