#pragma once

#include "platform/device/video/VideoPort.h"

#include <memory>

namespace platform::io {
class QtFileSystem;
}

namespace platform::device {

// Video over Qt Multimedia: a QMediaPlayer without audio output (so silent)
// renders into a QVideoSink whose frames are handed on as pictures. Files are
// found in the folders of the Qt file system.
class QtVideoPort : public VideoPort {
public:
    explicit QtVideoPort(std::shared_ptr<io::QtFileSystem> files);
    std::unique_ptr<VideoPlayback> open(io::Root root, const QString& path) override;

private:
    std::shared_ptr<io::QtFileSystem> _files;
};

}  // namespace platform::device
