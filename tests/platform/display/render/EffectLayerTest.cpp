/*
 * Compares a colour transform applied to a whole image with the same transform worked out pixel by
 * pixel. runsPicture builds rows of equal-coloured runs, and transformed gives the value expected
 * for one pixel. The test hands each transform to EffectLayer::apply on a Sprite; results must
 * match exactly, so both sides have to round alike.
 */
#include "platform/display/render/EffectLayer.h"

#include "platform/display/Sprite.h"

#include "support/ContextFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace platform;

namespace {

using EffectLayerTest = testsupport::ContextTest;

// Rows of runs of one colour as long as a drawing leaves them: lone pixels,
// runs short of a block of eight, on it and past it, clear stretches, a
// translucent edge, and a run that ends the row.
QImage runsPicture() {
    // Premultiplied to match the image's format; at alpha 1 the 90s are stored as 0 and the 200 as
    // 1.
    const std::vector<QRgb> colours = {
        qPremultiply(qRgba(200, 40, 90, 255)), qPremultiply(qRgba(10, 250, 130, 128)), 0,
        qPremultiply(qRgba(255, 255, 255, 255)), qPremultiply(qRgba(90, 90, 200, 1))};
    const std::initializer_list<int> lengths = {1, 2, 7, 8, 9, 16, 17, 1, 3, 24};
    QImage image(61, 6, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Starting at run y shifts the sequence by one each row. Row 0 takes 1, 2, 7, 8, 9, 16 and
        // 17, 60 pixels in all, then ends on a lone clear one; row 1 starts at 2 and has its run
        // of 3 cut to one pixel.
        int x = 0, run = y;
        while (x < image.width()) {
            const int length = *(lengths.begin() + run % int(lengths.size()));
            const QRgb colour = colours[std::size_t(run) % colours.size()];
            for (int i = 0; i < length && x < image.width(); ++i) line[x++] = colour;
            ++run;
        }
    }
    return image;
}

// A pixel at a time: each channel through the transform, unpremultiplied.
QRgb transformed(QRgb pixel, const ColorTransform& ct) {
    if (qAlpha(pixel) == 0 && ct.alphaOffset <= 0) return pixel;
    const QRgb c = qUnpremultiply(pixel);
    auto channel = [&](int v, int which) {
        // All four channels get v, but only the one asked for is read back.
        const QRgb out = ct.apply(qRgba(v, v, v, v));
        return which == 0   ? qRed(out)
               : which == 1 ? qGreen(out)
               : which == 2 ? qBlue(out)
                            : qAlpha(out);
    };
    return qPremultiply(qRgba(channel(qRed(c), 0), channel(qGreen(c), 1), channel(qBlue(c), 2),
                              channel(qAlpha(c), 3)));
}

TEST_F(EffectLayerTest, AColourTransformTakesEveryPixelOfARunAsItTakesALonePixel) {
    ColorTransform faded = ColorTransform::tint(0x336699, 0.4);
    faded.alphaMultiplier = 0.5;
    ColorTransform shown;
    shown.alphaOffset = 40;
    shown.redOffset = -30;
    struct Case {
        const char* name;
        ColorTransform ct;
    };
    const Case cases[] = {
        {"a tint, the clear pixels left clear", ColorTransform::tint(0xC1C241)},
        {"a part tint that fades", faded},
        {"an alpha offset that shows the clear pixels", shown},
    };
    const QImage picture = runsPicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite object;
        object.setColorTransform(c.ct);
        // The deep copy keeps picture's own pixels as the input to compare against.
        const QImage out = EffectLayer::apply(picture.copy(), object, 1);
        ASSERT_EQ(out.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const auto* got = reinterpret_cast<const QRgb*>(out.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(got[x], transformed(in[x], c.ct)) << "at " << x << "," << y;
        }
    }
}

}  // namespace
