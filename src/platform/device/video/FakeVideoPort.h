#pragma once

#include "platform/device/video/VideoPort.h"

#include <QStringList>

#include <vector>

namespace platform::device {

class FakeVideoPort;

// A playback for tests: it decodes nothing; the test drives its frames, its
// end and its failure.
class FakeVideoPlayback : public VideoPlayback {
public:
    FakeVideoPlayback(FakeVideoPort& port, io::Root root, QString path);
    ~FakeVideoPlayback() override;

    void play() override;
    void stop() override;
    Millis duration() const override { return _duration; }

    void setDuration(Millis duration) { _duration = duration; }
    // Reports the end, as the player does at the end of the file.
    void finish();
    void fail(const QString& text);
    void frame(const QImage& image);

    io::Root root() const { return _root; }
    const QString& path() const { return _path; }
    bool playing() const { return _playing; }
    int playCount() const { return _playCount; }

private:
    FakeVideoPort& _port;
    io::Root _root;
    QString _path;
    Millis _duration;
    bool _playing = false;
    int _playCount = 0;
};

// Opens fake playbacks and keeps track of the live ones. New playbacks take
// the default duration (negative: unknown).
class FakeVideoPort : public VideoPort {
public:
    std::unique_ptr<VideoPlayback> open(io::Root root, const QString& path) override;

    const std::vector<FakeVideoPlayback*>& live() const { return _live; }
    // The live playback of a path, or null.
    FakeVideoPlayback* find(const QString& path) const;
    // The live playback that is playing, or null.
    FakeVideoPlayback* playing() const;
    // Every path opened, in order.
    const QStringList& opened() const { return _opened; }
    void setDefaultDuration(Millis duration) { _defaultDuration = duration; }
    Millis defaultDuration() const { return _defaultDuration; }

private:
    friend class FakeVideoPlayback;
    std::vector<FakeVideoPlayback*> _live;
    QStringList _opened;
    Millis _defaultDuration{-1};
};

}  // namespace platform::device
