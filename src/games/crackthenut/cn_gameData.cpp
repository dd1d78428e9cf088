#include "games/crackthenut/cn_gameData.h"

#include "games/gamelib/BuiltInDocument.h"

using namespace Qt::StringLiterals;

// Outside any namespace: the resource's init function lives in the global one.
static void initLevelResource() {
    Q_INIT_RESOURCE(cn_levels);
}

namespace games {

QDomDocument cn_gameData::getData() {
    initLevelResource();
    return builtInDocument(u":/crackthenut/levels.xml"_s, u"crack the nut"_s);
}

}  // namespace games
