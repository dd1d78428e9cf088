#pragma once

#include "games/gamelib/GameAdapter.h"
#include "games/gamelib/GameSet.h"
#include "platform/library/Library.h"

#include <QJsonObject>

// A game set that ends when the test says so, as often as it says so, with
// the score the test gives it.
class ScriptedGameSet : public games::GameSet {
public:
    ScriptedGameSet() : games::GameSet(symbol()) {}
    int score() const override { return points; }
    void reset() override {
        points = 0;
        ++resets;
    }
    void start() override { ++starts; }
    void destroy() override { ++destroys; }
    void end(const QString& type) { dispatchEnd(type); }
    int points = 0, resets = 0, starts = 0, destroys = 0;

private:
    // An empty drawn clip of its own, put in the run's library on first use.
    static QString symbol() {
        const QString name = QStringLiteral("mcScriptedGame");
        auto& library = platform::library::Library::instance();
        if (!library.has(name)) library.addSymbol(QJsonObject{{"name", name}});
        return name;
    }
};

// A game on a scripted game set, sending LOST on itself like the built-once games.
class ScriptedGame : public games::GameAdapter {
public:
    explicit ScriptedGame(
        quint32 id = 6, std::shared_ptr<ScriptedGameSet> set = std::make_shared<ScriptedGameSet>())
        : games::GameAdapter(set, {games::GameSet::WON, games::GameSet::LOST}),
          set(std::move(set)) {
        setGameId(id);
    }
    // Ends the running game with a score.
    void finish(int score) {
        set->points = score;
        set->end(games::GameSet::LOST);
    }
    std::shared_ptr<ScriptedGameSet> set;
};
