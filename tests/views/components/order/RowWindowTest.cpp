/*
 * Checks that a list builds tiles only for the rows near the visible range, using plain sprites
 * made by a counting factory. Calls to show() move the range, and the container's children and the
 * counter tell what was built, kept or removed.
 */
#include "views/components/order/RowWindow.h"

#include "platform/display/Sprite.h"

#include "support/ContextFixture.h"

using namespace views;

namespace {

class RowWindowTest : public testsupport::ContextTest {
protected:
    RowWindowTest() {
        window.reset(&container, {10, 4, 100}, [this](std::size_t i) {
            ++made;
            auto tile = std::make_shared<platform::Sprite>();
            // Integer division gives the row: tile 9 is in row 2, at y 200.
            tile->setY(double(i / 4) * 100);
            return tile;
        });
    }
    std::vector<std::size_t> builtIndices() const {
        std::vector<std::size_t> out;
        for (const auto& [i, tile] : window.built()) out.push_back(i);
        return out;
    }

    // Declared before the window that points to it, so it is destroyed after that window.
    platform::Sprite container;
    RowWindow window;
    int made = 0;
};

TEST_F(RowWindowTest, BuildsTheRowsInViewWithAMarginAndGivesBackTheRest) {
    // Ten tiles, four to a row: rows 0, 1 and 2 (two tiles), 100 px apart.
    EXPECT_EQ(window.height(), 300);
    window.show(0, 50);
    EXPECT_EQ(builtIndices(), (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "row 0 in view and row 1 as margin";
    EXPECT_EQ(container.numChildren(), 8);

    // The range lies in row 2, with row 1 as margin. Tiles 4 to 7 stay and only 8 and 9 are new,
    // so made goes from 8 to 10.
    window.show(210, 260);
    EXPECT_EQ(builtIndices(), (std::vector<std::size_t>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(container.numChildren(), 6) << "the first row's tiles left the container";
    EXPECT_EQ(made, 10);

    window.show(210, 260);
    EXPECT_EQ(made, 10) << "tiles that stay are not built again";
    window.show(-500, -100);
    EXPECT_TRUE(builtIndices().empty()) << "above the list";
    window.show(0, 1000);
    EXPECT_EQ(builtIndices().size(), 10u);
    ASSERT_TRUE(window.tileAt(9));
    EXPECT_EQ(window.indexOf(window.tileAt(9).get()), 9u);
    window.clear();
    EXPECT_EQ(container.numChildren(), 0);
}

}  // namespace
