#pragma once

#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/gamelib/GameEvent.h"
#include "games/superpong/sp_gameset.h"
#include "games/superpong/sp_initStartup.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// The game set of a super pong made by the factory, on a stage at the stage's
// origin, reset, on virtual time; its "won" and "lost" and its adapter's
// GameEvents are counted. The finger is put on the field's coordinates. Points
// and returns are made by putting the ball one frame before the goal or the
// paddle; the rest plays as the game plays it.
class SuperPongTest : public ContextTest {
protected:
    SuperPongTest() {
        stage->addChild(game);
        game->addEventListener(listeners, games::sp_gameset::WON,
                               [this](platform::Event&) { ++won; });
        game->addEventListener(listeners, games::sp_gameset::LOST,
                               [this](platform::Event&) { ++lost; });
        adapter->addEventListener(listeners, games::GameEvent::LOST,
                                  [this](platform::Event&) { ++gameEvents; });
        game->reset();
    }
    ~SuperPongTest() override {
        adapter->destroy();
        listeners.clear();
        stage->removeChildren();
        game.reset();
        adapter.reset();
        context.dropSingles();
    }

    games::sp_maincontainer& layout() { return *game->layout(); }
    platform::DisplayObject& ball() { return *layout().ball; }
    QString text(const std::shared_ptr<platform::TextField>& field) { return field->text(); }
    // The finger moves to (x, y) on the field.
    void finger(double x, double y) {
        stage->pointerMove(layout().gameScreen->localToGlobal({x, y}));
    }

    // Runs exactly n frames and stops within a millisecond of the last, so
    // that the screens' times count from it.
    void frames(int n) {
        const auto end = scheduler().frameCount() + n;
        scheduler().advanceUntil([&] { return scheduler().frameCount() >= end; }, 1000ms * n, 1ms);
    }
    // Waits, at most through a screen and its fades, until a serve is in play.
    bool untilServe() {
        return scheduler().advanceUntil([&] { return game->inPlay(); }, 6000ms);
    }
    // Starts a game as the game page does, through the adapter.
    void start() {
        adapter->start();
        ASSERT_TRUE(untilServe());
    }
    // The ball at (x, y), moving by (vx, vy) from the next frame on.
    void ballAt(double x, double y, double vx, double vy) {
        ball().setPosition(x, y);
        game->ballxSpeed = vx;
        game->ballySpeed = vy;
    }
    // The guest returns the ball: it meets the middle of the guest's paddle in
    // the next frame (+10).
    void returnBall() {
        const double paddleY = layout().playerPaddle->y();
        ballAt(games::sp_gameset::PLAYER_X - 44, paddleY - 10, 25, 0);
        frames(1);
    }
    // The next frame takes the ball into a goal: the guest's point or the
    // computer's. Waits for the next serve unless that point ends the round.
    void point(bool guest) {
        if (guest)
            ballAt(21, 281, -25, 0);
        else
            ballAt(1171, 281, 25, 0);
        frames(1);
    }
    void points(bool guest, int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(game->inPlay()) << "point " << i;
            point(guest);
            if (i + 1 < n) {
                ASSERT_TRUE(untilServe());
            }
        }
    }
    // Round 1 won with `returns` returns first; stops when the round-end
    // screen is shown.
    void winRoundOne(int returns = 0) {
        start();
        for (int i = 0; i < returns; ++i) returnBall();
        points(true, 5);
    }
    // From the round-end screen of round 1 to the first serve of the final.
    void toTheFinal() {
        advance(games::sp_gameset::SCREEN);
        ASSERT_TRUE(untilServe());
    }

    // The round-end screen with its two lines, at the opacity it has now.
    void expectRoundEnd(const QString& line1, const QString& line2, double alpha) {
        auto& screen = *layout().roundwonScreen;
        EXPECT_TRUE(screen.visible());
        EXPECT_EQ(screen.alpha(), alpha);
        EXPECT_EQ(text(layout().roundwonmessageTxt), line1);
        EXPECT_EQ(text(layout().roundwonmessageTxt2), line2);
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<games::IGame> adapter =
        games::GameFactory::getInstance().create(games::GameEnum::SUPER_PONG);
    std::shared_ptr<games::sp_gameset> game = std::dynamic_pointer_cast<games::sp_gameset>(
        dynamic_cast<games::sp_initStartup&>(*adapter).gameset());
    platform::Scope listeners;
    int won = 0;
    int lost = 0;
    int gameEvents = 0;
};

}  // namespace testsupport
