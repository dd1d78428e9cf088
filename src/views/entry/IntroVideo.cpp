/*
 * Plays one file and calls _complete at most once per start(), on whichever comes first: the
 * player's end, its error or the time bound. All three go through ended(), where _running lets the
 * first in and turns the rest away. start() arms the bound; disposeVideo() clears the flag and the
 * watch, so a late report has no effect.
 */
#include "views/entry/IntroVideo.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "platform/runtime/Context.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

IntroVideo::IntroVideo(QString path, std::function<void()> complete)
    : VideoView(ConfigManager::SCREEN.width(), ConfigManager::SCREEN.height()),
      _path(std::move(path)),
      _complete(std::move(complete)) {
    open(platform::io::Root::Storage, _path);
    onEnd = [this] { ended({}); };
    onError = [this](const QString& text) { ended(u"ERROR playing "_s + _path + u": "_s + text); };
}

void IntroVideo::start() {
    _running = true;
    _startedAt = platform::Context::current().scheduler().now();
    play();
    armWatch();
}

void IntroVideo::disposeVideo() {
    _running = false;
    _watch.clear();
    dispose();
}

void IntroVideo::ended(const QString& why) {
    if (!_running) return;
    // Cleared before stop() and _complete, so a report made from inside either finds the video
    // already ended.
    _running = false;
    _watch.clear();
    if (!why.isEmpty()) Log::log(why);
    stop();
    if (_complete) _complete();
}

// A player learns the duration only after it has opened the file: while it is
// unknown the bound is looked at again every second.
void IntroVideo::armWatch() {
    _watch.clear();
    auto& scheduler = platform::Context::current().scheduler();
    const platform::Millis length = duration();
    const bool known = length >= platform::Millis(0);
    // Counted from _startedAt and not from this call, so repeated looks do not push the bound out.
    // A 12 s video is given up at 17 s, one whose length stays unknown at 60 s.
    const platform::Millis bound =
        platform::Millis(_startedAt) + (known ? length + END_GRACE : UNKNOWN_LENGTH);
    platform::Millis wait = bound - platform::Millis(scheduler.now());
    if (wait <= platform::Millis(0)) {
        ended(u"video did not report its end: "_s + _path);
        return;
    }
    if (!known) wait = std::min(wait, platform::Millis(1000));
    scheduler.callLater(_watch, wait, [this] {
        if (_running) armWatch();
    });
}

}  // namespace views
