#pragma once

#include "games/gamelib/GameAdapter.h"
#include "games/gamelib/GameSet.h"

// A game set that ends when the test says so, as often as it says so, with
// the score the test gives it.
class ScriptedGameSet : public GameSet {
public:
    ScriptedGameSet() : GameSet(QStringLiteral("mcGamePlaceholder")) {}
    int score() const override { return points; }
    void reset() override {
        points = 0;
        ++resets;
    }
    void start() override { ++starts; }
    void destroy() override { ++destroys; }
    void end(const QString& type) { dispatchEnd(type); }
    int points = 0, resets = 0, starts = 0, destroys = 0;
};

// A game on a scripted game set, sending LOST on itself like the built-once games.
class ScriptedGame : public GameAdapter {
public:
    explicit ScriptedGame(
        quint32 id = 6, std::shared_ptr<ScriptedGameSet> set = std::make_shared<ScriptedGameSet>())
        : GameAdapter(set, {GameSet::WON, GameSet::LOST}), set(std::move(set)) {
        setGameId(id);
    }
    // Ends the running game with a score.
    void finish(int score) {
        set->points = score;
        set->end(GameSet::LOST);
    }
    std::shared_ptr<ScriptedGameSet> set;
};
