#pragma once

#include "hub/signalr/utils/AbstractEnumerable.h"

#include <vector>

namespace hub {

// The states of a hub connection; compared as the constants themselves.
class ConnectionState : public AbstractEnumerable {
public:
    static const ConnectionState* const CONNECTING;
    static const ConnectionState* const CONNECTED;
    static const ConnectionState* const RECONNECTING;
    static const ConnectionState* const DISCONNECTED;

    // Ordered by ordinal: CONNECTED, CONNECTING, DISCONNECTED, RECONNECTING.
    static const std::vector<const ConnectionState*>& values();
};

// The text of a state, "" for none.
QString stateText(const ConnectionState* state);

}  // namespace hub
