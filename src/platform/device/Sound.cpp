/*
 * Loads sound bytes over HTTP, or takes them ready made, and plays them through the Context's
 * SoundPort. Sound turns the loader's notices into its own COMPLETE or IO_ERROR, and each play()
 * opens a new playback of the stored bytes. The channel around it starts at once and sends
 * SOUND_COMPLETE at the end unless it was stopped.
 */
#include "platform/device/Sound.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

namespace platform::device {

SoundChannel::SoundChannel(std::unique_ptr<SoundPlayback> playback)
    : playback_(std::move(playback)) {
    playback_->onEnd = [this] {
        if (!stopped_) dispatchEvent(SOUND_COMPLETE);
    };
    // A failure is logged and then reported as completion, so that whoever waits for the end of
    // the sound goes on.
    playback_->onError = [this](const QString& text) {
        if (stopped_) return;
        debugLine(QStringLiteral("sound cannot be played: ") + text);
        dispatchEvent(SOUND_COMPLETE);
    };
    // Started last, so that a playback that ends or fails at once finds its callbacks set.
    playback_->play();
}

SoundChannel::~SoundChannel() {
    stop();
}

void SoundChannel::stop() {
    if (stopped_) return;
    stopped_ = true;
    playback_->stop();
}

Sound::Sound() {
    http_.on<net::HttpStatusEvent>(_scope, net::HttpLoader::HTTP_RESPONSE_STATUS,
                                   [this](net::HttpStatusEvent& e) { status_ = e.status; });
    http_.addEventListener(_scope, net::HttpLoader::COMPLETE, [this](Event&) {
        // The loader completes for error replies too. A 404 becomes IO_ERROR with "HTTP status
        // 404", and bytes_ keeps what it held.
        if (status_ >= 400) {
            net::HttpErrorEvent error(IO_ERROR, QStringLiteral("HTTP status %1").arg(status_));
            dispatchEvent(error);
            return;
        }
        bytes_ = http_.bytes;
        dispatchEvent(COMPLETE);
    });
    http_.on<net::HttpErrorEvent>(_scope, net::HttpLoader::IO_ERROR,
                                  [this](net::HttpErrorEvent& e) {
                                      net::HttpErrorEvent error(IO_ERROR, e.text);
                                      dispatchEvent(error);
                                  });
}

Sound::Sound(QByteArray bytes) : Sound() {
    bytes_ = std::move(bytes);
}

Sound::~Sound() = default;

void Sound::load(const QString& address) {
    // Reset so that the status of an earlier load cannot decide this one.
    status_ = 0;
    net::HttpRequest request;
    request.url = address;
    http_.load(request);
}

void Sound::close() {
    http_.close();
}

std::shared_ptr<SoundChannel> Sound::play() {
    return std::make_shared<SoundChannel>(Context::current().port<SoundPort>().open(bytes_));
}

}  // namespace platform::device
