#include "games/crackthenut/cn_initStartup.h"

#include "games/crackthenut/cn_gameset.h"

namespace games {

cn_initStartup::cn_initStartup(const GameLabels& labels)
    : GameAdapter(std::make_shared<cn_gameset>(), {GameSet::WON, GameSet::LOST}) {
    _gameset->localize(labels);
}

}  // namespace games
