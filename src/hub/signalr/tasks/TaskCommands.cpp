/*
 * Turns socket and HTTP operations into tasks a caller can await or continue. The connect, close
 * and POST commands register their listeners before they trigger the operation, so a notice
 * dispatched inside the call itself is still caught. A send and a failed POST leave their tasks
 * pending, so work placed behind them may never run.
 */
#include "hub/signalr/tasks/TaskCommands.h"

#include "hub/async/EmptyTask.h"
#include "hub/async/TaskEx.h"
#include "hub/async/TaskInterop.h"
#include "hub/async/TaskSource.h"
#include "hub/async/Util.h"
#include "hub/async/Value.h"

#include "platform/net/HttpLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSysInfo>

using namespace Qt::StringLiterals;

namespace hub {

namespace TaskCommands {

using platform::net::WebSocket;
using platform::net::WebSocketEvent;

TaskPtr empty() {
    return std::make_shared<EmptyTask>();
}

TaskPtr connectWebSocket(const platform::net::WebSocketPtr& socket) {
    auto task = TaskSource::create();
    auto race = TaskInterop::listenForEventOrErrorEvents(
        *socket, WebSocket::OPENED, {WebSocket::CONNECTION_FAILED, WebSocket::IO_ERROR});
    // The continuation is stored in the race task, so capturing a shared pointer to that task
    // would make it own itself. The bare pointer is used only inside that continuation.
    ITask* raw = race.get();
    race->await([raw, task] {
        if (raw->isCompleted()) {
            task->trySetResult();
            return;
        }
        // A fault that is not a WebSocketEvent has no text of its own and is reported through
        // valueText instead.
        auto notice = std::dynamic_pointer_cast<WebSocketEvent>(asEvent(raw->fault()));
        task->trySetFault(notice ? notice->text : valueText(raw->fault()));
    });
    socket->connect();
    return task;
}

TaskPtr closeWebSocket(const platform::net::WebSocketPtr& socket) {
    if (!socket->isOpen()) return TaskEx::wrap({});
    auto closed = TaskInterop::listenForEvent(*socket, WebSocket::CLOSED);
    socket->close(true);
    return closed;
}

TaskPtr sendDataToWebSocket(const platform::net::WebSocketPtr& socket, const QString& text) {
    // The reader takes only objects and lists at the top, so the text is
    // read as the one element of a list: any single JSON value passes.
    QJsonParseError error;
    const QJsonDocument listed = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError)
        throw Error(u"SyntaxError: "_s + error.errorString());
    // The text {"a":1} becomes a list of one and passes; 1,2 becomes a list of two and empty text
    // a list of none, so both throw. The throw reaches the caller directly, not through the task.
    if (listed.array().size() != 1) throw Error(u"SyntaxError: not one JSON value"_s);
    socket->sendText(text);
    return empty();
}

QString userAgent(const QString& version) {
    return u"SignalR.Client.Quarn/%1 (%2)"_s.arg(version, QSysInfo::prettyProductName());
}

TaskPtr postDataToUrl(const QString& address, const QByteArray& formData, const QString& version,
                      const platform::net::HttpHeaderList& headers, const CancelTokenPtr& token) {
    platform::net::HttpRequest request;
    request.method = u"POST"_s;
    request.url = address;
    request.body = formData;
    request.userAgent = userAgent(version);
    request.headers = headers;
    auto loader = std::make_shared<platform::net::HttpLoader>();
    auto answer = TaskInterop::listenForEvent(*loader, platform::net::HttpLoader::COMPLETE, token);
    const platform::net::HttpLoader* raw = loader.get();
    std::weak_ptr<platform::net::HttpLoader> weak = loader;
    if (token) {
        // Closing comes before the release, because the hold may be the last strong reference to
        // the loader. The bare pointer serves as the key for the release.
        token->onCancelled([weak, raw] {
            if (auto l = weak.lock()) l->close();
            TaskInterop::releaseLoad(raw);
        });
    }
    // Held until the answer or the failure; a failure leaves the task waiting.
    TaskInterop::holdLoad(loader);
    TaskInterop::listenForEventOrErrorEvents(*loader, platform::net::HttpLoader::COMPLETE,
                                             {platform::net::HttpLoader::IO_ERROR})
        ->await([raw] { TaskInterop::releaseLoad(raw); });
    loader->load(request);
    // The weak pointer keeps the answer task from extending the loader's life; if the loader is
    // already gone, the result is an empty text.
    return answer->continueWith([weak]() {
        auto l = weak.lock();
        return l ? l->data.toString() : QString();
    });
}

}  // namespace TaskCommands

}  // namespace hub
