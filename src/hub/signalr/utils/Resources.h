/*
 * Fixed message texts for wrong use of the client and for invocations cut short by a reconnect or
 * a closed connection. As inline static members they exist once in the program, however many files
 * include the header.
 */
#pragma once

#include <QString>

namespace hub {

// Texts of the hub client.
struct Resources {
    static inline const QString error_UrlCantContainQueryStringDirectly = QStringLiteral(
        "Url cannot contain query string directly. Pass query string values in using available "
        "overload.");
    static inline const QString error_ProxiesCannotBeAddedConnectionStarted =
        QStringLiteral("A HubProxy cannot be added after the connection has been started.");
    static inline const QString message_Reconnecting =
        QStringLiteral("Connection started reconnecting before invocation result was received.");
    static inline const QString message_ConnectionClosed =
        QStringLiteral("Connection was disconnected before invocation result was received.");
};

}  // namespace hub
