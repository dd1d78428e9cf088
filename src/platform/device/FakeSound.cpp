/*
 * Stands in for sound output in tests. Playbacks enter and leave the port's live list by
 * themselves, so the port must outlive them.
 */
#include "platform/device/FakeSound.h"

#include <algorithm>

namespace platform::device {

FakeSoundPlayback::FakeSoundPlayback(FakeSoundPort& port, QByteArray bytes)
    : port_(port), bytes_(std::move(bytes)) {
    port_.live_.push_back(this);
}

FakeSoundPlayback::~FakeSoundPlayback() {
    auto& live = port_.live_;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Does nothing unless playing, whereas fail() reports in any state. The flag falls before onEnd,
// so a handler may call play() again.
void FakeSoundPlayback::finish() {
    if (!playing_) return;
    playing_ = false;
    if (onEnd) onEnd();
}

void FakeSoundPlayback::fail(const QString& text) {
    playing_ = false;
    if (onError) onError(text);
}

std::unique_ptr<SoundPlayback> FakeSoundPort::open(const QByteArray& bytes) {
    return std::make_unique<FakeSoundPlayback>(*this, bytes);
}

}  // namespace platform::device
