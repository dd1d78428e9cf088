/*
 * Turns events, timers and loads into tasks by settling a TaskSource from a callback. The event
 * adapters share listen, which ties the listener's life to its task; listenForEventOrErrorEvents
 * races several such listeners and cancels the losers through a token of its own. The loads go
 * through raceLoad, which arms that race, parks the loader in RunningLoads, starts the transfer
 * and maps the winning notice to a result. Cancelling settles a task as a fault, so it takes the
 * same clean-up path as success and error.
 */
#include "hub/async/TaskInterop.h"

#include "hub/async/TaskEx.h"
#include "hub/async/Util.h"
#include "hub/async/Value.h"

#include "platform/device/sound/Sound.h"
#include "platform/display/MovieClip.h"
#include "platform/picture/ContentLoader.h"
#include "platform/runtime/Context.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hub {

namespace TaskInterop {

TaskPtr defer(const QVariant& result) {
    return delay(platform::Millis(0), result);
}

TaskPtr delay(platform::Millis delayMilliseconds, const QVariant& result) {
    auto task = TaskSource::create();
    // The pending callback owns the task, so the delay still runs to its end if the caller drops
    // the returned pointer.
    Util::delay(delayMilliseconds, [task, result] { task->trySetResult(result); });
    return task;
}

namespace {
void cancelWith(const TaskSourcePtr& task, const CancelTokenPtr& token) {
    if (!token) return;
    // Held weakly, so a long-lived token does not keep finished tasks alive.
    std::weak_ptr<TaskSource> weak = task;
    token->onCancelled([weak] {
        if (auto t = weak.lock()) t->trySetCancelled();
    });
}

// Settles the task with the first matching notice. The listener's scope is
// the waiting task's: it ends with the settlement, whatever settled it (the
// listener's copy of the task lives until the notice has been handled).
TaskPtr listen(platform::EventDispatcher& source, const QString& type,
               std::function<bool(platform::Event&)> condition, bool asFault,
               const CancelTokenPtr& token) {
    // The source's listener holds the task until it settles.
    auto task = TaskSource::create();
    auto waiting = std::make_shared<platform::Scope>();
    source.addEventListener(*waiting, type, [task, condition, asFault](platform::Event& e) {
        // Settling runs the clear below, which can destroy this closure and its captured task
        // while the call is still inside it; the local copy outlasts that.
        auto t = task;
        if (!t->isRunning()) return;
        if (condition && !condition(e)) return;
        if (asFault)
            t->trySetFault(eventValue(e));
        else
            t->trySetResult(eventValue(e));
    });
    // Runs inside the settling call, for a match and for a cancellation alike. Attaching it also
    // marks the task as awaited, so a cancelled listener causes no debug line about an unhandled
    // fault.
    task->await([waiting] { waiting->clear(); });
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
    if (!condition) throw ArgumentError(u"condition == null"_s);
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
            // The frame count is read at each notice, not when listening starts. For a clip of 24
            // frames, frame 5 matches at 5 and frame 0 matches at 24.
            return c->currentFrame() == (frame > 0 ? frame : c->totalFrames());
        },
        false, token);
}
}  // namespace

TaskPtr listenForEnterFrame(platform::MovieClip& clip, int frame, const CancelTokenPtr& token) {
    // Raised to at least 1, because 0 would select the last frame in listenForFrame: a caller's 0
    // or -3 waits for frame 1.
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
    // A separate source, so that ending the race cancels just these listeners and leaves the
    // caller's token alone.
    auto race = CancelTokenSource::create();
    std::vector<TaskPtr> listeners{listenForEvent(source, type, race)};
    for (const auto& errorType : errorTypes)
        listeners.push_back(listenForErrorEvent(source, errorType, race));
    auto winner = TaskEx::awaitAny(listeners);
    // The caller's cancellation reaches the winner by way of the listeners: the first one
    // cancelled faults, and awaitAny copies that fault, so the winner counts as cancelled too.
    if (token) token->onCancelled([race] { race->cancel(); });
    // Each loser settles as cancelled and thereby clears its own scope. Its continuation in
    // awaitAny then finds the winner already settled and does nothing.
    winner->await([race] { race->cancel(); });
    return winner;
}

TaskPtr loadText(const QString& address, platform::Millis timeoutMilliseconds,
                 const platform::net::HttpHeaderList& headers, const CancelTokenPtr& token) {
    platform::net::HttpRequest request;
    request.url = address;
    request.idleTimeout = timeoutMilliseconds;
    request.headers = headers;
    return loadTextRequest(request, token);
}

namespace {
// The HTTP loader with an error status turned into its I/O error notice.
class TextLoader : public platform::net::HttpLoader {
public:
    static inline const QString SECURITY_ERROR = u"securityError"_s;
    TextLoader() {
        on<platform::net::HttpStatusEvent>(
            _scope, HTTP_RESPONSE_STATUS,
            [this](platform::net::HttpStatusEvent& e) { status = e.status; });
        // Ahead of every other listener of COMPLETE.
        addEventListener(
            _scope, COMPLETE,
            [this](platform::Event& e) {
                // A status of 404 stops COMPLETE here and sends IO_ERROR instead, so the race
                // faults; 399 passes through. The high priority matters: a race listener that saw
                // COMPLETE first would settle the task as a success.
                if (status < 400) return;
                e.stopImmediatePropagation();
                platform::net::HttpErrorEvent error(IO_ERROR,
                                                    u"HTTP status %1: %2"_s.arg(status).arg(url));
                dispatchEvent(error);
            },
            false, 1000);
    }
    void load(const platform::net::HttpRequest& request) override {
        url = request.url;
        // Reset before each transfer, or an error status from an earlier load would spoil the next
        // one. A load that reports no status stays at 0 and counts as a success.
        status = 0;
        HttpLoader::load(request);
    }
    int status = 0;
    QString url;

private:
    platform::Scope _scope;
};

// The loads of a run that have not ended (holdLoad).
class RunningLoads : public platform::Single<RunningLoads> {
public:
    static constexpr const char* kSingletonError = "Singleton - use RunningLoads.instance";
    void add(std::shared_ptr<platform::EventDispatcher> loader) {
        // Duplicates are not merged: a loader added twice needs two releases.
        _loaders.push_back(std::move(loader));
    }
    // The loader, no longer held here; none when the run let go of it already.
    std::shared_ptr<platform::EventDispatcher> release(const platform::EventDispatcher* loader) {
        auto it = std::find_if(_loaders.begin(), _loaders.end(),
                               [loader](const auto& l) { return l.get() == loader; });
        if (it == _loaders.end()) return nullptr;
        // Moved out before the erase, so that erasing does not destroy the loader and the caller
        // decides when it goes.
        auto held = std::move(*it);
        _loaders.erase(it);
        return held;
    }

private:
    std::vector<std::shared_ptr<platform::EventDispatcher>> _loaders;
};

// Arms the race on the loader before `start` begins its transfer, holds the
// loader through the run while it goes, and turns the winner into `result`.
// A cancelled token closes the loader.
template <class Loader, class Start, class Result>
TaskPtr raceLoad(const std::shared_ptr<Loader>& loader, const QStringList& errorTypes,
                 const CancelTokenPtr& token, Start start, Result result) {
    auto race = listenForEventOrErrorEvents(*loader, Loader::COMPLETE, errorTypes, token);
    if (token) {
        std::weak_ptr<Loader> weak = loader;
        token->onCancelled([weak] {
            if (auto l = weak.lock()) l->close();
        });
    }
    // Held before the start, because a transfer that ends within start has settled the race by
    // then, and the await below releases the loader at once.
    holdLoad(loader);
    start(*loader);
    // Used only as a key to find the entry in RunningLoads, never to reach the loader.
    const platform::EventDispatcher* raw = loader.get();
    std::weak_ptr<Loader> weak = loader;
    race->await([raw] { releaseLoad(raw); });
    // Attached after the release, so it runs second. The loader can still be locked then, because
    // releaseLoad hands it to a deferred call. If the run had let go of it earlier, result gets
    // null and must cope with that. A fault skips result and passes on.
    return race->continueWith([weak, result]() { return result(weak.lock()); });
}
}  // namespace

TaskPtr loadTextRequest(const platform::net::HttpRequest& request, const CancelTokenPtr& token) {
    return raceLoad(
        std::make_shared<TextLoader>(), {TextLoader::IO_ERROR, TextLoader::SECURITY_ERROR}, token,
        [&request](TextLoader& l) { l.load(request); },
        [](const std::shared_ptr<TextLoader>& l) { return l ? l->data.toString() : QString(); });
}

namespace {
using platform::device::ContentLoader;
using platform::device::Sound;

TaskPtr loadContent(const CancelTokenPtr& token, std::function<void(ContentLoader&)> start) {
    return raceLoad(std::make_shared<ContentLoader>(),
                    {ContentLoader::IO_ERROR, ContentLoader::SECURITY_ERROR}, token, start,
                    [](const std::shared_ptr<ContentLoader>& l) { return QVariant::fromValue(l); });
}
}  // namespace

TaskPtr load(const QString& address, const CancelTokenPtr& token) {
    return loadContent(token, [address](ContentLoader& l) { l.load(address); });
}

TaskPtr loadFromBytes(const QByteArray& bytes, const CancelTokenPtr& token) {
    return loadContent(token, [bytes](ContentLoader& l) { l.loadBytes(bytes); });
}

TaskPtr loadSound(const QString& address, const CancelTokenPtr& token) {
    return raceLoad(
        std::make_shared<Sound>(), {Sound::IO_ERROR}, token,
        [&address](Sound& s) { s.load(address); },
        [](const std::shared_ptr<Sound>& s) { return QVariant::fromValue(s); });
}

TaskPtr playSound(Sound& sound, const CancelTokenPtr& token) {
    std::shared_ptr<platform::device::SoundChannel> channel = sound.play();
    auto played = listenForEvent(*channel, platform::device::SoundChannel::SOUND_COMPLETE, token);
    // The channel lives until the playing ends, however it ends, and one turn
    // longer, so that it does not go inside its own notice.
    played->await([channel] {
        channel->stop();
        Util::defer([channel] {});
    });
    return played;
}

void holdLoad(std::shared_ptr<platform::EventDispatcher> loader) {
    RunningLoads::instance().add(std::move(loader));
}

void releaseLoad(const platform::EventDispatcher* loader) {
    // Looks the registry up without relying on its presence, since a release may come when the
    // context has none. The empty deferred closure exists just to own the loader until it has run.
    auto* loads = platform::Context::current().findSingle<RunningLoads>();
    if (auto held = loads ? loads->release(loader) : nullptr) Util::defer([held] {});
}

}  // namespace TaskInterop

}  // namespace hub
