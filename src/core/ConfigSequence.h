#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"

#include <QPointF>
#include <QString>
#include <QVector>

namespace core {

// The hidden set-up gesture: four taps in the zones of the access code within
// one window of 1500 ms dispatch "event-show-config" on this object.
class ConfigSequence : public platform::EventDispatcher {
public:
    static constexpr platform::Millis WINDOW{1500};

    ConfigSequence();
    ~ConfigSequence() override;

    // A tap at design-screen coordinates.
    void addClick(double x, double y);
    // Stops a running window; from now on a window's end no longer drops its taps.
    void reset();

    // Whether x lies in the zone of `letter` (L, R or M) of the design screen.
    static bool inZone(QChar letter, double x);

    const QVector<QPointF>& clicks() const { return _vClick; }
    bool isCanceled() const { return _isCanceled; }

private:
    void onWindowEnd();

    platform::Timer _timer;
    QVector<QPointF> _vClick;
    bool _isCanceled = false;
    platform::ListenerHandle _windowEnd;
    platform::Scope _scope;
};

}  // namespace core
