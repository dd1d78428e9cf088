#pragma once

#include "platform/device/sound/SoundPort.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpLoader.h"

#include <QMetaType>

#include <memory>

namespace platform::device {

// One playing of a sound: SOUND_COMPLETE at its end, also when it cannot be
// played (a debug line says why), so that nothing waits on it for good.
// stop() ends it without the notice.
class SoundChannel : public EventDispatcher {
public:
    static inline const QString SOUND_COMPLETE = QStringLiteral("soundComplete");

    explicit SoundChannel(std::unique_ptr<SoundPlayback> playback);
    ~SoundChannel() override;
    void stop();

private:
    std::unique_ptr<SoundPlayback> _playback;
    bool _stopped = false;
};

// A sound loaded from an address (COMPLETE, or IO_ERROR as an HttpErrorEvent
// for a failed transfer or an error answer) or given as bytes; play() plays it
// through the Context's SoundPort.
class Sound : public EventDispatcher {
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    Sound();
    explicit Sound(QByteArray bytes);
    ~Sound() override;

    void load(const QString& address);
    void close();
    const QByteArray& bytes() const { return _bytes; }
    std::shared_ptr<SoundChannel> play();

private:
    net::HttpLoader _http;
    int _status = 0;
    QByteArray _bytes;
    Scope _scope;
};

}  // namespace platform::device

Q_DECLARE_METATYPE(std::shared_ptr<platform::device::Sound>)
