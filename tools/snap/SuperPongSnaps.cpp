/*
 * Registers three stills of super pong, each reached by playing the game rather than by setting
 * its state. The static Registration objects put the renderables in the registry before main looks
 * one up. Each renderable starts the game through startPong and then advances the scheduler to the
 * moment it shows. The two that need a running game seed the random source first and wait for
 * inPlay before they steer with pointer moves.
 */
#include "SnapRegistry.h"

#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/superpong/sp_gameset.h"
#include "games/superpong/sp_initStartup.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace games;
using namespace std::chrono_literals;

namespace {

// Super pong on its game page, started with the Start button.
std::shared_ptr<sp_gameset> startPong(Stage& stage) {
    auto game = GameFactory::getInstance().create(GameEnum::SUPER_PONG);
    auto page = std::make_shared<GamePage>();
    page->addGame(game);
    stage.addChild(page);
    // The bounds are taken in stage coordinates, so the page has to be on the stage before this.
    const QPointF start = page->getChildByName(u"btnStart"_s)->getBounds(&stage).center();
    stage.pointerDown(start);
    stage.pointerUp(start);
    return std::dynamic_pointer_cast<sp_gameset>(dynamic_cast<sp_initStartup&>(*game).gameset());
}

// Text that toInt cannot read gives the fallback, while zero and negative numbers pass through.
int settingOr(const QString& name, int fallback) {
    bool ok = false;
    const int value = Context::current().setting(name).toInt(&ok);
    return ok ? value : fallback;
}

snap::SnapRegistry::Registration matchup(u"superpong-matchup"_s,
                                         u"super pong's \"Round 1\" screen with the hint arrows"_s,
                                         [](Stage& stage) {
                                             startPong(stage);
                                             Context::current().scheduler().advance(600ms);
                                         });

snap::SnapRegistry::Registration rally(
    u"superpong-rally"_s,
    u"super pong in play, the finger following the ball (--set frames=N after the first serve)"_s,
    [](Stage& stage) {
        // Seeded before the game is created, so that random draws during its start repeat too.
        Context::current().random().seed(7);
        auto game = startPong(stage);
        auto& scheduler = Context::current().scheduler();
        scheduler.advanceUntil([&] { return game->inPlay(); }, 10000ms);
        const int frames = settingOr(u"frames"_s, 40);
        // Rechecking inPlay ends the loop with the rally, even when frames are left.
        for (int i = 0; i < frames && game->inPlay(); ++i) {
            const auto& ball = *game->layout()->ball;
            stage.pointerMove(ball.localToGlobal({0, 10}));
            scheduler.advance(scheduler.frameInterval());
        }
    });

snap::SnapRegistry::Registration pointWon(
    u"superpong-point"_s, u"super pong's point screen after the computer's first point"_s,
    [](Stage& stage) {
        Context::current().random().seed(7);
        auto game = startPong(stage);
        auto& scheduler = Context::current().scheduler();
        scheduler.advanceUntil([&] { return game->inPlay(); }, 10000ms);
        // The finger keeps the guest's paddle away from the ball.
        scheduler.advanceUntil(
            [&] {
                if (!game->inPlay()) return true;
                const auto& field = *game->layout()->gameScreen;
                // A ball at y 100 sends the finger to 530, one at 300 sends it to 30. Moving it
                // inside the condition repeats this at each check.
                stage.pointerMove(
                    field.localToGlobal({1100, game->layout()->ball->y() < 281 ? 530.0 : 30.0}));
                return false;
            },
            60000ms);
        scheduler.advance(600ms);
    });

}  // namespace
