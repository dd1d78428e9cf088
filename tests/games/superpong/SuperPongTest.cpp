/*
 * Plays whole rounds of the pong game on a simulated clock and checks positions, speeds, scores,
 * texts and end events. The fixture's helpers bring the game to a serve, place the ball, step
 * single frames or advance the clock, and the tests then read the game and its layout. Most tests
 * call start() first, which leaves a ball in play. A loop that plays several cases calls reset()
 * before each one, because score, points and barrier positions otherwise carry over from serve to
 * serve. The long waits at the end of some tests show that an end is reported once and that
 * nothing keeps running.
 */
#include "support/SuperPongFixture.h"

#include "core/enum/LanguageEnum.h"
#include "core/i18n/L.h"
#include "platform/display/DisplayEvents.h"
#include "platform/tween/Tween.h"
#include "views/components/wheel/MenuButton.h"
#include "views/proxies/NavigationProxy.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace Qt::StringLiterals;
using namespace core;
using namespace games;
using namespace std::chrono_literals;

namespace {

using testsupport::SuperPongTest;

// Coordinates are relative to the part's parent, so a paddle at x 1165 in the layout stands at
// 1207 on the stage, the layout itself being at x 42.
void expectAt(const platform::DisplayObject& part, double x, double y) {
    EXPECT_DOUBLE_EQ(part.x(), x);
    EXPECT_DOUBLE_EQ(part.y(), y);
}

// The timeline is 4 s of matchup screen, 0.5 s for it to fade out and 0.5 s for the field to fade
// in, so the serve is due at 5000 ms. The checks sit shortly before or after each change, or
// halfway through a fade.
TEST_F(SuperPongTest, ANewGameShowsRoundOneForFourSecondsThenTheFieldFadesInAndTheBallIsServed) {
    EXPECT_EQ(layout().parent(), game.get());
    expectAt(layout(), 42, 0);
    for (const auto& hidden : {layout().gameScreen, layout().matchupScreen, layout().pointwonScreen,
                               layout().roundwonScreen})
        EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(layout().info_arrow_computer_mc->visible());
    EXPECT_TRUE(layout().info_arrow_player_mc->visible());
    EXPECT_EQ(text(layout().score_txt), u"0"_s);
    EXPECT_EQ(text(layout().level_txt), u"1"_s);

    game->start();
    auto& matchup = *layout().matchupScreen;
    EXPECT_TRUE(matchup.visible());
    EXPECT_EQ(matchup.alpha(), 0);
    EXPECT_EQ(text(layout().matchupTxt), u"Runde 1"_s);
    // The screen fades in over 0.5 s, so 250 ms is half of it. With the next step the clock stands
    // at 3990 ms, just before the timer ends.
    advance(250ms);
    EXPECT_NEAR(matchup.alpha(), 0.5, 0.05);
    advance(3740ms);
    EXPECT_EQ(matchup.alpha(), 1);
    EXPECT_EQ(layout().info_arrow_player_mc->alpha(), 1);
    EXPECT_FALSE(layout().gameScreen->visible());
    // The timer ends: the screen fades in 0.5 s, the arrows in 1 s.
    advance(260ms);
    EXPECT_NEAR(matchup.alpha(), 0.5, 0.05);
    // At 4250 ms a quarter of the arrows' 1 s fade has passed, which leaves 0.75, while the
    // screen's 0.5 s fade is half done.
    EXPECT_NEAR(layout().info_arrow_player_mc->alpha(), 0.75, 0.05);
    EXPECT_FALSE(layout().gameScreen->visible());
    advance(260ms);
    EXPECT_FALSE(matchup.visible());
    EXPECT_TRUE(layout().gameScreen->visible());
    // At 4510 ms the field has only begun to fade in: it starts once the matchup screen is gone,
    // not together with its fade.
    EXPECT_LT(layout().gameScreen->alpha(), 0.1);
    EXPECT_FALSE(game->inPlay());
    EXPECT_FALSE(ball().visible());

    ASSERT_TRUE(untilServe());
    // The 20 ms of tolerance cover a little more than one frame of 16.7 ms, as the serve falls on
    // a frame and not on the exact millisecond.
    EXPECT_NEAR(scheduler().now(), 5000, 20);
    EXPECT_EQ(layout().gameScreen->alpha(), 1);
    EXPECT_FALSE(layout().info_arrow_computer_mc->visible());
    EXPECT_FALSE(layout().info_arrow_player_mc->visible());
    EXPECT_TRUE(ball().visible());
    expectAt(ball(), 596, 281);
    expectAt(*layout().playerPaddle, 1165, 281);
    EXPECT_EQ(layout().oppPaddle->x(), 35);
    EXPECT_TRUE(layout().roundoneBarrier->visible());
    EXPECT_EQ(layout().roundoneBarrier->y(), 30);
    EXPECT_FALSE(layout().roundtwobarrierOne->visible());
    EXPECT_FALSE(layout().roundtwobarrierTwo->visible());
    EXPECT_EQ(game->opponentpaddleSpeed, 0.24);
    EXPECT_EQ(std::abs(game->ballxSpeed), 25);
    // The vertical speed takes the sign of the horizontal one, so a serve to the right drifts down
    // and a serve to the left drifts up.
    EXPECT_EQ(game->ballySpeed, game->ballxSpeed > 0 ? 2 : -2);
    frames(1);
    EXPECT_EQ(ball().x(), 596 + game->ballxSpeed);
    EXPECT_EQ(ball().y(), 281 + game->ballySpeed);
}

TEST_F(SuperPongTest, TheFirstServeGoesLeftOrRightAtRandom) {
    std::set<double> directions;
    // The seed is set before reset() and start(), so it decides the direction of the serve. Twelve
    // fixed seeds give the same directions on each run, and both must turn up among them.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        context.random().seed(seed);
        game->reset();
        start();
        directions.insert(game->ballxSpeed);
    }
    EXPECT_EQ(directions, (std::set<double>{-25, 25}));
}

TEST_F(SuperPongTest, TheBallLeavesAPaddleAtAnAngleSetByWhereItMeetsIt) {
    // The new vertical speed is 15 times the ball's place along the free way, less a half. The
    // free way is 100 - 20 = 80. Flush with the top is 0 / 80, giving -0.5 * 15 = -7.5. Half over
    // the top is -10 / 80, giving -0.625 * 15 = -9.375, so the result is not limited to 7.5.
    struct Case {
        const char* where;
        double offset;  // the ball's top, from the paddle's middle
        double vy;
    };
    // The paddle is 100 high, the ball 20.
    for (const Case& c :
         {Case{"flush with the top", -50, -7.5}, Case{"at the middle", -10, 0},
          Case{"flush with the bottom", 30, 7.5}, Case{"half over the top", -60, -9.375}}) {
        SCOPED_TRACE(c.where);
        game->reset();
        start();
        // The paddle's y is its middle and the ball's y is its top. At 300 the paddle reaches from
        // 250 to 350, and an offset of -50 puts the ball's top on the paddle's top.
        layout().playerPaddle->setY(300);
        // One frame takes the ball from 1121 to 1146, the first place where it touches the paddle.
        // It has no vertical speed, so the height of contact is exactly the one set here.
        ballAt(1121, 300 + c.offset, 25, 0);
        frames(1);
        EXPECT_DOUBLE_EQ(game->ballySpeed, c.vy);
        EXPECT_EQ(game->ballxSpeed, -25);
        EXPECT_EQ(game->score(), 10);
        EXPECT_EQ(text(layout().score_txt), u"10"_s);
        frames(1);
        // The turned ball has gone back from 1146 to 1121. The score must still be 10, as a return
        // counts once and not once per frame near the paddle.
        EXPECT_EQ(ball().x(), 1121);
        EXPECT_EQ(game->score(), 10) << "the ball has left the paddle";
    }
}

TEST_F(SuperPongTest, TheComputersPaddleAndTheBarriersTurnTheBallByTheSameRule) {
    // The first frame of a serve: nothing has moved the computer's paddle yet.
    start();
    // The paddle now reaches from 250 to 350, so a ball at 250 is flush with its top and gets
    // -7.5, as it does on the guest's side.
    layout().oppPaddle->setY(300);
    ballAt(71, 250, -25, 0);
    frames(1);
    EXPECT_DOUBLE_EQ(game->ballySpeed, -7.5) << "flush with its top edge";
    EXPECT_EQ(game->ballxSpeed, 25);
    EXPECT_EQ(game->score(), 0) << "only the guest's returns count";

    // The round-1 barrier, 160 high, steps from 30 to 40 in the frame.
    game->reset();
    start();
    ballAt(606, 58, 25, 0);
    frames(1);
    ASSERT_EQ(layout().roundoneBarrier->y(), 40);
    // The barrier has moved before the ball is tested, so 40 counts and not 30. The ball's top at
    // 58 is 98 below 40 - 80, half the barrier's height above its y, and the free way is 160 - 20
    // = 140. That gives (0.7 - 0.5) * 15 = 3.
    EXPECT_DOUBLE_EQ(game->ballySpeed, (98.0 / 140 - 0.5) * 15);
    EXPECT_EQ(game->ballxSpeed, -25);
}

TEST_F(SuperPongTest, APaddleThatArrivesLateDoesNotHoldTheBallAndTheBallGoesOnIntoTheGoal) {
    // At 25 px a frame the ball touches the 20 px paddle at x 1146 and 1171.
    // A paddle that meets it only at 1171 is behind it: the ball goes on.
    start();
    auto& paddle = *layout().playerPaddle;
    // At 120 the paddle reaches down to 170, well clear of a ball at 400, so the ball passes 1146
    // without contact.
    paddle.setY(120);
    ballAt(1121, 400, 25, 0);
    frames(1);
    ASSERT_EQ(ball().x(), 1146);
    EXPECT_FALSE(ball().hitTestObject(paddle));
    paddle.setY(410);  // the finger brings it now
    frames(1);
    EXPECT_EQ(ball().x(), 1171);
    EXPECT_EQ(game->ballxSpeed, 25) << "not turned back into the paddle";
    // The late contact still earns the guest the 10 points of a return, although the ball is not
    // turned and the point is lost one frame later, at x 1196.
    EXPECT_EQ(game->score(), 10) << "one frame of contact";
    frames(1);
    EXPECT_EQ(game->opponentRoundsWon(), 1u);
    EXPECT_EQ(game->score(), 10);
}

TEST_F(SuperPongTest, APaddleFollowingTheBallReturnsItOnceAndLetsItGo) {
    // The paddle keeps its middle on the ball, early or late: the ball is
    // inside it for one or two frames of a single return, never longer.
    for (double from : {1096.0, 1121.0, 1146.0, 1171.0}) {
        SCOPED_TRACE(from);
        game->reset();
        start();
        auto& paddle = *layout().playerPaddle;
        ballAt(from, 300, 25, 0);
        int contact = 0;
        // Twelve frames are enough to show a return: from 1096 the ball needs two to reach 1146
        // and is back at 896 after the other ten. A lost point ends the loop early through
        // inPlay().
        for (int i = 0; i < 12 && game->inPlay(); ++i) {
            // The ball's y is its top and it is 20 high, so adding 10 puts the paddle's middle on
            // the ball's middle. A hit there gives no vertical speed.
            paddle.setY(ball().y() + 10);
            frames(1);
            if (ball().hitTestObject(paddle)) ++contact;
        }
        EXPECT_LE(contact, 2);
        // The score is tied to the contacts counted here, so a ball held inside the paddle would
        // show up as extra points as well as extra contacts.
        EXPECT_EQ(game->score(), 10 * contact);
        if (from < 1146) {
            EXPECT_EQ(game->ballxSpeed, -25) << "returned";
            EXPECT_LT(ball().x(), 1000);
        } else {
            EXPECT_EQ(game->opponentRoundsWon(), 1u) << "met too late: the computer's point";
        }
    }
}

TEST_F(SuperPongTest, ABallThatCrossesAGoalLineScoresWhereverItCrosses) {
    // The goals are drawn from y 25 to 538; the ball is 20 high.
    struct Case {
        const char* where;
        double y;
    };
    // A ball at 10 reaches down to 30 and overlaps the goal, while one at 0 ends at 20, above it.
    // Likewise 530 still overlaps the goal's end at 538 and 540 does not. All of them must score.
    const Case cases[] = {{"in the goal's middle", 281}, {"at the goal's top edge", 10},
                          {"above the goal", 0},         {"at the goal's bottom edge", 530},
                          {"below the goal", 540},       {"far below the goal", 560}};
    for (bool guest : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(guest ? "the computer's goal, " : "the guest's goal, ") +
                         c.where);
            game->reset();
            start();
            // The paddles out of the ball's way.
            layout().playerPaddle->setY(c.y < 281 ? 490 : 73);
            // The goal line is crossed in the second frame, not the first. On the guest's side the
            // ball goes from 1146 to 1171 and then to 1196, on the other from 46 to 21 and then to
            // -4.
            ballAt(guest ? 46 : 1146, c.y, guest ? -25 : 25, 0);
            layout().oppPaddle->setY(c.y < 281 ? 490 : 73);
            frames(1);
            EXPECT_EQ(game->playerRoundsWon() + game->opponentRoundsWon(), 0u) << "not yet";
            frames(1);
            // Despite the name, playerRoundsWon() counts the points won in the current round, and
            // so does opponentRoundsWon(). Five of them end a round, and the count goes back to 0
            // for the final.
            EXPECT_EQ(game->playerRoundsWon(), guest ? 1u : 0u);
            EXPECT_EQ(game->opponentRoundsWon(), guest ? 0u : 1u);
            EXPECT_FALSE(game->inPlay());
        }
    }
}

TEST_F(SuperPongTest, NoPlaceOfTheGuestsPaddleLiesUnderTheMenuButton) {
    auto button = std::make_shared<views::MenuButton>();
    button->setPosition(views::NavigationProxy::XPOS, views::NavigationProxy::YPOS);
    stage->addChild(button);
    const QRectF under = button->getBounds(stage.get());
    // An empty rectangle intersects nothing, so without this the checks below would pass even if
    // the button had no size.
    ASSERT_FALSE(under.isEmpty());
    auto& paddle = *layout().playerPaddle;
    // These are the two ends of the paddle's band and the place it has at a serve. The bounds are
    // taken on the stage, since the button and the paddle have different parents.
    for (double y :
         {sp_gameset::PADDLE_TOP_Y, sp_gameset::PADDLE_HOME_Y, sp_gameset::PADDLE_BOTTOM_Y}) {
        SCOPED_TRACE(y);
        paddle.setY(y);
        EXPECT_FALSE(paddle.getBounds(stage.get()).intersects(under));
    }
    // Nor the field's top edge.
    EXPECT_GT(layout().topBorder->getBounds(stage.get()).top(), under.bottom());
}

TEST_F(SuperPongTest, TheGuestsPaddleFollowsTheFingerInsideItsBandAndStopsAtTheBorders) {
    int repaints = 0;
    // The callback only counts, which lets the test tell a repaint asked for by the finger's move
    // from one that comes with the next frame.
    stage->setImmediateRepaint([&] { ++repaints; });
    auto& paddle = *layout().playerPaddle;
    // No serve in play: the finger moves nothing.
    game->start();
    finger(600, 400);
    EXPECT_EQ(paddle.y(), 281);
    ASSERT_TRUE(untilServe());

    game->ballxSpeed = 0;  // the ball stands, so nothing scores meanwhile
    game->ballySpeed = 0;
    repaints = 0;
    finger(600, 400);
    // Each move takes the paddle a fifth of the way to the finger: 281 + 119 / 5 = 304.8.
    EXPECT_DOUBLE_EQ(paddle.y(), 281 + (400 - 281) / 5.0);
    EXPECT_EQ(repaints, 1) << "drawn at once, not at the next frame";
    // The band's limits are themselves outside: 25 and 535 move nothing, while 30 and 530, used
    // below, do.
    for (double outside : {20.0, 25.0, 535.0, 540.0, 790.0}) {
        SCOPED_TRACE(outside);
        const double was = paddle.y();
        finger(900, outside);
        EXPECT_EQ(paddle.y(), was);
    }
    // The finger at 30 lies beyond the paddle's stop at 73. The way left shrinks by a fifth per
    // move, so from 304.8 the stop is reached after nine moves, and the rest show that it holds.
    for (int i = 0; i < 30; ++i) finger(100, 30);
    EXPECT_EQ(paddle.y(), 73);
    for (int i = 0; i < 30; ++i) finger(1200, 530);
    EXPECT_EQ(paddle.y(), 490);
    // A paddle pushed into a border is put back at the next move, wherever the finger is.
    paddle.setY(40);
    finger(600, 700);
    EXPECT_EQ(paddle.y(), 73);
    paddle.setY(520);
    finger(600, 10);
    EXPECT_EQ(paddle.y(), 490);
}

TEST_F(SuperPongTest,
       TheComputersPaddleChasesTheComingBallWithItsReactionTimeAndGoesHomeAfterwards) {
    // Another tween already running makes the tweens' frame come before the
    // game's; the paddle must move the same either way.
    for (bool otherTween : {false, true}) {
        SCOPED_TRACE(otherTween ? "tweens first" : "game first");
        game->reset();
        auto other = std::make_shared<platform::Sprite>();
        platform::Scope scope;
        if (otherTween)
            platform::tween::to(scope, *other, 100, platform::tween::Vars({{"x", 1000}}));
        start();
        auto& paddle = *layout().oppPaddle;
        paddle.setY(281);
        ballAt(900, 441, -25, 0);
        // The first frame's tween takes its first step in the next frame.
        frames(1);
        // The step is measured from here on, since the first frame only sets up the tween and
        // leaves the paddle at 281.
        double y = paddle.y();
        EXPECT_EQ(y, 281);
        // Each frame a frame's duration over the reaction time of what is left.
        const double share = (1000.0 / 60) / 240;
        for (int i = 0; i < 5; ++i) {
            const double expected = y + (441 - y) * share;
            frames(1);
            EXPECT_NEAR(paddle.y(), expected, 1.0) << "frame " << i + 2;
            // Reading the real position back keeps small differences from adding up over the five
            // frames, so the tolerance applies to one step at a time.
            y = paddle.y();
        }
        // The ball goes away: back towards 281 in 0.3 s, again a frame later.
        ballAt(300, 441, 25, 0);
        frames(1);
        y = paddle.y();
        // The way home takes 300 ms instead of the reaction time, so each step is about 5.6 % of
        // what is left.
        const double home = (1000.0 / 60) / 300;
        for (int i = 0; i < 5; ++i) {
            const double expected = y + (281 - y) * home;
            frames(1);
            EXPECT_NEAR(paddle.y(), expected, 1.0) << "frame " << i + 2 << " going home";
            y = paddle.y();
        }
    }
}

TEST_F(SuperPongTest, TheComputersPaddleChasingABallAlongABorderStaysInTheField) {
    start();
    auto& paddle = *layout().oppPaddle;
    // The ball is put back in each frame, so it keeps coming without arriving. Chasing a ball at
    // 30 without a stop, the paddle would pass 73 after about 25 frames, so 40 are enough to see
    // that it is held there.
    for (int i = 0; i < 40; ++i) {
        ballAt(1100, 30, -25, 0);
        frames(1);
        EXPECT_GE(paddle.y(), 73) << "frame " << i;
    }
    EXPECT_EQ(paddle.y(), 73);
}

TEST_F(SuperPongTest, ABallThatLeavesTheFieldUpOrDownIsPutBackAndKeepsMoving) {
    for (double vy : {12.0, -12.0}) {
        SCOPED_TRACE(vy);
        game->reset();
        start();
        // Past a border in one step: it bounced off nothing.
        ballAt(300, vy > 0 ? 570 : -10, -25, vy);
        frames(1);
        // The ball goes back to x 597, one more than the 596 of a serve, and that frame adds no
        // speed to it. The next one moves it to 572.
        expectAt(ball(), 597, 281);
        EXPECT_EQ(game->ballxSpeed, -25);
        EXPECT_EQ(game->ballySpeed, vy);
        frames(1);
        expectAt(ball(), 572, 281 + vy);
    }
}

TEST_F(SuperPongTest, TheBallBouncesOffABorderOnceWhileItTouchesIt) {
    start();
    ballAt(300, 30, -25, -6);
    frames(1);
    EXPECT_EQ(ball().y(), 24);
    EXPECT_EQ(game->ballySpeed, 6);
    // Still inside the border: no second turn, which would send it through.
    ball().setY(22);
    // At 1 px a frame the ball stays in the border for several frames, so a turn made on each
    // frame of contact would flip the speed. The four frames must add up to 22 + 4 = 26.
    game->ballySpeed = 1;
    frames(1);
    EXPECT_EQ(game->ballySpeed, 1);
    frames(3);
    EXPECT_EQ(ball().y(), 26);
    EXPECT_EQ(game->ballySpeed, 1);
}

TEST_F(SuperPongTest, APointShowsItsScreenForFourSecondsThenTheNextServeFollows) {
    for (const LanguageEnum* language : {&LanguageEnum::DE, &LanguageEnum::EN}) {
        SCOPED_TRACE(language->code.toStdString());
        L::instance().setLocale(language);
        game->reset();
        start();
        const bool german = language == &LanguageEnum::DE;
        struct Point {
            bool guest;
            QString de, en;
        };
        // Both points fall in one game, the guest's first, so the totals at the end are one each.
        // The score is 100, as only the guest's points earn anything.
        for (const Point& p :
             {Point{true, u"Du gewinnst den Punkt!"_s, u"You won the point!"_s},
              Point{false, u"Korvel's gewinnt den Punkt!"_s, u"Korvel's won the point!"_s}}) {
            const double paddleY = layout().playerPaddle->y();
            point(p.guest);
            EXPECT_FALSE(game->inPlay());
            EXPECT_FALSE(ball().visible());
            EXPECT_EQ(game->ballxSpeed, 0);
            EXPECT_EQ(game->ballySpeed, 0);
            EXPECT_EQ(game->pointwonName, p.guest ? (german ? u"Du"_s : u"You"_s) : u"Korvel's"_s);
            auto& screen = *layout().pointwonScreen;
            EXPECT_TRUE(screen.visible());
            EXPECT_EQ(screen.alpha(), 0);
            EXPECT_EQ(text(layout().pointwonmessageTxt), german ? p.de : p.en);
            // Nothing moves under the screen.
            const double barrierY = layout().roundoneBarrier->y();
            finger(600, 100);
            advance(3990ms);
            EXPECT_EQ(screen.alpha(), 1);
            EXPECT_EQ(layout().roundoneBarrier->y(), barrierY);
            EXPECT_EQ(layout().playerPaddle->y(), paddleY);
            advance(250ms);
            // At 4240 ms the screen is about halfway through its 0.5 s fade, which starts at 4000
            // ms.
            EXPECT_NEAR(screen.alpha(), 0.5, 0.05);
            ASSERT_TRUE(untilServe());
            EXPECT_FALSE(screen.visible());
            EXPECT_TRUE(ball().visible());
            expectAt(ball(), 596, 281);
            // Both marks are down again once the next ball is served, and that is what allows the
            // new serve to score.
            EXPECT_FALSE(game->playerscoreoneUp);
            EXPECT_FALSE(game->oppscoreoneUp);
        }
        EXPECT_EQ(text(layout().playerscoreTxt), u"1"_s);
        EXPECT_EQ(text(layout().oppscoreTxt), u"1"_s);
        EXPECT_EQ(game->score(), 100);
    }
}

TEST_F(SuperPongTest, AServeMovesTheComputersPaddleAFifthOfTheWayFromTheGuestsPaddleToTheFinger) {
    start();
    layout().playerPaddle->setY(400);
    point(true);
    finger(600, 100);  // no serve in play: the guest's paddle stays
    // The wait is longer than the paddle's 0.3 s way home, so the place read next is at rest and
    // only the serve can change it.
    advance(2000ms);
    const double before = layout().oppPaddle->y();
    layout().oppPaddle->setX(60);
    ASSERT_TRUE(untilServe());
    // The step is taken from the guest's paddle at 400, before the serve puts it back to 281: 300
    // / 5 = 60 upwards. Taken afterwards it would be only 181 / 5 = 36.2. The finger's last place
    // counts although it moved no paddle.
    EXPECT_DOUBLE_EQ(layout().oppPaddle->y(), before - (400 - 100) / 5.0);
    EXPECT_EQ(layout().oppPaddle->x(), 35);
    expectAt(*layout().playerPaddle, 1165, 281);
}

TEST_F(SuperPongTest, AServeGivesOnePointEvenWhenTheBallTouchesTheGoalAgain) {
    start();
    point(false);
    EXPECT_EQ(game->opponentRoundsWon(), 1u);
    // This mark goes up with a point for the computer and stays up until the next serve.
    EXPECT_TRUE(game->playerscoreoneUp);
    // The same serve's ball in the goal again: no second point.
    ball().setVisible(true);
    // From 1171 a single frame would take a ball in play over the goal line at 1196, so five
    // frames leave ample time for a second point.
    ballAt(1171, 281, 25, 0);
    scheduler().onFrame(listeners, [] {});
    frames(5);
    EXPECT_EQ(game->opponentRoundsWon(), 1u);
    EXPECT_EQ(text(layout().oppscoreTxt), u"1"_s);
    // The next serve scores again.
    ASSERT_TRUE(untilServe());
    point(false);
    EXPECT_EQ(game->opponentRoundsWon(), 2u);
    EXPECT_EQ(game->playerRoundsWon(), 0u);
}

TEST_F(SuperPongTest, LosingRoundOneEndsTheGameWithLostAndKeepsTheScore) {
    start();
    for (int i = 0; i < 12; ++i) returnBall();
    points(true, 3);
    // The guest's third point leaves its screen up, and the computer cannot score before the next
    // ball is served.
    ASSERT_TRUE(untilServe());
    points(false, 5);
    // Twelve returns at 10 and three points at 100 make 420. The computer's five points take
    // nothing away.
    EXPECT_EQ(game->score(), 420);
    EXPECT_EQ(text(layout().score_txt), u"420"_s);
    expectRoundEnd(u"Korvel's gewinnt!"_s, u"Game Over!"_s, 0);
    auto& screen = *layout().roundwonScreen;
    advance(500ms);
    EXPECT_EQ(screen.alpha(), 1);
    advance(3490ms);
    EXPECT_EQ(lost, 0);
    advance(20ms);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0);
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(game->inPlay());
    advance(30000ms);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(game->score(), 420);
    EXPECT_EQ(game->level(), 1);
}

TEST_F(SuperPongTest,
       WinningRoundOneEarnsAThousandWhenItsScreenClosesAndTheFinalOpensTowardsTheGuest) {
    // The seed fixes the random serves, so that the four at the end of the test include one to the
    // left.
    context.random().seed(3);
    winRoundOne(20);
    EXPECT_EQ(game->score(), 700);
    expectRoundEnd(u"Du gewinnst diese Runde!"_s, u"Das Finale"_s, 1);  // at once
    auto& screen = *layout().roundwonScreen;
    advance(3990ms);
    // The thousand is not yet added just before the screen closes: 700 is 20 returns at 10 plus
    // five points at 100.
    EXPECT_EQ(game->score(), 700);
    EXPECT_EQ(game->level(), 1);
    advance(20ms);
    EXPECT_FALSE(screen.visible());
    EXPECT_EQ(game->level(), 2);
    EXPECT_EQ(game->score(), 1700);
    EXPECT_EQ(text(layout().score_txt), u"1700"_s);
    EXPECT_TRUE(layout().matchupScreen->visible());
    EXPECT_EQ(text(layout().matchupTxt), u"Das Finale"_s);
    EXPECT_EQ(text(layout().playerscoreTxt), u"0"_s);
    EXPECT_EQ(game->playerRoundsWon(), 0u);
    EXPECT_TRUE(layout().gameScreen->visible()) << "the field stays under the screen";
    EXPECT_FALSE(layout().roundoneBarrier->visible());
    EXPECT_FALSE(layout().info_arrow_player_mc->visible());
    EXPECT_EQ(lost + won, 0);

    ASSERT_TRUE(untilServe());
    EXPECT_EQ(text(layout().level_txt), u"2"_s);
    // The final's first serve goes to the right, towards the guest, and is not drawn at random.
    EXPECT_EQ(game->ballxSpeed, 25);
    EXPECT_EQ(game->ballySpeed, 2);
    EXPECT_EQ(game->opponentpaddleSpeed, 0.13);
    EXPECT_FALSE(layout().roundoneBarrier->visible());
    EXPECT_TRUE(layout().roundtwobarrierOne->visible());
    EXPECT_TRUE(layout().roundtwobarrierTwo->visible());
    // Later serves of the final are random again.
    std::set<double> directions;
    // The points alternate, so after four serves it stands 2 to 2 and neither side reaches the
    // five that would end the final.
    for (int i = 0; i < 4; ++i) {
        point(i % 2 == 0);
        ASSERT_TRUE(untilServe());
        directions.insert(game->ballxSpeed);
    }
    EXPECT_TRUE(directions.contains(-25));
}

TEST_F(SuperPongTest, WinningTheFinalShowsTheChampionForFourSecondsThenEndsWithWon) {
    winRoundOne();
    // A fatal failure inside a helper only leaves the helper. The macro ends the test as well,
    // which would otherwise go on without having reached the final.
    ASSERT_NO_FATAL_FAILURE(toTheFinal());
    returnBall();
    points(true, 5);
    // Round one gives 500 and its bonus 1000, the one return 10 and the final's five points 500.
    // Winning the final brings no further bonus.
    EXPECT_EQ(game->score(), 500 + 1000 + 10 + 500);
    expectRoundEnd(u"Du gewinnst das Finale!"_s, u"Du bist der Champion!"_s, 1);
    auto& screen = *layout().roundwonScreen;
    advance(3990ms);
    EXPECT_EQ(won, 0);
    advance(20ms);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(screen.visible());
    EXPECT_EQ(game->score(), 2010);
    advance(30000ms);
    EXPECT_EQ(won, 1);
}

TEST_F(SuperPongTest, LosingTheFinalEndsWithLost) {
    winRoundOne();
    ASSERT_NO_FATAL_FAILURE(toTheFinal());
    points(false, 5);
    expectRoundEnd(u"Korvel's gewinnt!"_s, u"Game Over!"_s, 0);
    advance(4010ms);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(game->score(), 1500);
}

TEST_F(SuperPongTest, TheBarriersSweepFromServeToServe) {
    auto sweep = [&](platform::DisplayObject& barrier, int n) {
        std::vector<double> ys;
        for (int i = 0; i < n; ++i) {
            frames(1);
            ys.push_back(barrier.y());
        }
        return ys;
    };
    start();
    // Without horizontal speed the ball cannot reach a goal, so the serve lasts for all the frames
    // measured. Each serve sets the speed anew, and the test clears it again after each.
    game->ballxSpeed = 0;  // the ball stands off the barriers' way
    ball().setPosition(200, 450);
    auto& one = *layout().roundoneBarrier;
    const auto ys = sweep(one, 120);
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 30);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 320);
    EXPECT_EQ(ys[0], 40);
    EXPECT_EQ(ys[28], 320);
    EXPECT_EQ(ys[29], 320);
    EXPECT_EQ(ys[30], 310);
    // A full sweep takes 59 frames: 29 steps of 10 down from 30 to 320, one frame of rest at the
    // bottom and 29 steps up. There is no rest at the top, so frame 59 shows 40 again, like frame
    // 0.
    for (int i = 0; i + 59 < 120; ++i) EXPECT_EQ(ys[i + 59], ys[i]) << i;
    // A point stops it where it is; the next serve goes on from there.
    point(true);
    const double at = one.y();
    ASSERT_TRUE(untilServe());
    EXPECT_EQ(one.y(), at);
    game->ballxSpeed = 0;
    ball().setPosition(200, 450);
    frames(1);
    // The direction depends on the moment of the point, so only the length of the step is checked.
    EXPECT_EQ(std::abs(one.y() - at), 10);

    // The final's two barriers start from their drawn places, one at the top
    // and one at the bottom, and sweep against each other.
    game->reset();
    winRoundOne();
    ASSERT_NO_FATAL_FAILURE(toTheFinal());
    game->ballxSpeed = 0;
    ball().setPosition(200, 450);
    auto& first = *layout().roundtwobarrierOne;
    auto& second = *layout().roundtwobarrierTwo;
    // The drawn places lie near the ends of the sweep from 30 to 370, and the second barrier even
    // starts beyond its lower end. The extremes are therefore taken only from the frames after the
    // start.
    EXPECT_LT(first.y(), 33);
    EXPECT_GT(second.y(), 373);
    std::vector<double> firstYs, secondYs;
    for (int i = 0; i < 80; ++i) {
        frames(1);
        firstYs.push_back(first.y());
        secondYs.push_back(second.y());
    }
    for (const auto* ys : {&firstYs, &secondYs}) {
        EXPECT_EQ(*std::min_element(ys->begin(), ys->end()), 30);
        EXPECT_EQ(*std::max_element(ys->begin(), ys->end()), 370);
    }
    EXPECT_GT(firstYs[10], firstYs[0]);
    EXPECT_LT(secondYs[10], secondYs[0]);
}

TEST_F(SuperPongTest, AGameDestroyedOrResetWhilePendingSendsNothingAndLeavesNothingRunning) {
    struct Moment {
        const char* what;
        std::function<void()> reach;
    };
    // Each moment leaves something different waiting: the matchup timer, the frames of a serve,
    // the timer before the next serve, or the end that is reported only when the last screen
    // closes.
    const Moment moments[] = {
        {"the matchup screen", [&] { game->start(); }},
        {"a serve in play", [&] { start(); }},
        {"the point screen", [&] { start(), point(true); }},
        {"the computer's last point", [&] { start(), points(false, 5); }},
    };
    for (bool destroy : {true, false}) {
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::string(destroy ? "destroyed at " : "reset at ") + m.what);
            // This also brings the game back after a pass that ended with destroy(), since all
            // passes share one game.
            game->reset();
            m.reach();
            if (destroy)
                game->destroy();
            else
                game->reset();
            // Read after the stop, so any later movement of the ball would show that a frame still
            // reaches the game.
            const double ballX = ball().x();
            advance(60000ms);
            EXPECT_EQ(lost + won, 0);
            EXPECT_FALSE(game->inPlay());
            EXPECT_EQ(ball().x(), ballX);
            EXPECT_EQ(scheduler().pendingCount(), 0u);
            EXPECT_EQ(scheduler().frameListenerCount(), 0u);
            if (!destroy) {
                EXPECT_EQ(game->score(), 0);
                EXPECT_EQ(game->level(), 1);
                EXPECT_TRUE(layout().info_arrow_player_mc->visible());
                EXPECT_FALSE(layout().matchupScreen->visible());
            }
        }
    }
}

TEST_F(SuperPongTest, ASecondGameOnTheSameGameSetStartsAfresh) {
    winRoundOne();
    ASSERT_NO_FATAL_FAILURE(toTheFinal());
    points(false, 5);
    advance(4010ms);
    ASSERT_EQ(lost, 1);
    // Holding the old layout keeps it alive, so the new one cannot take the same address, and its
    // parent can still be read after the reset.
    const auto first = game->layout();

    game->reset();
    EXPECT_NE(game->layout(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(game->getChildIndex(game->layout().get()), 1) << "over the background alone";
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(game->level(), 1);
    EXPECT_EQ(text(layout().score_txt), u"0"_s);
    EXPECT_EQ(text(layout().level_txt), u"1"_s);
    start();
    EXPECT_EQ(text(layout().matchupTxt), u"Runde 1"_s);
    EXPECT_TRUE(layout().roundoneBarrier->visible());
    EXPECT_EQ(game->opponentpaddleSpeed, 0.24);
    point(true);
    EXPECT_EQ(game->score(), 100);
    // The time covers the point's screen and its fade. The count stays at the first game's single
    // loss, so that game's end is not reported again.
    advance(4600ms);
    EXPECT_EQ(lost, 1);
}

TEST_F(SuperPongTest, EachGameOnTheAdapterReportsItsEndOnceWhetherLostOrWon) {
    struct Game {
        const char* how;
        std::function<void()> play;
    };
    const Game games[] = {
        {"lost in round 1", [&] { start(), points(false, 5); }},
        {"won in the final", [&] { winRoundOne(), toTheFinal(), points(true, 5); }},
        {"lost in the final", [&] { winRoundOne(), toTheFinal(), points(false, 5); }},
    };
    // The counters run on through all three games, so each game must add exactly one event, and
    // the totals at the end are one win and two losses.
    int played = 0;
    for (const Game& g : games) {
        SCOPED_TRACE(g.how);
        adapter->reset();
        g.play();
        advance(sp_gameset::SCREEN + 10ms);
        EXPECT_EQ(gameEvents, ++played);
        EXPECT_EQ(adapter->score(), quint32(game->score()));
        advance(30000ms);
        EXPECT_EQ(gameEvents, played);
    }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 2);
}

TEST_F(SuperPongTest, TakenOffTheStageTheGameSetDropsItsLayoutAndStops) {
    start();
    // The fixture still holds the game, so it outlives its removal and can be put back below.
    stage->removeChild(game.get());
    EXPECT_EQ(game->layout(), nullptr);
    EXPECT_EQ(game->getChildByName(u"maincontainer"_s), nullptr);
    EXPECT_FALSE(game->inPlay());
    advance(60000ms);
    EXPECT_EQ(lost + won, 0);
    EXPECT_EQ(scheduler().frameListenerCount(), 0u);
    stage->addChild(game);
    game->reset();
    start();
    EXPECT_TRUE(ball().visible());
}

}  // namespace
