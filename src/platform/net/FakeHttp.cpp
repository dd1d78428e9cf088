/*
 * Plays the transport's part for HTTP requests in memory. Starting a request stores a call shared
 * by the port and the returned exchange, and answers given on that call are deferred through the
 * current Context's scheduler before they reach the handlers. A body needs a status first; a body
 * or a failure ends the call, after which further answers throw std::logic_error.
 */
#include "platform/net/FakeHttp.h"

#include "platform/runtime/Context.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace platform::net {

namespace {
Scheduler& scheduler() {
    return Context::current().scheduler();
}
}  // namespace

class FakeHttpExchange : public HttpExchange {
public:
    explicit FakeHttpExchange(std::shared_ptr<FakeHttpCall> call) : _call(std::move(call)) {}
    ~FakeHttpExchange() override { close(); }
    void close() override {
        // Closing after the end was given but before it arrived drops it too.
        if (_call->_closed || (!_call->_running && _call->_undelivered == 0)) return;
        _call->_closed = true;
        _call->end();
    }
    bool running() const override { return _call->_running; }

private:
    std::shared_ptr<FakeHttpCall> _call;
};

// The task holds a weak reference and locks it for its whole run, so the raw `this` inside fn
// stays valid even if a handler clears the port's list and drops the exchange. The count lets
// close() still act between the end of the call and its last delivery.
void FakeHttpCall::deliver(std::function<void()> fn) {
    auto weak = _self;
    ++_undelivered;
    TaskId id = scheduler().defer([weak, fn = std::move(fn)] {
        auto keep = weak.lock();
        if (!keep || keep->_closed) return;
        // Lowered before fn runs, so a close() made inside the final handler finds 0 and does not
        // mark the call as closed.
        --keep->_undelivered;
        fn();
    });
    _pending.push_back(id);
}

void FakeHttpCall::armIdle() {
    if (_idleTask) scheduler().cancel(_idleTask);
    _idleTask = 0;
    if (request.idleTimeout <= Millis(0)) return;
    auto weak = _self;
    _idleTask = scheduler().callLater(request.idleTimeout, [weak] {
        auto keep = weak.lock();
        if (!keep || !keep->_running) return;
        // This task is already running, so its id is forgotten before fail() reaches end(), which
        // would cancel it.
        keep->_idleTask = 0;
        keep->fail(u"idle time-out"_s);
    });
}

void FakeHttpCall::end() {
    _running = false;
    if (_idleTask) scheduler().cancel(_idleTask);
    _idleTask = 0;
    if (_closed) {
        for (TaskId id : _pending) scheduler().cancel(id);
        _pending.clear();
    }
}

void FakeHttpCall::respondStatus(int status, const HttpHeaderList& headers) {
    if (!_running || _statusSent) throw std::logic_error("FakeHttpCall: status already given");
    _statusSent = true;
    // The status restarts the idle limit: with a limit of 100 ms and a status at 80 ms, the
    // failure falls due at 180 ms.
    armIdle();
    deliver([this, status, headers] {
        auto fn = _handlers.onStatus;
        if (fn) fn(status, headers);
    });
}

void FakeHttpCall::respondBody(const QByteArray& body) {
    if (!_running || !_statusSent) throw std::logic_error("FakeHttpCall: no status before body");
    end();
    deliver([this, body] {
        auto fn = _handlers.onComplete;
        if (fn) fn(body);
    });
}

void FakeHttpCall::respond(int status, const QByteArray& body, const HttpHeaderList& headers) {
    respondStatus(status, headers);
    respondBody(body);
}

void FakeHttpCall::fail(const QString& error) {
    if (!_running) throw std::logic_error("FakeHttpCall: not running");
    end();
    deliver([this, error] {
        auto fn = _handlers.onFailure;
        if (fn) fn(error);
    });
}

QStringList FakeHttpCall::headerLines() const {
    QStringList lines;
    for (const auto& h : uniqueHeaders(request.headers)) lines << h.first + ": " + h.second;
    return lines;
}

std::unique_ptr<HttpExchange> FakeHttpPort::start(const HttpRequest& request,
                                                  HttpHandlers handlers) {
    auto call = std::make_shared<FakeHttpCall>();
    call->request = request;
    call->_handlers = std::move(handlers);
    // Must be set before armIdle(), whose task captures it; from an empty reference the time-out
    // would do nothing.
    call->_self = call;
    _calls.push_back(call);
    call->armIdle();
    return std::make_unique<FakeHttpExchange>(call);
}

FakeHttpCall& FakeHttpPort::last() const {
    if (_calls.empty()) throw std::logic_error("FakeHttpPort: no request yet");
    return *_calls.back();
}

std::vector<FakeHttpCall*> FakeHttpPort::running() const {
    std::vector<FakeHttpCall*> out;
    for (const auto& c : _calls)
        if (c->running()) out.push_back(c.get());
    return out;
}

}  // namespace platform::net
