#include "games/crackthenut/cn_gameData.h"

#include "core/Log.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace core;

// Outside any namespace: the resource's init function lives in the global one.
static void initLevelResource() {
    Q_INIT_RESOURCE(cn_levels);
}

namespace games {

QDomDocument cn_gameData::getData() {
    initLevelResource();
    QFile file(u":/crackthenut/levels.xml"_s);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        Log::log(u"crack the nut: the built-in level document cannot be read"_s);
    return document;
}

}  // namespace games
