/*
 * Steps a menu button's ripple through time with advance and reads its frame and play count to
 * show when it plays, when it rests and what stopping does to the wait.
 */
#include "views/components/wheel/MenuButton.h"

#include "support/ContextFixture.h"

using namespace views;
using namespace std::chrono_literals;

namespace {

class MenuButtonTest : public testsupport::ContextTest {
protected:
    MenuButton button;
    int frame() const { return button.ripple()->currentFrame(); }
};

TEST_F(MenuButtonTest, RipplesEverySixteenSecondsFromTheStartAndRestsOnFrameOne) {
    EXPECT_EQ(frame(), 1);
    button.startRipple();
    advance(8000ms);
    button.startRipple();  // running already: no new count
    // 8000 + 7990 = 15990 ms since the first start, 10 ms short of the interval.
    advance(7990ms);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(button.ripplesPlayed(), 0);
    advance(20ms);
    EXPECT_EQ(button.ripplesPlayed(), 1);
    advance(200ms);
    EXPECT_GT(frame(), 2) << "the ripple plays";
    advance(3000ms);
    EXPECT_EQ(frame(), 1) << "and comes back to rest";
    EXPECT_FALSE(button.ripple()->isPlaying());
    // 32010 ms since the start: the second ripple is due at 2 x 16 s, counted from the start and
    // not from the end of the first ripple.
    advance(12800ms);
    EXPECT_EQ(button.ripplesPlayed(), 2);
}

TEST_F(MenuButtonTest, StopRippleStopsAtRestAndTheNextStartWaitsTheFullInterval) {
    button.startRipple();
    advance(16100ms);
    ASSERT_GT(frame(), 1);
    button.stopRipple();
    EXPECT_EQ(frame(), 1);
    EXPECT_FALSE(button.rippleTimerRunning());
    advance(10000ms);
    button.startRipple();
    advance(15990ms);
    EXPECT_EQ(button.ripplesPlayed(), 1);
    advance(20ms);
    EXPECT_EQ(button.ripplesPlayed(), 2);
}

}  // namespace
