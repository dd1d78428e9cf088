#pragma once

#include "games/components/GamePanel.h"

namespace games {

// The panel after a score that does not enter the high-score list. Its
// button closes it; the game page then shows the intro again.
class GameOver : public GamePanel {
public:
    explicit GameOver(Close callback);
    QString typeName() const override { return QStringLiteral("GameOver"); }

protected:
    void localize() override;
};

}  // namespace games
