#include "hub/async/TaskInterop.h"

#include "hub/async/TaskEx.h"
#include "hub/async/Util.h"
#include "hub/async/Value.h"

#include "platform/display/MovieClip.h"
#include "platform/runtime/Context.h"

#include <algorithm>

namespace TaskInterop {

TaskPtr defer(const QVariant& result) {
    return delay(0, result);
}

TaskPtr delay(double delayMilliseconds, const QVariant& result) {
    auto task = TaskSource::create();
    Util::delay(delayMilliseconds, [task, result] { task->trySetResult(result); });
    return task;
}

namespace {
void cancelWith(const TaskSourcePtr& task, const CancelTokenPtr& token) {
    if (!token) return;
    std::weak_ptr<TaskSource> weak = task;
    token->onCancelled([weak] {
        if (auto t = weak.lock()) t->trySetCancelled();
    });
}

// Settles the task with the first matching notice; the listener goes with
// the settlement, whatever settled it (the handle is removed first, so the
// listener's copy of the task lives until the notice has been handled).
TaskPtr listen(platform::EventDispatcher& source, const QString& type,
               std::function<bool(platform::Event&)> condition, bool asFault,
               const CancelTokenPtr& token) {
    // The source's listener holds the task until it settles.
    auto task = TaskSource::create();
    auto handle = source.addEventListener(type, [task, condition, asFault](platform::Event& e) {
        auto t = task;
        if (!t->isRunning()) return;
        if (condition && !condition(e)) return;
        if (asFault)
            t->trySetFault(eventValue(e));
        else
            t->trySetResult(eventValue(e));
    });
    task->await([handle]() mutable { handle.remove(); });
    cancelWith(task, token);
    return task;
}
}  // namespace

TaskPtr listenForEvent(platform::EventDispatcher& source, const QString& type,
                       const CancelTokenPtr& token) {
    return listen(source, type, {}, false, token);
}

TaskPtr listenForErrorEvent(platform::EventDispatcher& source, const QString& type,
                            const CancelTokenPtr& token) {
    return listen(source, type, {}, true, token);
}

TaskPtr listenForEventWhere(platform::EventDispatcher& source, const QString& type,
                            std::function<bool(platform::Event&)> condition,
                            const CancelTokenPtr& token) {
    if (!condition) throw ArgumentError(QStringLiteral("condition == null"));
    return listen(source, type, std::move(condition), false, token);
}

namespace {
// Frame 0 stands for the clip's last frame.
TaskPtr listenForFrame(platform::MovieClip& clip, const QString& type, int frame,
                       const CancelTokenPtr& token) {
    platform::MovieClip* c = &clip;
    return listen(
        clip, type,
        [c, frame](platform::Event&) {
            return c->currentFrame() == (frame > 0 ? frame : c->totalFrames());
        },
        false, token);
}
}  // namespace

TaskPtr listenForEnterFrame(platform::MovieClip& clip, int frame, const CancelTokenPtr& token) {
    return listenForFrame(clip, platform::MovieClip::FRAME_ENTERED, std::max(1, frame), token);
}

TaskPtr listenForExitFrame(platform::MovieClip& clip, int frame, const CancelTokenPtr& token) {
    return listenForFrame(clip, platform::MovieClip::FRAME_LEFT, std::max(1, frame), token);
}

TaskPtr listenForEnterEndFrame(platform::MovieClip& clip, const CancelTokenPtr& token) {
    return listenForFrame(clip, platform::MovieClip::FRAME_ENTERED, 0, token);
}

TaskPtr listenForExitEndFrame(platform::MovieClip& clip, const CancelTokenPtr& token) {
    return listenForFrame(clip, platform::MovieClip::FRAME_LEFT, 0, token);
}

TaskPtr listenForEventOrErrorEvents(platform::EventDispatcher& source, const QString& type,
                                    const QStringList& errorTypes, const CancelTokenPtr& token) {
    auto race = CancelTokenSource::create();
    std::vector<TaskPtr> listeners{listenForEvent(source, type, race)};
    for (const auto& errorType : errorTypes)
        listeners.push_back(listenForErrorEvent(source, errorType, race));
    auto winner = TaskEx::awaitAny(listeners);
    if (token) token->onCancelled([race] { race->cancel(); });
    winner->await([race] { race->cancel(); });
    return winner;
}

TaskPtr loadText(const QString& address, double timeoutMilliseconds,
                 const platform::net::HttpHeaderList& headers, const CancelTokenPtr& token) {
    platform::net::HttpRequest request;
    request.url = address;
    request.idleTimeoutMs = int(timeoutMilliseconds);
    request.headers = headers;
    return loadTextRequest(request, token);
}

namespace {
// The HTTP loader with an error status turned into its I/O error notice.
class TextLoader : public platform::net::HttpLoader {
public:
    static inline const QString SECURITY_ERROR = QStringLiteral("securityError");
    TextLoader() {
        on<platform::net::HttpStatusEvent>(
            HTTP_RESPONSE_STATUS, [this](platform::net::HttpStatusEvent& e) { status = e.status; });
        // Ahead of every other listener of COMPLETE.
        addEventListener(
            COMPLETE,
            [this](platform::Event& e) {
                if (status < 400) return;
                e.stopImmediatePropagation();
                platform::net::HttpErrorEvent error(
                    IO_ERROR, QStringLiteral("HTTP status %1: %2").arg(status).arg(url));
                dispatchEvent(error);
            },
            false, 1000);
    }
    void load(const platform::net::HttpRequest& request) override {
        url = request.url;
        status = 0;
        HttpLoader::load(request);
    }
    int status = 0;
    QString url;
};

// The loads of a run that have not ended (holdLoad).
class RunningLoads : public platform::Single<RunningLoads> {
public:
    static constexpr const char* kSingletonError = "Singleton - use RunningLoads.instance";
    void add(std::shared_ptr<platform::net::HttpLoader> loader) {
        loaders_.push_back(std::move(loader));
    }
    // The loader, no longer held here; none when the run let go of it already.
    std::shared_ptr<platform::net::HttpLoader> release(const platform::net::HttpLoader* loader) {
        auto it = std::find_if(loaders_.begin(), loaders_.end(),
                               [loader](const auto& l) { return l.get() == loader; });
        if (it == loaders_.end()) return nullptr;
        auto held = std::move(*it);
        loaders_.erase(it);
        return held;
    }

private:
    std::vector<std::shared_ptr<platform::net::HttpLoader>> loaders_;
};
}  // namespace

TaskPtr loadTextRequest(const platform::net::HttpRequest& request, const CancelTokenPtr& token) {
    auto loader = std::make_shared<TextLoader>();
    auto race = listenForEventOrErrorEvents(
        *loader, TextLoader::COMPLETE, {TextLoader::IO_ERROR, TextLoader::SECURITY_ERROR}, token);
    if (token) {
        std::weak_ptr<TextLoader> weak = loader;
        token->onCancelled([weak] {
            if (auto l = weak.lock()) l->close();
        });
    }
    holdLoad(loader);
    loader->load(request);
    const TextLoader* raw = loader.get();
    std::weak_ptr<TextLoader> weak = loader;
    race->await([raw] { releaseLoad(raw); });
    return race->continueWith([weak]() {
        auto l = weak.lock();
        return l ? l->data.toString() : QString();
    });
}

void holdLoad(std::shared_ptr<platform::net::HttpLoader> loader) {
    RunningLoads::instance().add(std::move(loader));
}

void releaseLoad(const platform::net::HttpLoader* loader) {
    auto* loads = platform::Context::current().findSingle<RunningLoads>();
    if (auto held = loads ? loads->release(loader) : nullptr) Util::defer([held] {});
}

}  // namespace TaskInterop
