/*
 * Wires the restart button to the close callback and fills in the panel's texts.
 */
#include "games/components/GameOver.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/display/TextField.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace games {

GameOver::GameOver(Close callback) : GamePanel(u"mcGameOver"_s, std::move(callback)) {
    setName(u"GameOver"_s);
    button(u"btnRestart"_s, [this] { callClose(); });
    // Called here because the base constructor only registers for later language changes; a
    // virtual call from there would not reach this class.
    localize();
}

void GameOver::localize() {
    child<platform::TextField>(u"tfTitle"_s)->setText(L::i18n(Index::TEXT_GAMEOVER_TITLE));
    child<platform::TextField>(u"tfBody"_s)->setText(L::i18n(Index::TEXT_GAMEOVER_BODY));
    setButtonLabel(u"btnRestart"_s, L::i18n(Index::BTN_REPLAY));
}

}  // namespace games
