/*
 * Translates a row's two text ids on each call, so earlier records keep their language.
 */
#include "games/GameModel.h"

#include "core/i18n/L.h"
#include "games/GameEnum.h"

using namespace core;

namespace games {

Game GameModel::getData(const GameEnum& row) const {
    if (!row.hasGame()) return {};
    return {L::i18n(row.titleId), L::i18n(row.introTextId)};
}

}  // namespace games
