/*
 * Plays one intro video and makes sure its owner hears of an end even when the player reports
 * none. The player's end, its error and the overdue watch all lead to ended(), which acts only
 * while running_ is set. start() sets that flag and arms the watch; disposeVideo() clears both
 * without calling complete_.
 */
#include "views/intro/IntroVideo.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "platform/runtime/Context.h"

#include <algorithm>

IntroVideo::IntroVideo(QString path, std::function<void()> complete)
    : VideoView(ConfigManager::SCREEN.width(), ConfigManager::SCREEN.height()),
      path_(std::move(path)),
      complete_(std::move(complete)) {
    open(platform::io::Root::Storage, path_);
    // An empty reason marks the normal end, which ended() does not log.
    onEnd = [this] { ended({}); };
    onError = [this](const QString& text) {
        ended(QStringLiteral("ERROR playing ") + path_ + QStringLiteral(": ") + text);
    };
}

void IntroVideo::start() {
    running_ = true;
    startedAt_ = platform::Context::current().scheduler().now();
    play();
    armWatch();
}

void IntroVideo::disposeVideo() {
    running_ = false;
    _watch.clear();
    dispose();
}

void IntroVideo::ended(const QString& why) {
    if (!running_) return;
    running_ = false;
    _watch.clear();
    if (!why.isEmpty()) Log::log(why);
    stop();
    // The call comes last, when the flag, the watch and the player are already settled.
    if (complete_) complete_();
}

// A player learns the duration only after it has opened the file: while it is
// unknown the bound is looked at again every second.
void IntroVideo::armWatch() {
    _watch.clear();
    auto& scheduler = platform::Context::current().scheduler();
    const double duration = durationMs();
    const double bound = startedAt_ + (duration >= 0 ? duration + END_GRACE_MS : UNKNOWN_LENGTH_MS);
    double wait = bound - scheduler.now();
    if (wait <= 0) {
        ended(QStringLiteral("video did not report its end: ") + path_);
        return;
    }
    // A negative duration means not known yet. With 3500 ms left the next look then comes after
    // 1000 ms, with 400 ms left after 400; once the duration is known, a single wait covers the
    // rest.
    if (duration < 0) wait = std::min(wait, 1000.0);
    scheduler.callLater(_watch, platform::Millis(wait), [this] {
        if (running_) armWatch();
    });
}
