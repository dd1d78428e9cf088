#pragma once

#include "platform/device/sound/SoundPort.h"

namespace platform::device {

// Sounds through Qt Multimedia, decoded from memory, on the default output.
class QtSoundPort : public SoundPort {
public:
    std::unique_ptr<SoundPlayback> open(const QByteArray& bytes) override;
};

}  // namespace platform::device
