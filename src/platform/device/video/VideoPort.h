#pragma once

#include "platform/io/FileSystem.h"
#include "platform/runtime/Millis.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace platform::device {

// One playback of a local video file, without sound. Frames, the end and a
// failure arrive on the event thread through the callbacks the owner sets;
// none comes after the playback is destroyed.
class VideoPlayback {
public:
    virtual ~VideoPlayback() = default;

    // Plays from the start (again, when it played before).
    virtual void play() = 0;
    virtual void stop() = 0;
    // The length, or negative while unknown.
    virtual Millis duration() const = 0;

    std::function<void(const QImage&)> onFrame;
    // The playback reached the end of the file.
    std::function<void()> onEnd;
    // The file cannot be played; the text says why.
    std::function<void(const QString&)> onError;
};

// The video port of a run (PortSet::videos): opens a file of one of
// the file system's roots. A path that would leave its root gives a playback
// that reports an error on play.
class VideoPort {
public:
    virtual ~VideoPort() = default;
    virtual std::unique_ptr<VideoPlayback> open(io::Root root, const QString& path) = 0;
};

}  // namespace platform::device
