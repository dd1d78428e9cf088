/*
 * Plays sound bytes held in memory through Qt's media player, which reads them from a buffer. The
 * playing_ flag gates the notices: each play() leads to at most one onEnd or onError, and none
 * follows a stop().
 */
#include "platform/device/QtSound.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

namespace platform::device {

namespace {

class QtSoundPlayback : public SoundPlayback {
public:
    explicit QtSoundPlayback(const QByteArray& bytes) : buffer_(std::make_unique<QBuffer>()) {
        buffer_->setData(bytes);
        buffer_->open(QIODevice::ReadOnly);
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && playing_) {
                                 // Cleared before the callback, so that a play() made from inside
                                 // onEnd keeps the flag it sets.
                                 playing_ = false;
                                 if (onEnd) onEnd();
                             } else if (status == QMediaPlayer::InvalidMedia) {
                                 fail(QStringLiteral("invalid sound"));
                             }
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error, const QString& text) { fail(text); });
        player_.setSourceDevice(buffer_.get());
    }

    ~QtSoundPlayback() override {
        // Disconnected first, so that status changes caused by stop() do not run the lambdas
        // during destruction.
        QObject::disconnect(&player_, nullptr, nullptr, nullptr);
        player_.stop();
    }

    void play() override {
        playing_ = true;
        // Stopping and rewinding make a repeated play() start from the beginning, even in the
        // middle of the sound.
        player_.stop();
        player_.setPosition(0);
        player_.play();
    }

    void stop() override {
        playing_ = false;
        player_.stop();
    }

private:
    // One bad sound can raise both InvalidMedia and errorOccurred; the first clears playing_ and
    // the second is dropped.
    void fail(const QString& text) {
        if (!playing_) return;
        playing_ = false;
        if (onError) onError(text);
    }

    // Members are destroyed in reverse order, so the player goes before the output and the buffer
    // it uses.
    std::unique_ptr<QBuffer> buffer_;
    QAudioOutput output_;
    QMediaPlayer player_;
    bool playing_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayback> QtSoundPort::open(const QByteArray& bytes) {
    return std::make_unique<QtSoundPlayback>(bytes);
}

}  // namespace platform::device
