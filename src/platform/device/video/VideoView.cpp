#include "platform/device/video/VideoView.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform::device {

VideoView::VideoView(double width, double height) : _areaWidth(width), _areaHeight(height) {
    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    _frame = std::make_shared<Bitmap>(QImage(), true);
    _frame->setMouseEnabled(false);
    addChild(_frame);
}

VideoView::~VideoView() {
    dispose();
}

void VideoView::open(io::Root root, const QString& path) {
    _playback.reset();
    _playing = false;
    VideoPort* port = Context::current().findPort<VideoPort>();
    if (!port) {
        debugLine(u"video: no video port, cannot open "_s + path);
        return;
    }
    _playback = port->open(root, path);
    _playback->onFrame = [this](const QImage& image) { showFrame(image); };
    _playback->onEnd = [this] {
        _playing = false;
        if (onEnd) onEnd();
    };
    _playback->onError = [this](const QString& text) {
        _playing = false;
        if (onError) onError(text);
    };
}

void VideoView::play() {
    if (!_playback) {
        if (onError) onError(u"no video opened"_s);
        return;
    }
    _playing = true;
    _playback->play();
}

void VideoView::stop() {
    _playing = false;
    if (_playback) _playback->stop();
}

void VideoView::dispose() {
    stop();
    _playback.reset();
    if (_frame) _frame->setBitmapData(QImage());
}

void VideoView::showFrame(const QImage& image) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return;
    _frame->setBitmapData(image);
    const double scale = std::min(_areaWidth / image.width(), _areaHeight / image.height());
    _frame->setScale(scale);
    _frame->setPosition((_areaWidth - image.width() * scale) / 2,
                        (_areaHeight - image.height() * scale) / 2);
}

}  // namespace platform::device
