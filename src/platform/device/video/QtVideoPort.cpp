#include "platform/device/video/QtVideoPort.h"

#include "platform/io/QtFileSystem.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Scope.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

using namespace Qt::StringLiterals;

namespace platform::device {

namespace {

class QtVideoPlayback : public VideoPlayback {
public:
    explicit QtVideoPlayback(std::optional<QString> localPath) : _localPath(std::move(localPath)) {
        if (!_localPath) return;
        _player = std::make_unique<QMediaPlayer>();
        _sink = std::make_unique<QVideoSink>();
        _player->setVideoSink(_sink.get());
        // Frames may be produced on a decoder thread; the queued connection
        // brings them to the event thread, and the sink as context drops
        // those still queued when the playback goes.
        QObject::connect(
            _sink.get(), &QVideoSink::videoFrameChanged, _sink.get(),
            [this](const QVideoFrame& frame) {
                if (!onFrame || !frame.isValid()) return;
                QImage image = frame.toImage();
                if (!image.isNull()) onFrame(image);
            },
            Qt::QueuedConnection);
        QObject::connect(_player.get(), &QMediaPlayer::mediaStatusChanged, _player.get(),
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia && _playing) {
                                 _playing = false;
                                 if (onEnd) onEnd();
                             } else if (status == QMediaPlayer::InvalidMedia) {
                                 fail(u"invalid media"_s);
                             }
                         });
        QObject::connect(_player.get(), &QMediaPlayer::errorOccurred, _player.get(),
                         [this](QMediaPlayer::Error, const QString& text) { fail(text); });
        _player->setSource(QUrl::fromLocalFile(*_localPath));
    }

    ~QtVideoPlayback() override {
        if (_player) {
            QObject::disconnect(_player.get(), nullptr, nullptr, nullptr);
            QObject::disconnect(_sink.get(), nullptr, nullptr, nullptr);
            _player->stop();
        }
    }

    void play() override {
        if (!_player) {
            failLater(u"path outside its folder"_s);
            return;
        }
        _playing = true;
        _failed = false;
        _player->stop();
        _player->setPosition(0);
        _player->play();
    }

    void stop() override {
        _playing = false;
        if (_player) _player->stop();
    }

    Millis duration() const override {
        if (!_player) return Millis(-1);
        const qint64 d = _player->duration();
        return Millis(d > 0 ? double(d) : -1);
    }

private:
    void fail(const QString& text) {
        if (_failed) return;
        _failed = true;
        _playing = false;
        if (onError) onError(text);
    }
    // A refusal is reported on a later turn, as a player's own errors are.
    void failLater(const QString& text) {
        Context::current().scheduler().defer(_scope, [this, text] { fail(text); });
    }

    std::optional<QString> _localPath;
    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QVideoSink> _sink;
    bool _playing = false;
    bool _failed = false;
    Scope _scope;
};

}  // namespace

QtVideoPort::QtVideoPort(std::shared_ptr<io::QtFileSystem> files) : _files(std::move(files)) {}

std::unique_ptr<VideoPlayback> QtVideoPort::open(io::Root root, const QString& path) {
    return std::make_unique<QtVideoPlayback>(_files->localPath(root, path));
}

}  // namespace platform::device
