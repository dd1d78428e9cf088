/*
 * Plays the cube game from the outside: helpers look up a drawn button, turn its place into a
 * stage point and tap it, then settle() advances virtual time until the next tap makes sense.
 * solveLevel() chains these steps, from the solver's directions for the parsed level data to the
 * return of the level select. The helpers share one game set and stage, and a level can be tapped
 * only while the level select is shown.
 */
#pragma once

#include "games/cube/CubeLevelReader.h"
#include "games/cube/CubeLevelSolver.h"
#include "games/cube/cu_gameData.h"
#include "games/cube/cu_gameset.h"
#include "games/cube/selectLevelMc.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// A cube game set on a stage, reset and started, driven by taps on its drawn
// buttons on virtual time.
class CubeGameSetTest : public ContextTest {
protected:
    CubeGameSetTest() {
        stage->addChild(gameset);
        gameset->localize(games::GameLabels{.btnScore = QStringLiteral("HIGHSCORE SPEICHERN")});
        gameset->addEventListener(listeners, games::cu_gameset::WON, [this](platform::Event& e) {
            ++won;
            wonBubbles = e.bubbles();
        });
        // The WON listener is already attached here, so a win reported during reset() or start()
        // would be counted too.
        gameset->reset();
        gameset->start();
    }
    ~CubeGameSetTest() override {
        gameset->destroy();
        stage->removeChildren();
    }

    void tapAt(QPointF p) { stage->tap(p); }
    void tapCentre(const platform::DisplayObject& object) {
        tapAt(object.getBounds(stage.get()).center());
    }
    platform::DisplayObjectContainer& cockpit() { return *gameset->cockpit(); }
    std::shared_ptr<platform::DisplayObject> cockpitChild(const QString& name) {
        return platform::library::childOf(cockpit(), QStringLiteral("mcCockpit"), name);
    }
    void tapArrow(games::CubeDirection d) {
        tapCentre(*gameset->steuerung()->child(games::cube::padName(d) + QStringLiteral("_btn")));
    }
    void tapRestart() { tapCentre(*cockpitChild(QStringLiteral("refreshLevelBtn"))); }
    void tapSave() {
        auto back = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            cockpitChild(QStringLiteral("backBtn")));
        tapCentre(*back->getChildByName(QStringLiteral("backBtn_btn")));
    }
    // The button of level `index` (from 0) on the level select.
    std::shared_ptr<games::selectLevelMc> levelButton(int index) {
        // Levels count from 0 here and from 1 on the buttons: index 0 finds the button whose
        // currentLevel() is 1. Null means the level select is not shown or holds no such button.
        const auto& container = gameset->levelContainer();
        if (!container) return nullptr;
        for (int i = 0; i < container->numChildren(); ++i) {
            auto button = std::dynamic_pointer_cast<games::selectLevelMc>(container->getChildAt(i));
            if (button && button->currentLevel() == index + 1) return button;
        }
        return nullptr;
    }
    void tapLevel(int index) { tapAt(levelButton(index)->localToGlobal({0, 0})); }
    QString text(const QString& name) {
        return std::dynamic_pointer_cast<platform::TextField>(cockpitChild(name))->text();
    }
    // Waits until the cube is placed and at rest, or the level select is back.
    bool settle() {
        return scheduler().advanceUntil(
            [this] {
                // Out of play, only the level select's return counts as settled; in play the block
                // must exist, stand and be fully opaque. The move that ends a level settles the
                // first way, the moves before it the second.
                if (!gameset->game().inPlay()) return bool(gameset->levelContainer());
                return gameset->block() && gameset->block()->isStanding() &&
                       gameset->block()->alpha() == 1;
            },
            5000ms);
    }
    // Starts level `index` and plays the solver's way through it, tap by tap.
    void solveLevel(int index) {
        const auto solution = games::CubeLevelSolver::solve(levels[index]);
        ASSERT_TRUE(solution.has_value());
        tapLevel(index);
        ASSERT_TRUE(settle());
        for (games::CubeDirection d : *solution) {
            tapArrow(d);
            ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(gameset->levelContainer() != nullptr);
    }
    void solveLevels(int count) {
        // A failed ASSERT inside solveLevel() only returns from that call; this wrapper ends the
        // loop as well, so no further level is tapped after a failure.
        for (int i = 0; i < count; ++i) ASSERT_NO_FATAL_FAILURE(solveLevel(i));
    }

    const QList<games::CubeRows> levels =
        games::CubeLevelReader::read(games::cu_gameData::getData());
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<games::cu_gameset> gameset = std::make_shared<games::cu_gameset>();
    platform::Scope listeners;
    int won = 0;
    // Starts true, so a false value shows that a WON event arrived and did not bubble.
    bool wonBubbles = true;
};

}  // namespace testsupport
