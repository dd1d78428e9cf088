#include "games/cube/cu_gameData.h"

#include "games/gamelib/BuiltInDocument.h"

using namespace Qt::StringLiterals;

// Outside any namespace: the resource's init function lives in the global one.
static void initLevelResource() {
    Q_INIT_RESOURCE(cube_levels);
}

namespace games {

QDomDocument cu_gameData::getData() {
    initLevelResource();
    return builtInDocument(u":/cube/levels.xml"_s, u"cube"_s);
}

}  // namespace games
