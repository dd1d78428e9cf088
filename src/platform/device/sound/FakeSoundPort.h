#pragma once

#include "platform/device/sound/SoundPort.h"

#include <vector>

namespace platform::device {

class FakeSoundPort;

// A playback for tests: it plays nothing; the test ends or fails it.
class FakeSoundPlayback : public SoundPlayback {
public:
    FakeSoundPlayback(FakeSoundPort& port, QByteArray bytes);
    ~FakeSoundPlayback() override;

    void play() override { _playing = true; }
    void stop() override { _playing = false; }

    void finish();
    void fail(const QString& text);

    const QByteArray& bytes() const { return _bytes; }
    bool playing() const { return _playing; }

private:
    FakeSoundPort& _port;
    QByteArray _bytes;
    bool _playing = false;
};

// Opens fake playbacks and keeps track of the live ones.
class FakeSoundPort : public SoundPort {
public:
    std::unique_ptr<SoundPlayback> open(const QByteArray& bytes) override;
    const std::vector<FakeSoundPlayback*>& live() const { return _live; }

private:
    friend class FakeSoundPlayback;
    std::vector<FakeSoundPlayback*> _live;
};

}  // namespace platform::device
