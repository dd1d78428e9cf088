#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Scope.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform::device {

// The native alert dialog: a title, a message and button labels. The callback,
// if any, gets the index of the pressed button once the dialog is closed.
class AlertPort {
public:
    using Callback = std::function<void(int buttonIndex)>;
    virtual ~AlertPort() = default;
    virtual void show(const QString& title, const QString& message, const QStringList& buttons,
                      Callback onButton) = 0;
};

struct ShownAlert {
    QString title;
    QString message;
    QStringList buttons;
};

// Every alert of the run, in the order shown, whether or not a port is set.
class AlertRecorder : public Single<AlertRecorder> {
public:
    static constexpr const char* kSingletonError = "Singleton - use AlertRecorder.instance";

    void record(ShownAlert alert) { _shown.push_back(std::move(alert)); }
    const std::vector<ShownAlert>& shownAlerts() const { return _shown; }
    void clear() { _shown.clear(); }

private:
    std::vector<ShownAlert> _shown;
};

// Records the alert and hands it to the Context's AlertPort when one is set.
void showAlert(const QString& title, const QString& message, const QStringList& buttons,
               AlertPort::Callback onButton = {});
// The same, with the answer tied to an owner's scope: an answer after the scope
// has gone reaches no one.
void showAlert(Scope& scope, const QString& title, const QString& message,
               const QStringList& buttons, AlertPort::Callback onButton);

}  // namespace platform::device
