/*
 * Looks up the drawn parts of the game by name once, at construction, and keeps them as fixed
 * members. Parts of the field and of each screen are found inside their group; the arrows, score
 * and round are found on the layout itself.
 */
#include "games/superpong/sp_maincontainer.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace games {

using library::childOf;

namespace {

// Serves both as the name to find the field by and as the group name given to childOf() for its
// parts.
const QString FIELD = u"gameScreen"_s;

}  // namespace

// Members are initialised in the order the header declares them, not the order here. Each group
// must therefore stay declared ahead of its parts, which are looked up through it; ball, for one,
// dereferences gameScreen.
sp_maincontainer::sp_maincontainer()
    : SymbolClip(SYMBOL),
      gameScreen(child<DisplayObjectContainer>(FIELD)),
      ball(childOf(*gameScreen, FIELD, u"Ball"_s)),
      playerPaddle(childOf(*gameScreen, FIELD, u"playerPaddle"_s)),
      oppPaddle(childOf(*gameScreen, FIELD, u"oppPaddle"_s)),
      topBorder(childOf(*gameScreen, FIELD, u"topBorder"_s)),
      bottomBorder(childOf(*gameScreen, FIELD, u"bottomBorder"_s)),
      playerGoal(childOf(*gameScreen, FIELD, u"playerGoal"_s)),
      opponentGoal(childOf(*gameScreen, FIELD, u"opponentGoal"_s)),
      roundoneBarrier(childOf(*gameScreen, FIELD, u"roundoneBarrier"_s)),
      roundtwobarrierOne(childOf(*gameScreen, FIELD, u"roundtwobarrierOne"_s)),
      roundtwobarrierTwo(childOf(*gameScreen, FIELD, u"roundtwobarrierTwo"_s)),
      playerscoreTxt(childOf<TextField>(*gameScreen, FIELD, u"playerscoreTxt"_s)),
      oppscoreTxt(childOf<TextField>(*gameScreen, FIELD, u"oppscoreTxt"_s)),
      matchupScreen(child<DisplayObjectContainer>(u"matchupScreen"_s)),
      matchupTxt(childOf<TextField>(*matchupScreen, u"matchupScreen"_s, u"matchupTxt"_s)),
      pointwonScreen(child<DisplayObjectContainer>(u"pointwonScreen"_s)),
      pointwonmessageTxt(
          childOf<TextField>(*pointwonScreen, u"pointwonScreen"_s, u"pointwonmessageTxt"_s)),
      roundwonScreen(child<DisplayObjectContainer>(u"roundwonScreen"_s)),
      roundwonmessageTxt(
          childOf<TextField>(*roundwonScreen, u"roundwonScreen"_s, u"roundwonmessageTxt"_s)),
      roundwonmessageTxt2(
          childOf<TextField>(*roundwonScreen, u"roundwonScreen"_s, u"roundwonmessageTxt2"_s)),
      info_arrow_computer_mc(child(u"info_arrow_computer_mc"_s)),
      info_arrow_player_mc(child(u"info_arrow_player_mc"_s)),
      score_txt(child<TextField>(u"score_txt"_s)),
      level_txt(child<TextField>(u"level_txt"_s)) {
    setName(SYMBOL);
    // The parts take no mouse events of their own; the game set listens on the stage.
    setMouseChildren(false);
}

}  // namespace games
