#pragma once

#include "platform/device/video/VideoView.h"
#include "platform/runtime/Scheduler.h"

#include <functional>

namespace views {

// One intro video of the app storage folder: a 1280 x 800 area that plays the
// file silently from its start and calls `complete` at its end. A video that
// fails, or does not report its end within its duration plus END_GRACE
// (UNKNOWN_LENGTH when the duration is unknown), counts as ended, so the
// show never stops on one file.
class IntroVideo : public platform::device::VideoView {
public:
    static constexpr platform::Millis END_GRACE{5000};
    static constexpr platform::Millis UNKNOWN_LENGTH{60000};

    IntroVideo(QString path, std::function<void()> complete);
    QString typeName() const override { return QStringLiteral("IntroVideo"); }

    const QString& path() const { return _path; }
    // Plays from the start.
    void start();
    // Stops for good; no call follows.
    void disposeVideo();

private:
    void ended(const QString& why);
    void armWatch();

    QString _path;
    std::function<void()> _complete;
    double _startedAt = 0;
    bool _running = false;
    // The bound on the video's end, looked at again while its length is unknown.
    platform::Scope _watch;
};

}  // namespace views
