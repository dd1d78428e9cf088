/*
 * Each playback enters itself in its port's _live list and leaves it when destroyed, so the port
 * must outlive its playbacks.
 */
#include "platform/device/sound/FakeSoundPort.h"

#include <algorithm>

namespace platform::device {

FakeSoundPlayback::FakeSoundPlayback(FakeSoundPort& port, QByteArray bytes)
    : _port(port), _bytes(std::move(bytes)) {
    _port._live.push_back(this);
}

FakeSoundPlayback::~FakeSoundPlayback() {
    auto& live = _port._live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void FakeSoundPlayback::finish() {
    if (!_playing) return;
    _playing = false;
    if (onEnd) onEnd();
}

// Unlike finish(), this reports even when nothing is playing, so a test can fail a playback before
// play().
void FakeSoundPlayback::fail(const QString& text) {
    _playing = false;
    if (onError) onError(text);
}

std::unique_ptr<SoundPlayback> FakeSoundPort::open(const QByteArray& bytes) {
    return std::make_unique<FakeSoundPlayback>(*this, bytes);
}

}  // namespace platform::device
