#include "core/Log.h"

#include "core/ConfigManager.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace core {

void Log::log(const QString& message, Where where) {
    platform::debugLine("*** " + message, where);
}

void Log::alert(const QString& message, const QString& title, const QStringList& buttons,
                Where where) {
    // No one waits: the answer's scope ends at once.
    platform::Scope unheard;
    const auto noOne = [](int) {};
    alert(unheard, message, title, buttons, noOne, where);
}

void Log::alert(platform::Scope& scope, const QString& message, const QString& title,
                const QStringList& buttons, platform::device::AlertPort::Callback onButton,
                Where where) {
    platform::debugLine("*** " + title + "\n" + message, where);
    platform::device::showAlert(scope, title, message,
                                buttons.isEmpty() ? QStringList{u"OK"_s} : buttons,
                                std::move(onButton));
}

void Log::debug(const QString& message, const QString& title, Where where) {
    if (!ConfigManager::debug()) return;
    platform::debugLine("*** " + title.toUpper() + "\n" + message, where);
    platform::Scope unheard;
    platform::device::showAlert(unheard, title, message, {u"OK"_s}, [](int) {});
}

}  // namespace core
