/*
 * Plays a local video file and delivers its pictures as images. The port resolves a root and a
 * path to a local file and makes a playback for it. Frames travel from the player through a video
 * sink to onFrame, while status changes and errors of the player become onEnd and onError. If the
 * path does not resolve, the playback has no player and play() reports the refusal instead.
 */
#include "platform/device/QtVideo.h"

#include "platform/io/QtFileSystem.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Scope.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform::device {

namespace {

class QtVideoPlayback : public VideoPlayback {
public:
    explicit QtVideoPlayback(std::optional<QString> localPath) : localPath_(std::move(localPath)) {
        // Without a path, player_ and sink_ stay null, which is why the other methods test player_
        // before using it.
        if (!localPath_) return;
        player_ = std::make_unique<QMediaPlayer>();
        sink_ = std::make_unique<QVideoSink>();
        player_->setVideoSink(sink_.get());
        // Frames may be produced on a decoder thread; the queued connection
        // brings them to the event thread, and the sink as context drops
        // those still queued when the playback goes.
        QObject::connect(
            sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
            [this](const QVideoFrame& frame) {
                // Tested before toImage(), so that no frame is converted when nobody listens.
                if (!onFrame || !frame.isValid()) return;
                QImage image = frame.toImage();
                if (!image.isNull()) onFrame(image);
            },
            Qt::QueuedConnection);
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(),
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && playing_) {
                                 playing_ = false;
                                 if (onEnd) onEnd();
                             } else if (status == QMediaPlayer::InvalidMedia) {
                                 fail(QStringLiteral("invalid media"));
                             }
                         });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this](QMediaPlayer::Error, const QString& text) { fail(text); });
        player_->setSource(QUrl::fromLocalFile(*localPath_));
    }

    ~QtVideoPlayback() override {
        if (player_) {
            // Both sources are cut off before stop(), so that nothing it triggers reaches
            // callbacks of a playback that is going away.
            QObject::disconnect(player_.get(), nullptr, nullptr, nullptr);
            QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
            player_->stop();
        }
    }

    void play() override {
        if (!player_) {
            failLater(QStringLiteral("path outside its folder"));
            return;
        }
        playing_ = true;
        // A new attempt may report a failure again, so the mark of the last one is cleared before
        // the player starts.
        failed_ = false;
        player_->stop();
        player_->setPosition(0);
        player_->play();
    }

    void stop() override {
        // Cleared before the player stops, so that an end of media arriving afterwards is not
        // reported as onEnd.
        playing_ = false;
        if (player_) player_->stop();
    }

    // Gives -1 while the length is unknown, which the player shows as 0, or when there is no
    // player. A reported 12500 comes back as 12500.0.
    double durationMs() const override {
        if (!player_) return -1;
        const qint64 d = player_->duration();
        return d > 0 ? double(d) : -1;
    }

private:
    // Does not look at playing_, so a file that turns out to be bad before play() is reported too.
    // When InvalidMedia and errorOccurred both come for one fault, failed_ lets only the first
    // through.
    void fail(const QString& text) {
        if (failed_) return;
        failed_ = true;
        playing_ = false;
        if (onError) onError(text);
    }
    // A refusal is reported on a later turn, as a player's own errors are.
    void failLater(const QString& text) {
        // The scope ties the deferred call to this playback, as the lambda uses its members.
        Context::current().scheduler().defer(_scope, [this, text] { fail(text); });
    }

    std::optional<QString> localPath_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QVideoSink> sink_;
    bool playing_ = false;
    bool failed_ = false;
    Scope _scope;
};

}  // namespace

QtVideoPort::QtVideoPort(std::shared_ptr<io::QtFileSystem> files) : files_(std::move(files)) {}

std::unique_ptr<VideoPlayback> QtVideoPort::open(io::Root root, const QString& path) {
    return std::make_unique<QtVideoPlayback>(files_->localPath(root, path));
}

}  // namespace platform::device
