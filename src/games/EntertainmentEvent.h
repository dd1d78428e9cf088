#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace games {

class GameEnum;

// Asks the games list to start a game. Always bubbles.
class EntertainmentEvent : public platform::Event {
public:
    static inline const QString START_GAME = QStringLiteral("event_start_game");

    EntertainmentEvent(const QString& type, const GameEnum& game)
        : platform::Event(type, true), _game(&game) {}

    const GameEnum& game() const { return *_game; }

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<EntertainmentEvent>(*this);
    }

private:
    const GameEnum* _game;
};

}  // namespace games
