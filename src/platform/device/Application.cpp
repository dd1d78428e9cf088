/*
 * Answers from QCoreApplication: the version is the one set there, and quitting writes a debug
 * line before it asks the event loop to end.
 */
#include "platform/device/Application.h"

#include "platform/runtime/Log.h"

#include <QCoreApplication>

namespace platform::device {

QString QtApplicationPort::version() const {
    return QCoreApplication::applicationVersion();
}

void QtApplicationPort::quit() {
    debugLine(QStringLiteral("*** application: quit"));
    QCoreApplication::quit();
}

}  // namespace platform::device
