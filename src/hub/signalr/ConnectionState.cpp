/*
 * Holds the four connection states as single objects in one table and publishes their addresses as
 * the constants, so comparing pointers is enough to compare states.
 */
#include "hub/signalr/ConnectionState.h"

namespace hub {

namespace {
// The list points at members of the same object, so a table must not be copied or moved once
// built.
struct Table {
    ConnectionState connecting, connected, reconnecting, disconnected;
    std::vector<const ConnectionState*> values;
    Table() {
        for (auto* c : AbstractEnumerable::initEnum({{"CONNECTING", &connecting},
                                                     {"CONNECTED", &connected},
                                                     {"RECONNECTING", &reconnecting},
                                                     {"DISCONNECTED", &disconnected}}))
            values.push_back(static_cast<const ConnectionState*>(c));
    }
};
Table& table() {
    // Built on first use, so the constants below get valid addresses whichever of them is set up
    // first.
    static Table t;
    return t;
}
}  // namespace

const ConnectionState* const ConnectionState::CONNECTING = &table().connecting;
const ConnectionState* const ConnectionState::CONNECTED = &table().connected;
const ConnectionState* const ConnectionState::RECONNECTING = &table().reconnecting;
const ConnectionState* const ConnectionState::DISCONNECTED = &table().disconnected;

const std::vector<const ConnectionState*>& ConnectionState::values() {
    return table().values;
}

QString stateText(const ConnectionState* state) {
    return state ? state->toString() : QString();
}

}  // namespace hub
