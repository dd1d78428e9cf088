/*
 * Stands in for video output in tests: the test finds a playback through the port and drives its
 * callbacks by hand. Playbacks hold a reference to the port and remove themselves from its live
 * list, so the port must outlive them.
 */
#include "platform/device/FakeVideo.h"

#include <algorithm>

namespace platform::device {

// Takes the default duration once, at opening; changing the port's default later affects new
// playbacks only.
FakeVideoPlayback::FakeVideoPlayback(FakeVideoPort& port, io::Root root, QString path)
    : port_(port), root_(root), path_(std::move(path)), duration_(port.defaultDuration()) {
    port_.live_.push_back(this);
}

FakeVideoPlayback::~FakeVideoPlayback() {
    auto& live = port_.live_;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeVideoPlayback::play() {
    playing_ = true;
    ++playCount_;
}

void FakeVideoPlayback::stop() {
    playing_ = false;
}

// Reports the end even if play() was never called. A callback that is not set is skipped.
void FakeVideoPlayback::finish() {
    playing_ = false;
    if (onEnd) onEnd();
}

void FakeVideoPlayback::fail(const QString& text) {
    playing_ = false;
    if (onError) onError(text);
}

void FakeVideoPlayback::frame(const QImage& image) {
    if (onFrame) onFrame(image);
}

std::unique_ptr<VideoPlayback> FakeVideoPort::open(io::Root root, const QString& path) {
    opened_.append(path);
    return std::make_unique<FakeVideoPlayback>(*this, root, path);
}

// With several live playbacks of one path, the one opened first is found.
FakeVideoPlayback* FakeVideoPort::find(const QString& path) const {
    for (auto* p : live_)
        if (p->path() == path) return p;
    return nullptr;
}

FakeVideoPlayback* FakeVideoPort::playing() const {
    for (auto* p : live_)
        if (p->playing()) return p;
    return nullptr;
}

}  // namespace platform::device
