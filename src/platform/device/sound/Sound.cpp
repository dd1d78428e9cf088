/*
 * Fetches sound bytes over HTTP and plays them through the sound port. Sound notes the status as
 * it arrives and judges it once the transfer completes. Each play() opens a new playback of the
 * bytes held at that moment and wraps it in a SoundChannel, which starts it at once.
 */
#include "platform/device/sound/Sound.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace platform::device {

SoundChannel::SoundChannel(std::unique_ptr<SoundPlayback> playback)
    : _playback(std::move(playback)) {
    // The callbacks are set before play(), so that an end or failure reported during that call is
    // not lost.
    _playback->onEnd = [this] {
        if (!_stopped) dispatchEvent(SOUND_COMPLETE);
    };
    _playback->onError = [this](const QString& text) {
        if (_stopped) return;
        debugLine(u"sound cannot be played: "_s + text);
        dispatchEvent(SOUND_COMPLETE);
    };
    _playback->play();
}

SoundChannel::~SoundChannel() {
    stop();
}

void SoundChannel::stop() {
    if (_stopped) return;
    // Set before the playback is stopped, so that a callback raised by stop() sends no
    // SOUND_COMPLETE.
    _stopped = true;
    _playback->stop();
}

Sound::Sound() {
    _http.on<net::HttpStatusEvent>(_scope, net::HttpLoader::HTTP_RESPONSE_STATUS,
                                   [this](net::HttpStatusEvent& e) { _status = e.status; });
    _http.addEventListener(_scope, net::HttpLoader::COMPLETE, [this](Event&) {
        // A 404 is reported as IO_ERROR and leaves the earlier bytes in place; 200 replaces them,
        // as does 0, the value when no status came.
        if (_status >= 400) {
            net::HttpErrorEvent error(IO_ERROR, u"HTTP status %1"_s.arg(_status));
            dispatchEvent(error);
            return;
        }
        _bytes = _http.bytes;
        dispatchEvent(COMPLETE);
    });
    _http.on<net::HttpErrorEvent>(_scope, net::HttpLoader::IO_ERROR,
                                  [this](net::HttpErrorEvent& e) {
                                      net::HttpErrorEvent error(IO_ERROR, e.text);
                                      dispatchEvent(error);
                                  });
}

Sound::Sound(QByteArray bytes) : Sound() {
    _bytes = std::move(bytes);
}

Sound::~Sound() = default;

void Sound::load(const QString& address) {
    _status = 0;
    net::HttpRequest request;
    request.url = address;
    _http.load(request);
}

void Sound::close() {
    _http.close();
}

std::shared_ptr<SoundChannel> Sound::play() {
    return std::make_shared<SoundChannel>(Context::current().port<SoundPort>().open(_bytes));
}

}  // namespace platform::device
