#include "platform/net/FakeHttp.h"

#include "platform/runtime/Context.h"

#include <stdexcept>

namespace platform::net {

namespace {
Scheduler& scheduler() {
    return Context::current().scheduler();
}
}  // namespace

class FakeHttpExchange : public HttpExchange {
public:
    explicit FakeHttpExchange(std::shared_ptr<FakeHttpCall> call) : call_(std::move(call)) {}
    ~FakeHttpExchange() override { close(); }
    void close() override {
        // Closing after the end was given but before it arrived drops it too.
        if (call_->closed_ || (!call_->running_ && call_->undelivered_ == 0)) return;
        call_->closed_ = true;
        call_->end();
    }
    bool running() const override { return call_->running_; }

private:
    std::shared_ptr<FakeHttpCall> call_;
};

void FakeHttpCall::deliver(std::function<void()> fn) {
    auto weak = self_;
    ++undelivered_;
    TaskId id = scheduler().defer([weak, fn = std::move(fn)] {
        auto keep = weak.lock();
        if (!keep || keep->closed_) return;
        --keep->undelivered_;
        fn();
    });
    pending_.push_back(id);
}

void FakeHttpCall::armIdle() {
    if (idleTask_) scheduler().cancel(idleTask_);
    idleTask_ = 0;
    if (request.idleTimeoutMs <= 0) return;
    auto weak = self_;
    idleTask_ = scheduler().callLater(request.idleTimeoutMs, [weak] {
        auto keep = weak.lock();
        if (!keep || !keep->running_) return;
        keep->idleTask_ = 0;
        keep->fail(QStringLiteral("idle time-out"));
    });
}

void FakeHttpCall::end() {
    running_ = false;
    if (idleTask_) scheduler().cancel(idleTask_);
    idleTask_ = 0;
    if (closed_) {
        for (TaskId id : pending_) scheduler().cancel(id);
        pending_.clear();
    }
}

void FakeHttpCall::respondStatus(int status, const HttpHeaderList& headers) {
    if (!running_ || statusSent_) throw std::logic_error("FakeHttpCall: status already given");
    statusSent_ = true;
    armIdle();
    deliver([this, status, headers] {
        auto fn = handlers_.onStatus;
        if (fn) fn(status, headers);
    });
}

void FakeHttpCall::respondBody(const QByteArray& body) {
    if (!running_ || !statusSent_) throw std::logic_error("FakeHttpCall: no status before body");
    end();
    deliver([this, body] {
        auto fn = handlers_.onComplete;
        if (fn) fn(body);
    });
}

void FakeHttpCall::respond(int status, const QByteArray& body, const HttpHeaderList& headers) {
    respondStatus(status, headers);
    respondBody(body);
}

void FakeHttpCall::fail(const QString& error) {
    if (!running_) throw std::logic_error("FakeHttpCall: not running");
    end();
    deliver([this, error] {
        auto fn = handlers_.onFailure;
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
    call->handlers_ = std::move(handlers);
    call->self_ = call;
    calls_.push_back(call);
    call->armIdle();
    return std::make_unique<FakeHttpExchange>(call);
}

FakeHttpCall& FakeHttpPort::last() const {
    if (calls_.empty()) throw std::logic_error("FakeHttpPort: no request yet");
    return *calls_.back();
}

std::vector<FakeHttpCall*> FakeHttpPort::running() const {
    std::vector<FakeHttpCall*> out;
    for (const auto& c : calls_)
        if (c->running()) out.push_back(c.get());
    return out;
}

}  // namespace platform::net
