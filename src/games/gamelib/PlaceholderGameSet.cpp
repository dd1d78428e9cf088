#include "games/gamelib/PlaceholderGameSet.h"

#include "platform/runtime/Context.h"

PlaceholderGameSet::PlaceholderGameSet(const QString& endEvent)
    : GameSet(QStringLiteral("mcGamePlaceholder")), _endEvent(endEvent) {}

PlaceholderGameSet::~PlaceholderGameSet() {
    if (platform::Context::hasCurrent()) cancel();
}

void PlaceholderGameSet::reset() {
    cancel();
}

void PlaceholderGameSet::start() {
    cancel();
    _end = platform::Context::current().scheduler().defer([this] {
        _end = 0;
        dispatchEnd(_endEvent);
    });
}

void PlaceholderGameSet::destroy() {
    cancel();
}

void PlaceholderGameSet::cancel() {
    if (_end) platform::Context::current().scheduler().cancel(_end);
    _end = 0;
}
