#pragma once

#include "platform/device/Video.h"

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
    double durationMs() const override { return duration_; }

    void setDuration(double ms) { duration_ = ms; }
    // Reports the end, as the player does at the end of the file.
    void finish();
    void fail(const QString& text);
    void frame(const QImage& image);

    io::Root root() const { return root_; }
    const QString& path() const { return path_; }
    bool playing() const { return playing_; }
    int playCount() const { return playCount_; }

private:
    FakeVideoPort& port_;
    io::Root root_;
    QString path_;
    double duration_;
    bool playing_ = false;
    int playCount_ = 0;
};

// Opens fake playbacks and keeps track of the live ones. New playbacks take
// the default duration (negative: unknown).
class FakeVideoPort : public VideoPort {
public:
    std::unique_ptr<VideoPlayback> open(io::Root root, const QString& path) override;

    const std::vector<FakeVideoPlayback*>& live() const { return live_; }
    // The live playback of a path, or null.
    FakeVideoPlayback* find(const QString& path) const;
    // The live playback that is playing, or null.
    FakeVideoPlayback* playing() const;
    // Every path opened, in order.
    const QStringList& opened() const { return opened_; }
    void setDefaultDuration(double ms) { defaultDuration_ = ms; }
    double defaultDuration() const { return defaultDuration_; }

private:
    friend class FakeVideoPlayback;
    std::vector<FakeVideoPlayback*> live_;
    QStringList opened_;
    double defaultDuration_ = -1;
};

}  // namespace platform::device
