#pragma once

#include "platform/device/SoundPort.h"

#include <vector>

namespace platform::device {

class FakeSoundPort;

// A playback for tests: it plays nothing; the test ends or fails it.
class FakeSoundPlayback : public SoundPlayback {
public:
    FakeSoundPlayback(FakeSoundPort& port, QByteArray bytes);
    ~FakeSoundPlayback() override;

    void play() override { playing_ = true; }
    void stop() override { playing_ = false; }

    void finish();
    void fail(const QString& text);

    const QByteArray& bytes() const { return bytes_; }
    bool playing() const { return playing_; }

private:
    FakeSoundPort& port_;
    QByteArray bytes_;
    bool playing_ = false;
};

// Opens fake playbacks and keeps track of the live ones.
class FakeSoundPort : public SoundPort {
public:
    std::unique_ptr<SoundPlayback> open(const QByteArray& bytes) override;
    const std::vector<FakeSoundPlayback*>& live() const { return live_; }

private:
    friend class FakeSoundPlayback;
    std::vector<FakeSoundPlayback*> live_;
};

}  // namespace platform::device
