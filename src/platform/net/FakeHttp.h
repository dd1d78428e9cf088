#pragma once

#include "platform/net/HttpExchange.h"
#include "platform/runtime/Scheduler.h"

#include <memory>
#include <vector>

namespace platform::net {

// One request seen by the fake port, and the test's handle to answer it.
// Answers are delivered through the Scheduler like real ones, so a test
// advances time (advance(0) will do) before it looks at their effect. The
// request's idle time-out runs on the scheduler's clock: an unanswered
// request fails after it, as on the wire.
class FakeHttpCall {
public:
    HttpRequest request;

    // Status and headers, then the body.
    void respond(int status, const QByteArray& body = {}, const HttpHeaderList& headers = {});
    // Only the status notice; the body follows with respondBody().
    void respondStatus(int status, const HttpHeaderList& headers = {});
    void respondBody(const QByteArray& body);
    void fail(const QString& error = QStringLiteral("connection refused"));

    bool running() const { return _running; }
    bool closed() const { return _closed; }
    // Only the request's own headers, in the order they go out.
    QStringList headerLines() const;

private:
    friend class FakeHttpPort;
    friend class FakeHttpExchange;
    void deliver(std::function<void()> fn);
    void armIdle();
    void end();

    HttpHandlers _handlers;
    bool _running = true;
    bool _closed = false;
    bool _statusSent = false;
    TaskId _idleTask = 0;
    int _undelivered = 0;
    std::vector<TaskId> _pending;
    std::weak_ptr<FakeHttpCall> _self;
};

// The HTTP port of unit tests: records every request, answers none by itself.
class FakeHttpPort : public HttpPort {
public:
    using HttpPort::start;
    std::unique_ptr<HttpExchange> start(const HttpRequest& request, HttpHandlers handlers) override;

    const std::vector<std::shared_ptr<FakeHttpCall>>& calls() const { return _calls; }
    std::size_t count() const { return _calls.size(); }
    FakeHttpCall& last() const;
    FakeHttpCall& at(std::size_t i) const { return *_calls.at(i); }
    // The calls still waiting for an answer, oldest first.
    std::vector<FakeHttpCall*> running() const;
    void clear() { _calls.clear(); }

private:
    std::vector<std::shared_ptr<FakeHttpCall>> _calls;
};

}  // namespace platform::net
