#pragma once

#include "platform/device/alert/AlertPort.h"

#include <QString>
#include <QStringList>

namespace core {

// The debug log and the native alert of every layer below the shell. A line's
// logging area is the folder of the calling file (platform/runtime/Log.h lists the
// areas): the rules switch its output to stderr, the in-memory log keeps it.
class Log {
public:
    // The calling file, filled in at the call site.
    using Where = const char*;

    // The debug line "*** " + message.
    static void log(const QString& message, Where where = __builtin_FILE());
    // The debug line "*** " + title + line break + message, then the alert dialog
    // with that message, title and buttons (none given: one "OK"). The caller
    // does not wait, and no one hears the answer.
    static void alert(const QString& message, const QString& title = QStringLiteral("Hinweis"),
                      const QStringList& buttons = {}, Where where = __builtin_FILE());
    // The same; `onButton` hears the pressed button's index while `scope` lives.
    static void alert(platform::Scope& scope, const QString& message, const QString& title,
                      const QStringList& buttons, platform::device::AlertPort::Callback onButton,
                      Where where = __builtin_FILE());
    // Only while ConfigManager::debug() is on: the debug line "*** " + title in
    // upper case + line break + message, and an alert with one "OK".
    static void debug(const QString& message, const QString& title = QStringLiteral("Debug"),
                      Where where = __builtin_FILE());
};

}  // namespace core
