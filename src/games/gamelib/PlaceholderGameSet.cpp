/*
 * Defers the end event through a scope that start(), reset() and destroy() each clear, so at most
 * one end is waiting.
 */
#include "games/gamelib/PlaceholderGameSet.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

PlaceholderGameSet::PlaceholderGameSet(const QString& endEvent)
    : GameSet(QStringLiteral("mcGamePlaceholder")), _endEvent(endEvent) {}

void PlaceholderGameSet::start() {
    _end.clear();
    platform::Context::current().scheduler().defer(_end, [this] { dispatchEnd(_endEvent); });
}
