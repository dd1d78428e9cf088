/*
 * Registers a snapshot of the catch the maki game in the middle of play. The registration's
 * callback reads how long to play and hands the stage to play(), which starts the game through its
 * page and steers the bowl while it advances the scheduler in small steps. The state reached at
 * the end of the span is what the stage then shows.
 */
#include "SnapRegistry.h"

#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/catchthemaki/ctm_gameset.h"
#include "games/catchthemaki/ctm_initStartup.h"
#include "games/catchthemaki/ctm_maki.h"
#include "platform/runtime/Context.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace games;
using namespace std::chrono_literals;

namespace {

// Plays catch the maki on its game page for the span, the bowl kept under the
// lowest maki still falling but for the makis numbered in `misses` (from 1).
void play(Stage& stage, Millis span, const QList<int>& misses) {
    auto game = GameFactory::getInstance().create(GameEnum::CATCH_THE_MAKI);
    auto page = std::make_shared<GamePage>();
    page->addGame(game);
    stage.addChild(page);
    stage.tap(page->getChildByName(u"btnStart"_s)->getBounds(&stage).center());
    auto gameset = std::dynamic_pointer_cast<ctm_gameset>(dynamic_cast<IOldGame&>(*game).view());
    auto& scheduler = Context::current().scheduler();
    const double end = scheduler.now() + span.count();
    while (scheduler.now() < end) {
        std::shared_ptr<ctm_maki> lowest;
        int index = 0;
        for (const auto& maki : gameset->makis()) {
            // Counted before any maki is skipped, so caught ones keep their number: {6, 17} means
            // the 6th and 17th entries of the list.
            ++index;
            if (maki->caught() || maki->y() >= ctm_maki::CATCH_LIMIT_Y) continue;
            if (misses.contains(index)) continue;
            // y grows downwards, so the largest y is the lowest maki.
            if (!lowest || maki->y() > lowest->y()) lowest = maki;
        }
        if (lowest) stage.tap({lowest->x() + ctm_gameset::POPUP_DX, 400});
        scheduler.advance(20ms);
    }
}

snap::SnapRegistry::Registration inPlay(
    u"catch-the-maki"_s,
    u"catch the maki in play on its game page: level 2 after 51 s with two makis "
    "missed (--set seconds=S)"_s,
    [](Stage& stage) {
        bool ok = false;
        // A missing or unreadable setting falls back to 51.15 s; "seconds=30" plays 30 s with the
        // same misses.
        const double seconds = Context::current().setting(u"seconds"_s).toDouble(&ok);
        play(stage, Seconds(ok ? seconds : 51.15), {6, 17});
    });

}  // namespace
