#pragma once

#include "games/catchthemaki/ctm_gameset.h"
#include "games/catchthemaki/ctm_maki.h"
#include "games/catchthemaki/ctm_punkte_mc.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace testsupport {

// A catch-the-maki game set on a stage, reset, with a guest who taps to keep
// the bowl under the makis or away from them, on virtual time.
class CatchTheMakiTest : public ContextTest {
protected:
    // Steps of the guest's play: one per frame of the scheduler's 20 ms grid.
    static constexpr platform::Millis STEP{20};

    CatchTheMakiTest() {
        stage->addChild(game);
        game->addEventListener(listeners, games::ctm_gameset::LOST, [this](platform::Event& e) {
            ++lost;
            lostBubbles = e.bubbles();
        });
        game->reset();
    }
    ~CatchTheMakiTest() override {
        game->destroy();
        stage->removeChildren();
        context.dropSingles();
    }

    void tapAt(QPointF p) { stage->tap(p); }
    static QPointF place(const platform::DisplayObject& o) { return {o.x(), o.y()}; }
    void moveBowlTo(double x) { tapAt({x, 400}); }
    QString text(const QString& name) const {
        return game->child<platform::TextField>(name)->text();
    }
    bool lifeShown(int n) const {
        return game->child(QStringLiteral("ctm_lifesymbol%1_mc").arg(n))->visible();
    }

    // The makis still falling, not caught.
    std::vector<std::shared_ptr<games::ctm_maki>> falling() const {
        std::vector<std::shared_ptr<games::ctm_maki>> out;
        for (const auto& maki : game->makis())
            if (!maki->caught()) out.push_back(maki);
        return out;
    }
    // Keeps the bowl under the lowest maki that can still be caught.
    void catchStep() {
        std::shared_ptr<games::ctm_maki> lowest;
        for (const auto& maki : falling())
            if (maki->y() < games::ctm_maki::CATCH_LIMIT_Y && (!lowest || maki->y() > lowest->y()))
                lowest = maki;
        if (lowest) moveBowlTo(lowest->x() + games::ctm_gameset::POPUP_DX);
    }
    // Keeps the bowl where no maki falls.
    void avoidStep() {
        for (double x : {100.0, 370.0, 640.0, 910.0, 1180.0}) {
            bool clear = true;
            for (const auto& maki : falling())
                clear = clear && (maki->x() + 110 < x - 100 || maki->x() > x + 100);
            if (clear) {
                moveBowlTo(x);
                return;
            }
        }
    }
    // Plays with `step` until `done` holds or `max` has passed; false on the time-out.
    bool playUntil(const std::function<void()>& step, const std::function<bool()>& done,
                   platform::Millis max) {
        const double end = scheduler().now() + max.count();
        while (!done()) {
            if (scheduler().now() >= end) return false;
            step();
            advance(std::min(STEP, platform::Millis(end - scheduler().now())));
        }
        return true;
    }
    void catchFor(platform::Millis span) {
        playUntil([this] { catchStep(); }, [] { return false; }, span);
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<games::ctm_gameset> game = std::make_shared<games::ctm_gameset>();
    platform::Scope listeners;
    int lost = 0;
    bool lostBubbles = true;
};

}  // namespace testsupport
