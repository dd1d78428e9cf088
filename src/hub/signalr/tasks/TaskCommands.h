#pragma once

#include "hub/async/CancelToken.h"
#include "hub/async/ITask.h"

#include "platform/net/HttpExchange.h"
#include "platform/net/WebSocket.h"

namespace hub {

// The hub client's task commands.
namespace TaskCommands {
// A new task that never settles.
TaskPtr empty();
// Completes when the socket opened; faults with the text of a failure notice.
TaskPtr connectWebSocket(const platform::net::WebSocketPtr& socket);
// Completes when the socket closed after waiting for the server's reply; a
// socket that is not open counts as closed at once.
TaskPtr closeWebSocket(const platform::net::WebSocketPtr& socket);
// Sends one text message after checking that it is JSON; the task never settles.
TaskPtr sendDataToWebSocket(const platform::net::WebSocketPtr& socket, const QString& text);
// POSTs the form data and completes with the answer text; a failed transfer
// leaves the task running.
TaskPtr postDataToUrl(const QString& address, const QByteArray& formData, const QString& version,
                      const platform::net::HttpHeaderList& headers,
                      const CancelTokenPtr& token = nullptr);
// "SignalR.Client.Quarn/<version> (<operating system>)".
QString userAgent(const QString& version);
}  // namespace TaskCommands

}  // namespace hub
