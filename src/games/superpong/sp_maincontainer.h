#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <QString>

#include <memory>

namespace games {

// The drawn layout of one game of super pong, made anew by each reset(): the
// field with its ball, paddles, borders, goals and barriers, the three screens
// that announce a round, a point and a round's end, the hint arrows, the score
// and the round. It only finds its parts; the game set moves them. Positions
// of the field's parts are in the field's space. The field and its screens lie
// below the top band of the screen, where the menu button stands, so that no
// place of the guest's paddle is under the button.
class sp_maincontainer : public platform::library::SymbolClip {
public:
    static inline const QString SYMBOL = QStringLiteral("maincontainer");

    sp_maincontainer();
    QString typeName() const override { return QStringLiteral("sp_maincontainer"); }

    using Part = std::shared_ptr<platform::DisplayObject>;
    using Group = std::shared_ptr<platform::DisplayObjectContainer>;
    using Text = std::shared_ptr<platform::TextField>;

    const Group gameScreen;
    const Part ball;
    const Part playerPaddle;
    const Part oppPaddle;
    const Part topBorder;
    const Part bottomBorder;
    const Part playerGoal;
    const Part opponentGoal;
    const Part roundoneBarrier;
    const Part roundtwobarrierOne;
    const Part roundtwobarrierTwo;
    const Text playerscoreTxt;
    const Text oppscoreTxt;

    const Group matchupScreen;
    const Text matchupTxt;
    const Group pointwonScreen;
    const Text pointwonmessageTxt;
    const Group roundwonScreen;
    const Text roundwonmessageTxt;
    const Text roundwonmessageTxt2;

    const Part info_arrow_computer_mc;
    const Part info_arrow_player_mc;
    const Text score_txt;
    const Text level_txt;
};

}  // namespace games
