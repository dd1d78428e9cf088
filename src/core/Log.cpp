#include "core/Log.h"

#include "core/ConfigManager.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace core {

void Log::log(const QString& message) {
    platform::debugLine("*** " + message);
}

void Log::alert(const QString& message, const QString& title, const QStringList& buttons,
                platform::device::AlertPort::Callback onButton) {
    platform::debugLine("*** " + title + "\n" + message);
    platform::device::showAlert(title, message, buttons.isEmpty() ? QStringList{u"OK"_s} : buttons,
                                std::move(onButton));
}

void Log::debug(const QString& message, const QString& title) {
    if (!ConfigManager::debug()) return;
    platform::debugLine("*** " + title.toUpper() + "\n" + message);
    platform::device::showAlert(title, message, {u"OK"_s});
}

}  // namespace core
