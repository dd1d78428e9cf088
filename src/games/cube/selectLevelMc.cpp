/*
 * Keeps a level's number and writes it into the button's texts.
 */
#include "games/cube/selectLevelMc.h"

#include "platform/display/TextField.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace games {

selectLevelMc::selectLevelMc() : SymbolClip(SYMBOL) {
    setName(SYMBOL);
    setMouseChildren(false);
}

void selectLevelMc::setCurrentLevel(int level) {
    _currentLevel = level;
    // The locked, solved and open looks each have a text field of their own, so all three are
    // filled and the number stays right whichever look the animation shows.
    const std::pair<const char*, const char*> numbers[] = {
        {"mcLocked", "tfLevelLocked"}, {"mcSolved", "tfLevelSolved"}, {"mcOpen", "tfLevelOpen"}};
    for (const auto& [look, field] : numbers) {
        auto group = child<DisplayObjectContainer>(QString::fromLatin1(look));
        library::childOf<TextField>(*group, SYMBOL, QString::fromLatin1(field))
            ->setText(QString::number(level));
    }
}

}  // namespace games
