/*
 * Plays bytes from memory with a QMediaPlayer and turns its signals into onEnd and onError. The
 * _playing flag gates both: play() sets it, and the end, a failure or stop() clears it, so one
 * play() gives at most one notice.
 */
#include "platform/device/sound/QtSoundPort.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

using namespace Qt::StringLiterals;

namespace platform::device {

namespace {

class QtSoundPlayback : public SoundPlayback {
public:
    explicit QtSoundPlayback(const QByteArray& bytes) : _buffer(std::make_unique<QBuffer>()) {
        // The data must be set before the buffer is opened, as QBuffer ignores setData() while
        // open.
        _buffer->setData(bytes);
        _buffer->open(QIODevice::ReadOnly);
        _player.setAudioOutput(&_output);
        QObject::connect(&_player, &QMediaPlayer::mediaStatusChanged, &_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && _playing) {
                                 _playing = false;
                                 if (onEnd) onEnd();
                             } else if (status == QMediaPlayer::InvalidMedia) {
                                 fail(u"invalid sound"_s);
                             }
                         });
        QObject::connect(&_player, &QMediaPlayer::errorOccurred, &_player,
                         [this](QMediaPlayer::Error, const QString& text) { fail(text); });
        _player.setSourceDevice(_buffer.get());
    }

    ~QtSoundPlayback() override {
        // Disconnected first, so that signals raised by stop() cannot reach the owner's callbacks
        // during destruction.
        QObject::disconnect(&_player, nullptr, nullptr, nullptr);
        _player.stop();
    }

    void play() override {
        _playing = true;
        _player.stop();
        _player.setPosition(0);
        _player.play();
    }

    void stop() override {
        _playing = false;
        _player.stop();
    }

private:
    void fail(const QString& text) {
        // One bad sound can raise both InvalidMedia and errorOccurred; the first clears the flag
        // and the second is ignored.
        if (!_playing) return;
        _playing = false;
        if (onError) onError(text);
    }

    // Members are destroyed in reverse order, so the player goes before the output and the buffer
    // it uses.
    std::unique_ptr<QBuffer> _buffer;
    QAudioOutput _output;
    QMediaPlayer _player;
    bool _playing = false;
};

}  // namespace

std::unique_ptr<SoundPlayback> QtSoundPort::open(const QByteArray& bytes) {
    return std::make_unique<QtSoundPlayback>(bytes);
}

}  // namespace platform::device
