/*
 * Records each alert before passing it to the Context's port; the scoped form guards the callback
 * and then takes the same path.
 */
#include "platform/device/alert/AlertPort.h"

namespace platform::device {

void showAlert(const QString& title, const QString& message, const QStringList& buttons,
               AlertPort::Callback onButton) {
    Context& context = Context::current();
    AlertRecorder::instance().record({title, message, buttons});
    // Without a port the alert is only recorded, and the callback is dropped without a call.
    if (AlertPort* port = context.findPort<AlertPort>())
        port->show(title, message, buttons, std::move(onButton));
}

void showAlert(Scope& scope, const QString& title, const QString& message,
               const QStringList& buttons, AlertPort::Callback onButton) {
    showAlert(title, message, buttons, scope.guard(std::move(onButton)));
}

}  // namespace platform::device
