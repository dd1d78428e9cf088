#include "core/Log.h"

#include "core/ConfigManager.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace core {

void Log::log(const QString& message) {
    platform::debugLine("*** " + message);
}

void Log::alert(const QString& message, const QString& title, const QStringList& buttons) {
    // No one waits: the answer's scope ends at once.
    platform::Scope unheard;
    alert(unheard, message, title, buttons, [](int) {});
}

void Log::alert(platform::Scope& scope, const QString& message, const QString& title,
                const QStringList& buttons, platform::device::AlertPort::Callback onButton) {
    platform::debugLine("*** " + title + "\n" + message);
    platform::device::showAlert(scope, title, message,
                                buttons.isEmpty() ? QStringList{u"OK"_s} : buttons,
                                std::move(onButton));
}

void Log::debug(const QString& message, const QString& title) {
    if (!ConfigManager::debug()) return;
    platform::debugLine("*** " + title.toUpper() + "\n" + message);
    platform::Scope unheard;
    platform::device::showAlert(unheard, title, message, {u"OK"_s}, [](int) {});
}

}  // namespace core
