/*
 * Builds the game set and passes LOST to the adapter as its only end event; the constructor and
 * localize() both set the labels through the game set's own localize().
 */
#include "games/catchthemaki/ctm_initStartup.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/catchthemaki/ctm_gameset.h"

using namespace core;

namespace games {

ctm_initStartup::ctm_initStartup(const GameLabels& labels)
    : GameAdapter(std::make_shared<ctm_gameset>(), {GameSet::LOST}) {
    _gameset->localize(labels);
}

void ctm_initStartup::localize() {
    GameLabels labels;
    labels.score = L::i18n(Index::LABEL_GAME_SCORE);
    labels.life = L::i18n(Index::LABEL_GAME_LIFE);
    _gameset->localize(labels);
}

}  // namespace games
