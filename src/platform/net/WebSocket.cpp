/*
 * Gives the abstract port's virtual destructor its body outside the header.
 */
#include "platform/net/WebSocket.h"

namespace platform::net {

WebSocketPort::~WebSocketPort() = default;

}  // namespace platform::net
