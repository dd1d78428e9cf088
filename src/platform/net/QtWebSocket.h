#pragma once

#include "platform/net/WebSocket.h"

namespace platform::net {

// Sockets over QWebSocket. The trusted CAs are the system's plus those of the
// PEM bundle named by the Context setting "caBundle" (installed as for HTTP);
// verification of the certificate and the host name is never switched off.
class QtWebSocketPort : public WebSocketPort {
public:
    WebSocketPtr create(const QUrl& address, const QString& origin, Millis timeout) override;
};

}  // namespace platform::net
