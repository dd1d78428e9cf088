#include "platform/display/paint/HugePages.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A picture handed over whole keeps its pixels wherever it is then held; one
// that something else still holds, or one too small for a page, is the very
// same picture, not a copy.
TEST(HugePagesTest, APictureHandedOverKeepsItsPixelsAndAShareStaysShared) {
    const QImage screen = testsupport::gradientPicture(1280, 800, 3, QImage::Format_RGB32);

    QImage handed = screen.copy();
    const QImage held = HugePages::hold(std::move(handed));
    EXPECT_EQ(held, screen);
    EXPECT_EQ(held.format(), screen.format());

    const QImage shared = screen;
    EXPECT_EQ(HugePages::hold(shared).constBits(), screen.constBits());

    QImage small = testsupport::gradientPicture(300, 200, 4);
    const uchar* bits = small.constBits();
    EXPECT_EQ(HugePages::hold(std::move(small)).constBits(), bits);
}

}  // namespace
