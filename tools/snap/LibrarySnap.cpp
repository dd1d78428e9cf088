// Any symbol of the library, at any frame:
//   dorv-snap symbol out.png --set symbol=mcSampleBadge [--set frame=12|label]
//       [--set x=100 --set y=100 --set scale=2 --set background=1E1E1E]
#include "SnapRegistry.h"

#include "platform/library/Library.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

namespace {

void showSymbol(platform::Stage& stage) {
    auto& context = platform::Context::current();
    QString name = context.setting(QStringLiteral("symbol"));
    auto& library = platform::library::Library::instance();
    if (!library.has(name)) {
        platform::debugLine(QStringLiteral("dorv-snap: no symbol \"") + name +
                            QStringLiteral("\"; the library has: ") + library.names().join(u' '));
        return;
    }
    bool ok = false;
    std::uint32_t background =
        context.setting(QStringLiteral("background"), "1E1E1E").toUInt(&ok, 16);
    stage.setColor(ok ? background : 0x1E1E1E);
    auto object = library.create(name);
    object->setX(context.setting(QStringLiteral("x"), "0").toDouble());
    object->setY(context.setting(QStringLiteral("y"), "0").toDouble());
    object->setScale(context.setting(QStringLiteral("scale"), "1").toDouble());
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(object)) {
        QString frame = context.setting(QStringLiteral("frame"));
        if (!frame.isEmpty()) clip->gotoAndStop(frame);
    }
    stage.addChild(object);
}

snap::SnapRegistry::Registration symbol(QStringLiteral("symbol"),
                                        QStringLiteral("a library symbol: --set symbol=NAME "
                                                       "[--set frame=N|LABEL] [x, y, scale]"),
                                        showSymbol);

}  // namespace
