#pragma once

#include "games/cube/CubeDirection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/library/Library.h"

#include <QString>

namespace games {

// The arrow pad. Every tap on an arrow lights it up, fading out over 1.5 s,
// and says "movement"; the game reads the direction and decides what it means.
class cu_steuerung : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("cu_steuerung");
    static inline const QString MOVEMENT = QStringLiteral("movement");
    static constexpr double FADE_SECONDS = 1.5;

    cu_steuerung();
    QString typeName() const override { return SYMBOL; }

    // "top", "right", "bottom" or "left": the arrow tapped last.
    QString getMovementDirection() const { return cube::padName(_direction); }
    CubeDirection direction() const { return _direction; }
    // Ends the highlights' fades and takes no more taps.
    void destroy();

private:
    void tapped(CubeDirection direction);

    CubeDirection _direction = CubeDirection::Top;
    platform::Scope _scope;
};

}  // namespace games
