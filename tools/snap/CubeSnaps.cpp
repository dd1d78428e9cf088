/*
 * Reaches the wanted state of the cube puzzle by playing it: the level data is read, each level is
 * solved by the solver, and the resulting moves are tapped on the direction pad. Every tap on a
 * level or the pad is followed by a wait for the game to come to rest. Both snapshots share this
 * player and differ in where they stop.
 */
#include "SnapRegistry.h"

#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/cube/cu_initStartup.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/cube/CubeLevelSolver.h"
#include "games/cube/cu_gameData.h"
#include "games/cube/cu_gameset.h"
#include "games/cube/selectLevelMc.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Context.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace games;
using namespace std::chrono_literals;

namespace {

// Drives the cube on its game page by taps, as a guest would.
class CubePlayer {
public:
    // The board is fetched after the start tap. The player shares ownership of it but only refers
    // to the stage, which must live as long as taps are made.
    explicit CubePlayer(Stage& stage) : _stage(stage) {
        auto game = GameFactory::getInstance().create(GameEnum::CUBE);
        auto page = std::make_shared<GamePage>();
        page->addGame(game);
        stage.addChild(page);
        stage.tap(page->getChildByName(u"btnStart"_s)->getBounds(&stage).center());
        _game = dynamic_cast<cu_initStartup&>(*game).board();
    }

    // Plays levels from the first one on, at most as many as the data holds, and stops early at a
    // level the solver finds no way through.
    void solve(int levels) {
        const QList<CubeRows> all = CubeLevelReader::read(cu_gameData::getData());
        for (int i = 0; i < levels && i < all.size(); ++i) {
            const auto way = CubeLevelSolver::solve(all[i]);
            if (!way) return;
            play(i, *way);
        }
    }
    // Starts level `index` and makes the first `count` moves of `way`.
    void play(int index, const std::vector<CubeDirection>& way, std::size_t count = SIZE_MAX) {
        tapLevel(index);
        settle();
        for (std::size_t i = 0; i < way.size() && i < count; ++i) {
            _stage.tap(_game->steuerung()
                           ->child(cube::padName(way[i]) + u"_btn"_s)
                           ->getBounds(&_stage)
                           .center());
            settle();
        }
    }

private:
    // Buttons carry level numbers counted from 1, so index 18 matches the button of level 19.
    // Without a level select on show nothing is tapped.
    void tapLevel(int index) {
        const auto& places = _game->levelContainer();
        for (int i = 0; places && i < places->numChildren(); ++i) {
            auto button = std::dynamic_pointer_cast<selectLevelMc>(places->getChildAt(i));
            if (button && button->currentLevel() == index + 1)
                _stage.tap(button->localToGlobal({0, 0}));
        }
    }
    void settle() {
        Context::current().scheduler().advanceUntil(
            [this] {
                // Two states count as rest: the level select is there while no level is in play,
                // or the block stands fully opaque. The second keeps a tap from landing during a
                // move or a fade. After 5 s the wait ends either way.
                if (!_game->game().inPlay()) return bool(_game->levelContainer());
                return _game->block() && _game->block()->isStanding() &&
                       _game->block()->alpha() == 1;
            },
            5000ms);
    }

    Stage& _stage;
    std::shared_ptr<cu_gameset> _game;
};

int settingOr(const QString& name, int fallback) {
    bool ok = false;
    const int value = Context::current().setting(name).toInt(&ok);
    return ok ? value : fallback;
}

snap::SnapRegistry::Registration select(
    u"cube-select"_s, u"the cube puzzle's level select after levels 1 to 7 (--set solved=N)"_s,
    [](Stage& stage) {
        // Static, so the player and the board it shares outlive this function; a further run
        // replaces them.
        static std::unique_ptr<CubePlayer> player;
        player = std::make_unique<CubePlayer>(stage);
        player->solve(settingOr(u"solved"_s, 7));
    });

snap::SnapRegistry::Registration level(
    u"cube-level"_s,
    u"the cube puzzle in play: level 19 after 9 moves (--set level=N --set moves=M)"_s,
    [](Stage& stage) {
        static std::unique_ptr<CubePlayer> player;
        player = std::make_unique<CubePlayer>(stage);
        // Level 19 becomes index 18, and solve(18) plays indices 0 to 17, which are levels 1 to
        // 18.
        const int index = settingOr(u"level"_s, 19) - 1;
        player->solve(index);
        const QList<CubeRows> all = CubeLevelReader::read(cu_gameData::getData());
        if (index < 0 || index >= all.size()) return;
        if (const auto way = CubeLevelSolver::solve(all[index]))
            player->play(index, *way, std::size_t(settingOr(u"moves"_s, 9)));
    });

}  // namespace
