// Any symbol of the library, at any frame, by its own name or through "symbol":
//   dorv-snap mcSampleBadge out.png [--set frame=12|label]
//   dorv-snap symbol out.png --set symbol=mcSampleBadge [--set frame=12|label]
//       [--set x=100 --set y=100 --set scale=2 --set background=1E1E1E]
#include "SnapRegistry.h"

#include "platform/library/Library.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <QDirIterator>
#include <QFileInfo>

using namespace Qt::StringLiterals;

int qInitResources_dorv_library();

namespace {

void show(platform::Stage& stage, QString name) {
    auto& context = platform::Context::current();
    auto& library = platform::library::Library::instance();
    if (!library.has(name)) {
        platform::debugLine(u"dorv-snap: no symbol \""_s + name + u"\"; the library has: "_s +
                            library.names().join(u' '));
        return;
    }
    bool ok = false;
    std::uint32_t background = context.setting(u"background"_s, "1E1E1E").toUInt(&ok, 16);
    stage.setColor(ok ? background : 0x1E1E1E);
    auto object = library.create(name);
    object->setX(context.setting(u"x"_s, "0").toDouble());
    object->setY(context.setting(u"y"_s, "0").toDouble());
    object->setScale(context.setting(u"scale"_s, "1").toDouble());
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(object)) {
        QString frame = context.setting(u"frame"_s);
        if (!frame.isEmpty()) clip->gotoAndStop(frame);
    }
    stage.addChild(object);
}

void showSymbol(platform::Stage& stage) {
    show(stage, platform::Context::current().setting(u"symbol"_s));
}

// One entry per symbol compiled in, so that a symbol's own name draws it.
int registerEverySymbol() {
    qInitResources_dorv_library();
    QDirIterator it(u":/library"_s, {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        QString name = QFileInfo(it.next()).completeBaseName();
        snap::SnapRegistry::instance().add(name, u"the library symbol "_s + name,
                                           [name](platform::Stage& stage) { show(stage, name); });
        ++n;
    }
    return n;
}
const int registered = registerEverySymbol();

snap::SnapRegistry::Registration symbol(u"symbol"_s,
                                        QStringLiteral("a library symbol: --set symbol=NAME "
                                                       "[--set frame=N|LABEL] [x, y, scale]"),
                                        showSymbol);

}  // namespace
