#pragma once

#include "games/cube/CubeDirection.h"
#include "platform/library/Library.h"

#include <QString>

namespace games {

// The cube: rests on its "stand" frame; a roll moves it one cell on in the
// board's units when its animation ends, a warning shakes it and leaves it.
class myBlock : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("myBlock");
    static inline const QString STAND = QStringLiteral("stand");
    // How high above its cell's point the cube is drawn, in the board's units.
    static constexpr double HEIGHT = 35;

    myBlock();
    QString typeName() const override { return SYMBOL; }

    bool isStanding() const { return currentFrame() == 1; }
    void roll(CubeDirection direction) { gotoAndPlay(cube::rollLabel(direction)); }
    void warn(CubeDirection direction) { gotoAndPlay(cube::warningLabel(direction)); }

private:
    platform::Scope _scope;
};

}  // namespace games
