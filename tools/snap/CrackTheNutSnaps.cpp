/*
 * Plays the game by taps up to a chosen level and leaves that level partly solved for the picture.
 * The loop waits until the board takes taps, reads which squares are to be found and taps their
 * centres, once per level.
 */
#include "SnapRegistry.h"

#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/crackthenut/cn_gameset.h"
#include "games/crackthenut/cn_square.h"
#include "games/gamelib/IGame.h"
#include "games/gamelib/IOldGame.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace games;
using namespace std::chrono_literals;

namespace {

// A missing or non-numeric setting gives the fallback, while "0" and negative numbers are returned
// as they are.
int settingOr(const QString& name, int fallback) {
    bool ok = false;
    const int value = Context::current().setting(name).toInt(&ok);
    return ok ? value : fallback;
}

snap::SnapRegistry::Registration inPlay(
    u"crack-the-nut"_s,
    u"crack the nut in play on its game page: level 5 with 3 squares found "
    "(--set level=N --set found=M)"_s,
    [](Stage& stage) {
        auto game = GameFactory::getInstance().create(GameEnum::CRACK_THE_NUT);
        auto page = std::make_shared<GamePage>();
        page->addGame(game);
        stage.addChild(page);
        stage.tap(page->getChildByName(u"btnStart"_s)->getBounds(&stage).center());
        auto gameset = std::dynamic_pointer_cast<cn_gameset>(dynamic_cast<IOldGame&>(*game).view());
        auto& scheduler = Context::current().scheduler();
        const int level = settingOr(u"level"_s, 5);
        const int found = settingOr(u"found"_s, 3);
        for (;;) {
            // When the board takes no taps within 60 s of scheduler time, the snapshot ends with
            // what is on the stage.
            if (!scheduler.advanceUntil([&] { return gameset->takingTaps(); }, 60000ms)) return;
            const auto toFind = gameset->toFind();
            const bool last = gameset->level() >= level;
            // Earlier levels are solved in full to move on. The last one keeps a square unfound,
            // so it stays in play: with 4 squares to find, found=9 gives min(9, 3) = 3 taps.
            const int taps = last ? std::min(found, int(toFind.size()) - 1) : int(toFind.size());
            for (int i = 0; i < taps; ++i)
                stage.tap(gameset->squares()[toFind[i]]->getBounds(&stage).center());
            if (last) break;
        }
        scheduler.advance(400ms);  // the found squares' colour settles
    });

}  // namespace
