#pragma once

#include "platform/device/video/VideoPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace platform::device {

// A video area on the Stage: a black box of a fixed size in which the frames
// of one local file, played silently through the Context's VideoPort, are
// drawn into a Bitmap, fitted and centred. The box takes pointer input like
// any drawn sprite.
class VideoView : public Sprite {
public:
    VideoView(double width, double height);
    ~VideoView() override;
    QString typeName() const override { return QStringLiteral("VideoView"); }

    // Opens the file (a later open replaces it); nothing plays yet.
    void open(io::Root root, const QString& path);
    void play();
    void stop();
    // Stops for good and releases the playback and the last frame.
    void dispose();

    bool playing() const { return _playing; }
    // Negative while unknown.
    Millis duration() const { return _playback ? _playback->duration() : Millis(-1); }
    const std::shared_ptr<Bitmap>& frame() const { return _frame; }

    std::function<void()> onEnd;
    std::function<void(const QString&)> onError;

private:
    void showFrame(const QImage& image);

    double _areaWidth;
    double _areaHeight;
    std::unique_ptr<VideoPlayback> _playback;
    std::shared_ptr<Bitmap> _frame;
    bool _playing = false;
};

}  // namespace platform::device
