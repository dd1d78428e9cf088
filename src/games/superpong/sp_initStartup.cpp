/*
 * Wraps an sp_gameset in the adapter with won and lost as its end events, and on localize() passes
 * it freshly looked-up score and life labels.
 */
#include "games/superpong/sp_initStartup.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/superpong/sp_gameset.h"

using namespace core;

namespace games {

sp_initStartup::sp_initStartup(const GameLabels& labels)
    : GameAdapter(std::make_shared<sp_gameset>(), {GameSet::WON, GameSet::LOST}), _labels(labels) {}

void sp_initStartup::localize() {
    GameLabels labels;
    labels.score = L::i18n(Index::LABEL_GAME_SCORE);
    labels.life = L::i18n(Index::LABEL_GAME_LIFE);
    _gameset->localize(labels);
}

}  // namespace games
