#include "platform/display/paint/Blit.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A picture whose every pixel differs from its neighbours, with the clear
// edge a copy has.
QImage pattern(bool clearEdge = true) {
    QImage image = testsupport::gradientPicture(60, 40, 5);
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = (y / 4) % 2 * 4; x < image.width(); x += 8)
            p.fillRect(x, y, 4, 4, QColor(20, 240, 90, 200));
    if (!clearEdge) return image;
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

// A device whose pixels differ, some of them translucent.
QImage backdrop(QImage::Format format) {
    QImage image = testsupport::gradientPicture(160, 140, 3, format);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < image.height(); y += 10)
        for (int x = (y / 10) % 2 * 10; x < image.width(); x += 20)
            p.fillRect(x, y, 10, 10, QColor(200, 40, 160, 40 + (x + y) % 200));
    return image;
}

// `image` turned onto `device`, the engine's system clip set to `system`
// while it paints (none when empty), the painter clipped to `clip` (none when empty).
QImage turnedOnto(QImage device, const QRegion& system, const QRect& clip, double opacity,
                  const QImage& image, const QTransform& turn, const QRect& within,
                  bool clipIsWithin) {
    // Its own pixels first: the engine belongs to them.
    device.detach();
    device.paintEngine()->setSystemClip(system);
    {
        QPainter p(&device);
        // As the renderer paints: its clips are anti-aliased paths of whole pixels.
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.setOpacity(opacity);
        if (!clip.isEmpty()) p.setClipRect(QRectF(clip));
        EXPECT_TRUE(Blit::turned(p, {55, 50}, image, turn, within, clipIsWithin));
    }
    device.paintEngine()->setSystemClip(QRegion());
    return device;
}

// Blended straight into the device, a turned copy leaves every pixel as
// sampling it aside and blending that through the painter leaves it: turned
// any way, at any opacity, cut by `within`, the system clip and the device's
// edges, over translucent pixels as over opaque ones.
TEST(BlitTest, ATurnedImageBlendedInOnePassEqualsSamplingItThenBlendingIt) {
    const QPointF pivot(80, 70);
    auto about = [&](double degrees, QPointF by = {}) {
        return QTransform::fromTranslate(pivot.x(), pivot.y())
                   .rotate(degrees)
                   .translate(-pivot.x(), -pivot.y()) *
               QTransform::fromTranslate(by.x(), by.y());
    };
    struct Turn {
        const char* name;
        QTransform turn;
    };
    const Turn turns[] = {
        {"moved, not turned", QTransform::fromTranslate(7, -3)},
        {"a little", about(7.5)},
        {"a quarter", about(90)},
        // Centres on the pixels' edges: samples stray past the image's edge.
        {"a quarter, by half a pixel", about(90, {0.5, 0.35})},
        {"nearly a half, by half a pixel", about(177.5, {0.5, 0.35})},
        {"an eighth, by a fraction", about(45, {0.37, 0.61})},
        {"back a lot", about(-100, {0.4, 2.7})},
        {"turned and shrunk", about(20) * QTransform::fromScale(0.85, 0.85)},
        {"over the device's top left edge", about(33, {-70, -62})},
        {"over its bottom right edge", about(-61, {62, 75})},
    };
    struct Cut {
        const char* name;
        QRect within;
        QRegion system;
        bool painterClips;  // the painter clipped to `within`, as the renderer's walk clips it
    };
    const Cut cuts[] = {
        {"whole", {}, {}, false},
        {"within a band of rows", {0, 60, 160, 17}, {}, false},
        {"within a box, the painter clipped alike", {70, 55, 41, 38}, {}, true},
        {"by the system clip", {}, QRegion(60, 40, 50, 70), false},
        {"by two areas and within",
         {20, 20, 120, 100},
         QRegion(0, 0, 90, 64) + QRegion(85, 70, 75, 70),
         true},
    };
    // Whole, in 256ths that round down, between those, faint to nothing.
    const double opacities[] = {1, 0.45, 0.35, 0.7, 0.999, 0.004, 0};
    struct Setting {
        const char* name;
        bool clearEdge;
        QImage::Format device;
    };
    const Setting settings[] = {
        {"a copy with a clear edge", true, QImage::Format_ARGB32_Premultiplied},
        {"a copy opaque to its edges", false, QImage::Format_ARGB32_Premultiplied},
        {"onto opaque pixels", false, QImage::Format_RGB32},
    };
    for (const Setting& s : settings) {
        const QImage image = pattern(s.clearEdge);
        const QImage device = backdrop(s.device);
        for (const Turn& t : turns)
            for (const Cut& c : cuts)
                for (const double opacity : opacities) {
                    SCOPED_TRACE(std::string(s.name) + ", " + t.name + ", " + c.name + ", at " +
                                 std::to_string(opacity));
                    const QImage got =
                        turnedOnto(device, c.system, c.painterClips ? c.within : QRect(), opacity,
                                   image, t.turn, c.within, c.painterClips);
                    // A painter clip of its own is not vouched for: sampled
                    // aside, then blended through the painter.
                    const QImage want =
                        turnedOnto(device, c.system, c.within.isEmpty() ? device.rect() : c.within,
                                   opacity, image, t.turn, c.within, false);
                    const QPoint at = testsupport::differenceOf(got, want, 0).at;
                    ASSERT_EQ(got, want) << "first at " << at.x() << "," << at.y();
                }
    }
}

// The one pass takes the caller's word for the painter's clip; without it, a
// clip that cuts within `within` (a mask's outline) keeps what lies beyond.
TEST(BlitTest, ATurnedImageKeepsToAPainterClipUnlessToldItCutsNothingWithin) {
    const QImage image = pattern();
    const QTransform turn = QTransform::fromTranslate(80, 70).rotate(30).translate(-80, -70);
    const QRect clip(75, 60, 20, 20);
    const QRect within(0, 0, 160, 140);
    auto outsideChanged = [&](bool clipIsWithin) {
        const QImage before = backdrop(QImage::Format_ARGB32_Premultiplied);
        const QImage after = turnedOnto(before, {}, clip, 1, image, turn, within, clipIsWithin);
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (!clip.contains(x, y) && after.pixel(x, y) != before.pixel(x, y)) ++changed;
        return changed;
    };
    EXPECT_EQ(outsideChanged(false), 0);
    EXPECT_GT(outsideChanged(true), 0);
}

// What a copy keeps: every pixel that is not clear, however faint, wherever
// it lies in rows of any length.
TEST(BlitTest, TheDrawnBoundsHoldEveryPixelThatIsNotClear) {
    struct Case {
        const char* name;
        QSize size;
        std::vector<QPoint> drawn;
        QRect bounds;
    };
    const Case cases[] = {
        {"nothing drawn", {37, 5}, {}, {}},
        {"one pixel in the middle", {37, 5}, {{20, 2}}, {20, 2, 1, 1}},
        {"the corners", {37, 5}, {{0, 0}, {36, 4}}, {0, 0, 37, 5}},
        {"the last of a row past its blocks", {37, 5}, {{36, 1}}, {36, 1, 1, 1}},
        {"a row reaching less far than one before",
         {37, 5},
         {{3, 1}, {30, 1}, {9, 3}},
         {3, 1, 28, 3}},
        {"a row reaching farther than one before",
         {37, 5},
         {{12, 0}, {14, 0}, {2, 3}, {35, 3}},
         {2, 0, 34, 4}},
        {"a narrow image", {3, 9}, {{1, 7}}, {1, 7, 1, 1}},
        {"a block's width", {8, 2}, {{7, 1}, {0, 1}}, {0, 1, 8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Faint: alpha 1 is drawn.
        for (const QPoint& p : c.drawn) image.setPixel(p, qRgba(1, 0, 0, 1));
        EXPECT_EQ(Blit::drawnBounds(image), c.bounds);
    }
}

TEST(BlitTest, AnAreaIsOpaqueWhenNoneOfItsPixelsLetsAnythingThrough) {
    const QImage whole = testsupport::gradientPicture(37, 6, 3);
    // Opaque but for a clear rim, as a copy is drawn.
    QImage rimmed = whole;
    QPainter p(&rimmed);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::transparent);
    p.drawRect(rimmed.rect().adjusted(0, 0, -1, -1));
    p.end();
    QImage nearly = rimmed;
    nearly.setPixel(35, 4, qRgba(250, 250, 250, 254));
    QImage within = rimmed;
    within.setPixel(12, 2, qRgba(250, 250, 250, 254));
    struct Case {
        const char* name;
        const QImage& image;
        QRect area;
        bool opaque;
    };
    const Case cases[] = {
        {"within the rim", rimmed, {1, 1, 35, 4}, true},
        {"with the rim", rimmed, rimmed.rect(), false},
        {"one pixel short of opaque, the last of its row", nearly, {1, 1, 35, 4}, false},
        {"one pixel short of opaque, amid its row", within, {1, 1, 35, 4}, false},
        {"past the image's edge: what lies on it", whole, {30, 2, 50, 50}, true},
        {"wholly past the image's edge", whole, {40, 2, 5, 5}, false},
        {"nothing", whole, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Blit::opaque(c.image, c.area), c.opaque);
    }
}

// Copied rather than blended, an opaque image leaves the very pixels a blend
// leaves, at full opacity and, blended then, below it, through a system clip.
TEST(BlitTest, AnOpaqueImageLeavesWhatItsBlendLeaves) {
    const QImage image = testsupport::gradientPicture(90, 70, 4);
    for (const double opacity : {1.0, 0.6}) {
        SCOPED_TRACE(opacity);
        auto drawn = [&](bool opaque) {
            QImage out = device();
            out.paintEngine()->setSystemClip(QRegion(5, 5, 120, 60));
            QPainter p(&out);
            p.fillRect(30, 20, 40, 40, QColor(20, 240, 90, 120));
            p.setOpacity(opacity);
            Blit::image(p, {13, 9}, image, opaque);
            p.end();
            out.paintEngine()->setSystemClip(QRegion());
            return out;
        };
        EXPECT_EQ(drawn(true), drawn(false));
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

// Every value of every channel, in rows that differ.
QImage everyChannelValue(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, (x * 7 + y * 3) & 0xFF, (x * 13 + y * 5) & 0xFF));
    return image;
}

// QPainter's weighing of a channel by an alpha of 0..255.
int weighed(int channel, int alpha) {
    const int t = channel * alpha;
    return (t + (t >> 8) + 0x80) >> 8;
}

// The backdrop filled over the area, then `paint` with the painter's opacity.
QImage paintedOverBackdrop(QSize device, const QColor& backdrop, const QRect& area, double opacity,
                           const std::function<void(QPainter&)>& paint) {
    QImage out(device, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::magenta);
    QPainter p(&out);
    p.fillRect(area, backdrop);
    p.setClipRect(area);
    p.setOpacity(opacity);
    paint(p);
    return out;
}

// The one pass of a picture over the plain backdrop gives what a fill and a
// draw give, the picture and the backdrop each weighed by QPainter's
// rounding: at every opacity QPainter tells apart, over rows of any length,
// cut by the area and at the device's edges.
TEST(BlitTest, APictureOverTheBackdropIsAFillAndADrawInOnePass) {
    struct Case {
        const char* name;
        QSize picture;
        QPoint at;
        QRect area;
    };
    const QSize device(300, 40);
    const Case cases[] = {
        {"rows longer than a channel's values", {290, 6}, {3, 2}, {0, 0, 300, 40}},
        {"one pixel", {1, 1}, {7, 9}, {0, 0, 300, 40}},
        {"rows shorter than a vector", {7, 3}, {1, 1}, {0, 0, 300, 40}},
        {"an odd width cut by the area", {261, 9}, {-5, 4}, {2, 5, 241, 6}},
        {"past the device's edges", {280, 30}, {40, 20}, {0, 0, 300, 40}},
    };
    const QColor backdrops[] = {QColor(0x14, 0x14, 0x14), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
                                QColor(0x2A, 0x4E, 0x86)};
    for (const Case& c : cases) {
        const QImage image = everyChannelValue(c.picture);
        const QRect covered = c.area & QRect(c.at, c.picture) & QRect(QPoint(0, 0), device);
        for (const QColor& backdrop : backdrops) {
            // Every 256th of the painter's opacity, and one between them.
            for (int level = 0; level <= 257; ++level) {
                const double opacity = level == 257 ? 0.3333 : level / 256.0;
                SCOPED_TRACE(std::string(c.name) + " over " + backdrop.name().toStdString() +
                             " at " + std::to_string(opacity));
                const QImage got =
                    paintedOverBackdrop(device, backdrop, c.area, opacity, [&](QPainter& p) {
                        // Nothing of the device is read: what lay below must not show.
                        p.save();
                        p.setOpacity(1);
                        p.fillRect(covered, Qt::cyan);
                        p.restore();
                        EXPECT_TRUE(Blit::over(p, c.at, image, c.area, backdrop));
                    });
                // QPainter rounds the sum of both once: a level apart at most.
                const QImage drawn =
                    paintedOverBackdrop(device, backdrop, c.area, opacity,
                                        [&](QPainter& p) { p.drawImage(c.at, image); });
                EXPECT_LE(testsupport::differenceOf(got, drawn).level, 1);
                // The picture weighed by QPainter over nothing, plus the
                // backdrop's weighed share.
                QImage want = drawn;
                QImage alone(device, QImage::Format_ARGB32_Premultiplied);
                alone.fill(Qt::transparent);
                {
                    QPainter p(&alone);
                    p.setOpacity(opacity);
                    p.drawImage(c.at, image);
                }
                const int a = int(opacity * 256) >= 256 ? 255 : int(opacity * 256) * 255 >> 8;
                const QRgb b = backdrop.rgb();
                const QRgb share = qRgba(weighed(qRed(b), 255 - a), weighed(qGreen(b), 255 - a),
                                         weighed(qBlue(b), 255 - a), 255 - a);
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x) {
                        const QRgb p = alone.pixel(x, y);
                        want.setPixel(x, y,
                                      qRgba(qRed(p) + qRed(share), qGreen(p) + qGreen(share),
                                            qBlue(p) + qBlue(share), qAlpha(p) + qAlpha(share)));
                    }
                ASSERT_EQ(got, want);
            }
        }
    }
}

// A rectangle of one colour blended straight over a picture leaves what
// QPainter's fill of it leaves, pixel for pixel: colours opaque, translucent
// and clear, at the opacities QPainter tells apart, within the area and the
// engine's system clip.
TEST(BlitTest, AColourOverAPictureIsBlendedAsQPainterBlendsIt) {
    const QImage picture = pattern(false).scaled(160, 140);
    const QRect area(7, 5, 141, 120);
    const QRegion system = QRegion(0, 0, 160, 100) - QRegion(60, 40, 30, 30);
    auto painted = [&](const QColor& colour, double opacity, bool blended) {
        QImage out = picture;
        out.paintEngine()->setSystemClip(system);
        QPainter p(&out);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity);
        const auto fill = [&](QPainter& q) {
            QPainterPath path;
            path.addRect(QRectF(area));
            q.setPen(Qt::NoPen);
            q.setBrush(colour);
            q.drawPath(path);
        };
        if (blended) {
            Blit::FoundColour found;
            EXPECT_TRUE(Blit::colourOver(p, area, QTransform(), 1, fill, found));
        } else {
            fill(p);
        }
        p.end();
        out.paintEngine()->setSystemClip(QRegion());
        return out;
    };
    for (const QColor& colour :
         {QColor(10, 200, 90), QColor(250, 40, 120, 180), QColor(0, 0, 0, 204), QColor(9, 9, 9, 1),
          QColor(255, 255, 255, 0)}) {
        for (int step = 0; step <= 258; step += 3) {
            const double opacity = std::min(step, 256) / 256.0;
            SCOPED_TRACE(colour.name(QColor::HexArgb).toStdString() + " at " +
                         std::to_string(opacity));
            const auto d = testsupport::differenceOf(painted(colour, opacity, true),
                                                     painted(colour, opacity, false), 0);
            ASSERT_EQ(d.beyondNoise, 0) << "at " << d.at.x() << "," << d.at.y();
        }
    }
}

// A fill whose clips cut nothing leaves what QPainter's fill of it leaves,
// written straight in or not: in both formats of 32-bit pixels, in rows that
// follow each other in memory or not, past the device's edges and within the
// engine's system clip; a translucent colour, a faded painter and another
// format go to QPainter.
TEST(BlitTest, AFillThatNoClipCutsLeavesWhatQPaintersFillLeaves) {
    const QRegion system = QRegion(0, 0, 160, 100) - QRegion(60, 40, 30, 30);
    const QRect areas[] = {{7, 5, 141, 120}, {0, 10, 160, 30}, {-5, -5, 200, 50}, {20, 20, 0, 9}};
    struct Case {
        const char* name;
        QImage::Format format;
        QColor colour;
        double opacity;
        QRegion system;
    };
    const Case cases[] = {
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, QColor(10, 200, 90), 1, {}},
        {"opaque pixels", QImage::Format_RGB32, QColor(200, 30, 250), 1, {}},
        {"within a system clip", QImage::Format_ARGB32_Premultiplied, QColor(10, 200, 90), 1,
         system},
        {"translucent", QImage::Format_ARGB32_Premultiplied, QColor(250, 40, 120, 180), 1, {}},
        {"faded", QImage::Format_RGB32, QColor(10, 200, 90), 0.5, system},
        {"16-bit pixels", QImage::Format_RGB16, QColor(10, 200, 90), 1, {}},
    };
    for (const Case& c : cases) {
        for (const QRect& area : areas) {
            SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(area.x()) + "," +
                         std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
                         std::to_string(area.height()));
            auto painted = [&](bool straight) {
                QImage out = testsupport::gradientPicture(160, 140, 3, c.format);
                out.paintEngine()->setSystemClip(c.system);
                QPainter p(&out);
                p.setOpacity(c.opacity);
                if (straight)
                    Blit::fillUncut(p, area, c.colour);
                else
                    p.fillRect(area, c.colour);
                p.end();
                out.paintEngine()->setSystemClip(QRegion());
                return out;
            };
            ASSERT_EQ(painted(true), painted(false));
        }
    }
}

TEST(BlitTest, APictureWithAnAlphaChannelIsLeftToQPainter) {
    QImage device(20, 20, QImage::Format_ARGB32_Premultiplied);
    device.fill(Qt::magenta);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&device);
    EXPECT_FALSE(Blit::over(p, {0, 0}, image, device.rect(), Qt::black));
    p.end();
    EXPECT_EQ(device.pixel(5, 5), QColor(Qt::magenta).rgb());
}

}  // namespace
