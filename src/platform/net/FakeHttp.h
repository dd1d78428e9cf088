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

    bool running() const { return running_; }
    bool closed() const { return closed_; }
    // Only the request's own headers, in the order they go out.
    QStringList headerLines() const;

private:
    friend class FakeHttpPort;
    friend class FakeHttpExchange;
    void deliver(std::function<void()> fn);
    void armIdle();
    void end();

    HttpHandlers handlers_;
    bool running_ = true;
    bool closed_ = false;
    bool statusSent_ = false;
    TaskId idleTask_ = 0;
    int undelivered_ = 0;
    std::vector<TaskId> pending_;
    std::weak_ptr<FakeHttpCall> self_;
};

// The HTTP port of unit tests: records every request, answers none by itself.
class FakeHttpPort : public HttpPort {
public:
    using HttpPort::start;
    std::unique_ptr<HttpExchange> start(const HttpRequest& request, HttpHandlers handlers) override;

    const std::vector<std::shared_ptr<FakeHttpCall>>& calls() const { return calls_; }
    std::size_t count() const { return calls_.size(); }
    FakeHttpCall& last() const;
    FakeHttpCall& at(std::size_t i) const { return *calls_.at(i); }
    // The calls still waiting for an answer, oldest first.
    std::vector<FakeHttpCall*> running() const;
    void clear() { calls_.clear(); }

private:
    std::vector<std::shared_ptr<FakeHttpCall>> calls_;
};

}  // namespace platform::net
