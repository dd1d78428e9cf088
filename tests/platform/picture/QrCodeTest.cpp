/*
 * Checks QR code images by their pixels, without a reader. The module image, one pixel to a
 * module, is checked for its light border, its side length, the three finder patterns and the
 * timing row. The scaled picture is then compared with that module image, so those checks carry
 * over to it. Text that cannot be encoded, and a side of zero, must give a null image.
 */
#include "platform/picture/QrCode.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>

using platform::device::QrCode;

namespace {

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// A finder pattern at (x, y): a dark 7 x 7 ring, a light ring and a dark 3 x 3 core.
bool finderAt(const QImage& m, int x, int y) {
    for (int j = 0; j < 7; ++j) {
        for (int i = 0; i < 7; ++i) {
            // The larger of the two distances from the centre (3, 3) numbers the square rings: 3
            // is the dark rim, 2 the light ring, 1 and 0 the core. Pixel (1, 3) gives max(2, 0) =
            // 2 and must be light; (0, 5) gives 3 and must be dark.
            const int ring = std::max(std::abs(i - 3), std::abs(j - 3));
            const bool wanted = ring != 2;
            if (dark(m, x + i, y + j) != wanted) return false;
        }
    }
    return true;
}

}  // namespace

TEST(QrCodeTest, ModulesHaveTheQuietZoneTheFindersAndAVersionSize) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"short address", "https://my.korvels.ch/dorv/login?issuer=098005"},
        {"one letter", "x"},
        {"long text", QString(600, QChar('k'))},
        {"umlauts", QString::fromUtf8("Grüezi Zürich – ça va?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage m = QrCode::modules(c.text);
        ASSERT_FALSE(m.isNull());
        ASSERT_EQ(m.width(), m.height());
        const int n = m.width() - 2 * QrCode::QUIET_ZONE;
        // Version v has 17 + 4 v modules a side.
        EXPECT_GE(n, 21);
        EXPECT_EQ((n - 17) % 4, 0) << n;
        for (int i = 0; i < m.width(); ++i) {
            for (int q = 0; q < QrCode::QUIET_ZONE; ++q) {
                ASSERT_FALSE(dark(m, i, q)) << "top " << i;
                ASSERT_FALSE(dark(m, i, m.height() - 1 - q)) << "bottom " << i;
                ASSERT_FALSE(dark(m, q, i)) << "left " << i;
                ASSERT_FALSE(dark(m, m.width() - 1 - q, i)) << "right " << i;
            }
        }
        // A finder is seven modules wide, so the far ones start at n - 7 inside the border; with n
        // = 21 that is module 14. The fourth corner carries none.
        const int z = QrCode::QUIET_ZONE;
        EXPECT_TRUE(finderAt(m, z, z));
        EXPECT_TRUE(finderAt(m, z + n - 7, z));
        EXPECT_TRUE(finderAt(m, z, z + n - 7));
        EXPECT_FALSE(finderAt(m, z + n - 7, z + n - 7));
        // The timing row between the top finders alternates, dark first.
        for (int i = 8; i < n - 8; ++i) EXPECT_EQ(dark(m, z + i, z + 6), i % 2 == 0) << i;
    }
    EXPECT_GT(QrCode::modules(QString(600, QChar('k'))).width(), QrCode::modules("x").width());
}

TEST(QrCodeTest, TheSameTextGivesTheSameCodeAndAnotherTextAnother) {
    const QImage a = QrCode::modules("https://my.korvels.ch/dorv/login?session=a");
    EXPECT_EQ(a, QrCode::modules("https://my.korvels.ch/dorv/login?session=a"));
    EXPECT_NE(a, QrCode::modules("https://my.korvels.ch/dorv/login?session=b"));
}

TEST(QrCodeTest, ATextThatCannotBeEncodedGivesNoPicture) {
    EXPECT_TRUE(QrCode::modules("").isNull());
    EXPECT_TRUE(QrCode::picture("", 400).isNull());
    // More than the largest code holds in byte mode.
    EXPECT_TRUE(QrCode::modules(QString(4000, QChar('a'))).isNull());
    EXPECT_TRUE(QrCode::picture("x", 0).isNull());
}

TEST(QrCodeTest, ThePictureIsScaledWithoutSmoothing) {
    const QString text = "https://my.korvels.ch/dorv/login?issuer=098005&session=0123abcd";
    const QImage m = QrCode::modules(text);
    const QImage p = QrCode::picture(text, 400);
    ASSERT_EQ(p.size(), QSize(400, 400));
    QSet<QRgb> colours;
    // The alpha bits are set on every pixel, so that entries in the set differ by red, green and
    // blue alone.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) colours.insert(p.pixel(x, y) | 0xFF000000);
    // Only black and white: no grey of a smoothed edge.
    EXPECT_EQ(colours, QSet<QRgb>({qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    // The middle of every module has the module's shade.
    const double step = 400.0 / m.width();
    // The step stays fractional because 400 need not divide by the width: at 45 modules it is
    // 8.89, and module 1 is sampled at int(13.33) = 13, away from edges that rounding may shift.
    for (int j = 0; j < m.height(); ++j)
        for (int i = 0; i < m.width(); ++i)
            ASSERT_EQ(dark(p, int((i + 0.5) * step), int((j + 0.5) * step)), dark(m, i, j))
                << i << "," << j;
}
