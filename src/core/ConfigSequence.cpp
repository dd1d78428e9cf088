#include "core/ConfigSequence.h"

#include "core/ConfigManager.h"
#include "core/event/AppEvent.h"
#include "platform/runtime/Log.h"

namespace core {

ConfigSequence::ConfigSequence() : _timer(WINDOW, 1) {
    _windowEnd = _timer.addEventListener(_scope, platform::Timer::TIMER_COMPLETE,
                                         [this](platform::Event&) { onWindowEnd(); });
}

ConfigSequence::~ConfigSequence() = default;

bool ConfigSequence::inZone(QChar letter, double x) {
    const double width = ConfigManager::SCREEN.width();
    switch (letter.toUpper().unicode()) {
        case 'L':
            return x < 0.5 * width;
        case 'R':
            return x > 0.5 * width;
        case 'M':
            // Divided last so the bounds are the nearest doubles to 422.4 and 844.8.
            return x > width * 33 / 100 && x < width * 66 / 100;
        default:
            return false;
    }
}

void ConfigSequence::addClick(double x, double y) {
    platform::debugLine(QString::number(x) + " " + QString::number(y));
    if (!_timer.running()) {
        _timer.reset();
        _timer.start();
    }
    _vClick.append(QPointF(x, y));
    if (_vClick.size() != 4) return;

    const QString code = ConfigManager::accessCode();
    for (int i = 0; i < 4; ++i)
        if (i >= code.size() || !inZone(code.at(i), _vClick.at(i).x())) return;
    AppEvent event(AppEvent::SHOW_CONFIG);
    dispatchEvent(event);
}

void ConfigSequence::reset() {
    if (_timer.running()) {
        _isCanceled = true;
        _timer.stop();
    }
    _windowEnd.remove();
}

void ConfigSequence::onWindowEnd() {
    _vClick.clear();
}

}  // namespace core
