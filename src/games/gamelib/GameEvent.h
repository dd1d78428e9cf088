#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace games {

// The end of a game as the game page hears it. It always bubbles and carries
// nothing but its type: LOST means the game's view goes, WON that it stays
// under the panels that follow. Neither says whether the guest won.
class GameEvent : public platform::Event {
public:
    static inline const QString LOST = QStringLiteral("event_lost_game");
    static inline const QString WON = QStringLiteral("event_won_game");

    explicit GameEvent(const QString& type) : platform::Event(type, true) {}

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<GameEvent>(*this);
    }
};

}  // namespace games
