/*
 * Shows a video in a fixed black area. open() takes a playback from the Context's VideoPort and
 * connects its frames, end and error to this view; play() and stop() then drive it. Each frame
 * replaces the picture of one bitmap child, fitted to the area and centred.
 */
#include "platform/device/VideoView.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace platform::device {

VideoView::VideoView(double width, double height) : areaWidth_(width), areaHeight_(height) {
    graphics().beginFill(0x000000);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    frame_ = std::make_shared<Bitmap>(QImage(), true);
    frame_->setMouseEnabled(false);
    addChild(frame_);
}

VideoView::~VideoView() {
    dispose();
}

void VideoView::open(io::Root root, const QString& path) {
    // The old playback goes first, so that without a port play() reports an error instead of
    // starting the previous video.
    playback_.reset();
    playing_ = false;
    VideoPort* port = Context::current().findPort<VideoPort>();
    if (!port) {
        debugLine(QStringLiteral("video: no video port, cannot open ") + path);
        return;
    }
    playback_ = port->open(root, path);
    playback_->onFrame = [this](const QImage& image) { showFrame(image); };
    playback_->onEnd = [this] {
        playing_ = false;
        if (onEnd) onEnd();
    };
    playback_->onError = [this](const QString& text) {
        playing_ = false;
        if (onError) onError(text);
    };
}

void VideoView::play() {
    if (!playback_) {
        if (onError) onError(QStringLiteral("no video opened"));
        return;
    }
    playing_ = true;
    playback_->play();
}

void VideoView::stop() {
    playing_ = false;
    if (playback_) playback_->stop();
}

// May be called repeatedly. The bitmap is emptied but kept, so open() can be used again
// afterwards.
void VideoView::dispose() {
    stop();
    playback_.reset();
    if (frame_) frame_->setBitmapData(QImage());
}

void VideoView::showFrame(const QImage& image) {
    // An empty size would make the divisions below meaningless.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return;
    frame_->setBitmapData(image);
    // The smaller ratio keeps the whole frame visible. In an 800 by 600 area a 1920 by 1080 frame
    // gets min(0.417, 0.556), is shown at 800 by 450 and sits 75 below the top.
    const double scale = std::min(areaWidth_ / image.width(), areaHeight_ / image.height());
    frame_->setScale(scale);
    frame_->setPosition((areaWidth_ - image.width() * scale) / 2,
                        (areaHeight_ - image.height() * scale) / 2);
}

}  // namespace platform::device
