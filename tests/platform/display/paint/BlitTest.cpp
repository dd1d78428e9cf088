#include "platform/display/paint/Blit.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>

using namespace platform;

namespace {

// A picture whose every pixel differs from its neighbours, with the clear
// edge a copy has.
QImage pattern() {
    QImage image = testsupport::gradientPicture(60, 40, 5);
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = (y / 4) % 2 * 4; x < image.width(); x += 8)
            p.fillRect(x, y, 4, 4, QColor(20, 240, 90, 200));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::transparent);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage device() {
    QImage image(160, 140, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFF1E1E1E);
    return image;
}

TEST(BlitTest, ATurnedImageTakesThePixelsANearestTurnByThePainterTakes) {
    struct Case {
        const char* name;
        QTransform turn;
        QRect within;
        double opacity;
    };
    const QPointF pivot(80, 70);
    auto about = [&](double degrees) {
        return QTransform::fromTranslate(pivot.x(), pivot.y())
            .rotate(degrees)
            .translate(-pivot.x(), -pivot.y());
    };
    const Case cases[] = {
        {"not turned, moved", QTransform::fromTranslate(7, -3), {}, 1},
        {"a quarter", about(90), {}, 1},
        {"a half", about(180), {}, 1},
        {"three quarters", about(270), {}, 1},
        {"a little", about(7.5), {}, 1},
        {"back a lot, moved by a fraction",
         about(-100) * QTransform::fromTranslate(0.4, 2.7),
         {},
         1},
        {"within a band of rows", about(33), QRect(0, 60, 160, 17), 1},
        {"faded", about(-21), {}, 0.45},
    };
    const QImage image = pattern();
    const QPoint at(55, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage turned = device();
        {
            QPainter p(&turned);
            p.setOpacity(c.opacity);
            ASSERT_TRUE(Blit::turned(p, at, image, c.turn, c.within));
        }
        QImage expected = device();
        {
            QPainter p(&expected);
            p.setOpacity(c.opacity);
            if (!c.within.isEmpty()) p.setClipRect(c.within);
            p.setTransform(c.turn);
            p.drawImage(at, image);
        }
        const auto d = testsupport::differenceOf(turned, expected);
        // A sample that falls on a pixel's edge may go either way.
        EXPECT_LE(d.beyondNoise, 8) << "first at " << d.at.x() << "," << d.at.y();
    }
}

TEST(BlitTest, AnImageThatIsNotPremultipliedIsLeftToThePainter) {
    QImage turned = device();
    QPainter p(&turned);
    const QImage plain = pattern().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(Blit::turned(p, {10, 10}, plain, QTransform().rotate(10), {}));
    p.end();
    EXPECT_EQ(turned, device());
}

}  // namespace
