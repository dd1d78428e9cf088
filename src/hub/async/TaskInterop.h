#pragma once

#include "hub/async/CancelToken.h"
#include "hub/async/TaskSource.h"

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpLoader.h"

#include <QStringList>

#include <functional>

namespace platform {
class MovieClip;
namespace device {
class Sound;
}
}  // namespace platform

namespace hub {

// Adapters that turn notices, timers and requests into tasks. Adapters that
// listen stop listening as soon as their task settles; a given token cancels
// the task (and closes a running request).
namespace TaskInterop {
TaskPtr defer(const QVariant& result = {});
TaskPtr delay(platform::Millis delayMilliseconds, const QVariant& result = {});

// The notice becomes the result (a copy of it, see eventValue).
TaskPtr listenForEvent(platform::EventDispatcher& source, const QString& type,
                       const CancelTokenPtr& token = nullptr);
// The notice becomes the fault.
TaskPtr listenForErrorEvent(platform::EventDispatcher& source, const QString& type,
                            const CancelTokenPtr& token = nullptr);
TaskPtr listenForEventWhere(platform::EventDispatcher& source, const QString& type,
                            std::function<bool(platform::Event&)> condition,
                            const CancelTokenPtr& token = nullptr);
// Completes with the first notice of type or faults with the first of the
// error types, whichever comes first; the losers stop listening.
TaskPtr listenForEventOrErrorEvents(platform::EventDispatcher& source, const QString& type,
                                    const QStringList& errorTypes,
                                    const CancelTokenPtr& token = nullptr);

// The first frame-entered (frame-left) notice of the clip at which it shows
// the frame; the End forms wait for its last frame.
TaskPtr listenForEnterFrame(platform::MovieClip& clip, int frame,
                            const CancelTokenPtr& token = nullptr);
TaskPtr listenForExitFrame(platform::MovieClip& clip, int frame,
                           const CancelTokenPtr& token = nullptr);
TaskPtr listenForEnterEndFrame(platform::MovieClip& clip, const CancelTokenPtr& token = nullptr);
TaskPtr listenForExitEndFrame(platform::MovieClip& clip, const CancelTokenPtr& token = nullptr);

// Requests the address as text; completes with the response text and faults
// with the loader's error notice (an HttpErrorEvent), also for an answer with
// an error status (400 or more).
TaskPtr loadText(const QString& address, platform::Millis timeoutMilliseconds = {},
                 const platform::net::HttpHeaderList& headers = {},
                 const CancelTokenPtr& token = nullptr);
// The same for a request given whole (method, body, user agent).
TaskPtr loadTextRequest(const platform::net::HttpRequest& request,
                        const CancelTokenPtr& token = nullptr);

// Loads a picture from an address or from bytes; completes with the content
// loader (a std::shared_ptr<platform::device::ContentLoader>) once its content
// is decoded; faults with its I/O or security error notice.
TaskPtr load(const QString& address, const CancelTokenPtr& token = nullptr);
TaskPtr loadFromBytes(const QByteArray& bytes, const CancelTokenPtr& token = nullptr);

// Plays the sound; completes with the sound-complete notice. A cancelled token
// stops the playing.
TaskPtr playSound(platform::device::Sound& sound, const CancelTokenPtr& token = nullptr);
// Loads a sound; completes with it (a std::shared_ptr<platform::device::Sound>);
// faults with the I/O error notice.
TaskPtr loadSound(const QString& address, const CancelTokenPtr& token = nullptr);

// A running load is held by its run rather than by the chain that waits on
// it: the loader's listeners hold that chain, so a chain holding its loader
// would keep both alive for good when the load never ends. `holdLoad` until
// `releaseLoad`, which keeps it one turn longer so that it is not destroyed
// inside its own notice.
void holdLoad(std::shared_ptr<platform::EventDispatcher> loader);
void releaseLoad(const platform::EventDispatcher* loader);
}  // namespace TaskInterop

}  // namespace hub
