/*
 * Lets a test drive video playbacks by hand. Each playback is in its port's _live list from
 * construction to destruction, so the port must outlive it. finish(), fail() and frame() call the
 * owner's callbacks directly, whether or not the playback is playing.
 */
#include "platform/device/video/FakeVideoPort.h"

#include <algorithm>

namespace platform::device {

FakeVideoPlayback::FakeVideoPlayback(FakeVideoPort& port, io::Root root, QString path)
    : _port(port), _root(root), _path(std::move(path)), _duration(port.defaultDuration()) {
    _port._live.push_back(this);
}

FakeVideoPlayback::~FakeVideoPlayback() {
    auto& live = _port._live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeVideoPlayback::play() {
    _playing = true;
    ++_playCount;
}

void FakeVideoPlayback::stop() {
    _playing = false;
}

void FakeVideoPlayback::finish() {
    _playing = false;
    if (onEnd) onEnd();
}

void FakeVideoPlayback::fail(const QString& text) {
    _playing = false;
    if (onError) onError(text);
}

void FakeVideoPlayback::frame(const QImage& image) {
    if (onFrame) onFrame(image);
}

std::unique_ptr<VideoPlayback> FakeVideoPort::open(io::Root root, const QString& path) {
    // Kept after the playback is gone, unlike its entry in _live.
    _opened.append(path);
    return std::make_unique<FakeVideoPlayback>(*this, root, path);
}

// When several live playbacks share a path, the one opened first is returned. The pointer is valid
// just as long as the owner keeps the playback.
FakeVideoPlayback* FakeVideoPort::find(const QString& path) const {
    for (auto* p : _live)
        if (p->path() == path) return p;
    return nullptr;
}

FakeVideoPlayback* FakeVideoPort::playing() const {
    for (auto* p : _live)
        if (p->playing()) return p;
    return nullptr;
}

}  // namespace platform::device
