#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform::device {

// One playback of a sound held in memory. Its end and a failure arrive on the
// event thread through the callbacks the owner sets; none comes after the
// playback is destroyed.
class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;

    // Plays from the start (again, when it played before).
    virtual void play() = 0;
    virtual void stop() = 0;

    std::function<void()> onEnd;
    // The bytes cannot be played; the text says why.
    std::function<void(const QString&)> onError;
};

// The sound port of a run (PortSet::sounds).
class SoundPort {
public:
    virtual ~SoundPort() = default;
    virtual std::unique_ptr<SoundPlayback> open(const QByteArray& bytes) = 0;
};

}  // namespace platform::device
