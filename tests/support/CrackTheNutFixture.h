#pragma once

#include "games/crackthenut/cn_gameset.h"
#include "games/crackthenut/cn_square.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <algorithm>
#include <memory>

namespace testsupport {

using namespace std::chrono_literals;

// A crack-the-nut game set on a stage, reset and started, with a guest who
// taps the squares on virtual time.
class CrackTheNutTest : public ContextTest {
protected:
    CrackTheNutTest() {
        stage->addChild(game);
        listeners += game->addEventListener(games::cn_gameset::LOST, [this](platform::Event& e) {
            ++lost;
            lostBubbles = e.bubbles();
        });
        game->reset();
        game->start();
    }
    ~CrackTheNutTest() override {
        game->destroy();
        stage->removeChildren();
        context.dropSingles();
    }

    void tapAt(QPointF p) { stage->tap(p); }
    QRectF bounds(int index) const { return game->squares()[index]->getBounds(stage.get()); }
    void tapSquare(int index) { tapAt(bounds(index).center()); }
    bool isToFind(int index) const {
        const auto& f = game->toFind();
        return std::find(f.begin(), f.end(), index) != f.end();
    }
    // The first square that lights up to be found, and the first that does not.
    int firstToFind() const { return game->toFind().front(); }
    int firstWrong() const {
        for (int i = 0;; ++i)
            if (!isToFind(i)) return i;
    }
    // Until the show sequence has ended and the grid takes taps.
    bool waitForTaps() {
        return scheduler().advanceUntil([this] { return game->takingTaps(); }, 60000ms);
    }
    void findAll() {
        const auto indices = game->toFind();
        for (int index : indices) tapSquare(index);
    }
    // Plays the current level to its end and waits until the next one is shown.
    bool playLevel() {
        if (!waitForTaps()) return false;
        const int next = game->level() + 1;
        findAll();
        return scheduler().advanceUntil(
            [&] { return text(QStringLiteral("level_txt")) == QString::number(next); }, 10000ms);
    }
    QString text(const QString& name) const {
        return game->child<platform::TextField>(name)->text();
    }
    QString bannerText() const {
        return game->banner()->childAs<platform::TextField>(QStringLiteral("TXT"))->text();
    }
    bool inFront(const platform::DisplayObject& o) const {
        return game->getChildIndex(&o) == game->numChildren() - 1;
    }

    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<games::cn_gameset> game = std::make_shared<games::cn_gameset>();
    platform::ListenerScope listeners;
    int lost = 0;
    bool lostBubbles = true;
};

}  // namespace testsupport
