/*
 * Records every alert, then shows it if the context has an AlertPort; without one, the alert is
 * only recorded and onButton is never called.
 */
#include "platform/device/AlertPort.h"

namespace platform::device {

void showAlert(const QString& title, const QString& message, const QStringList& buttons,
               AlertPort::Callback onButton) {
    Context& context = Context::current();
    AlertRecorder::instance().record({title, message, buttons});
    if (AlertPort* port = context.findPort<AlertPort>())
        port->show(title, message, buttons, std::move(onButton));
}

}  // namespace platform::device
