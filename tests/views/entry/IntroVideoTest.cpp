/*
 * Plays a clip through IntroVideo against a fake video port and counts completion calls. Each
 * start() leads to at most one, whether the clip ends, fails or overruns its time bound, and a
 * disposed video makes none. The bound is the clip's duration plus 5 s, or 60 s while the duration
 * is unknown.
 */
#include "platform/device/video/FakeVideoPort.h"
#include "support/ContextFixture.h"
#include "views/entry/IntroVideo.h"

using namespace views;
using namespace std::chrono_literals;

using platform::device::FakeVideoPlayback;
using platform::device::FakeVideoPort;

class IntroVideoTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<IntroVideo> make() {
        return std::make_shared<IntroVideo>("img_intro/a.mp4", [this] { ++completed; });
    }
    // Looks the playback up by path, and gives null once it has been released.
    FakeVideoPlayback* playback() const { return port->find("img_intro/a.mp4"); }

    std::shared_ptr<FakeVideoPort> port = fakes.videos;
    int completed = 0;
};

TEST_F(IntroVideoTest, PlaysFromTheStartEachTimeAndCallsBackAtItsEnd) {
    auto video = make();
    ASSERT_NE(playback(), nullptr);
    EXPECT_EQ(playback()->root(), platform::io::Root::Storage);
    EXPECT_EQ(video->width(), 1280);
    EXPECT_EQ(video->height(), 800);
    video->start();
    EXPECT_TRUE(playback()->playing());
    playback()->frame(QImage(640, 360, QImage::Format_RGB32));
    // A 640 by 360 frame is doubled to 1280 by 720; the 80 px left of the height of 800 are split
    // into 40 above and 40 below.
    EXPECT_DOUBLE_EQ(video->frame()->scaleX(), 2.0);
    EXPECT_DOUBLE_EQ(video->frame()->y(), 40.0) << "letterboxed in the middle";
    playback()->finish();
    EXPECT_EQ(completed, 1);
    playback()->finish();
    EXPECT_EQ(completed, 1) << "one call per start";
    video->start();
    EXPECT_EQ(playback()->playCount(), 2);
    playback()->finish();
    EXPECT_EQ(completed, 2);
}

TEST_F(IntroVideoTest, AVideoThatNeverEndsCountsAsEndedAfterItsBound) {
    struct Case {
        platform::Millis duration;  // negative: unknown
        platform::Millis bound;
    };
    for (const Case c : {Case{4000ms, 9000ms}, Case{-1ms, 60000ms}}) {
        SCOPED_TRACE(c.duration.count());
        completed = 0;
        port->setDefaultDuration(c.duration);
        auto video = make();
        video->start();
        advance(c.bound - 1ms);
        EXPECT_EQ(completed, 0);
        advance(1ms);
        EXPECT_EQ(completed, 1);
        // Reaching the bound also stops the playback, not just the waiting.
        EXPECT_FALSE(playback()->playing());
        advance(120000ms);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(IntroVideoTest, ADurationLearnedLateSetsTheBound) {
    auto video = make();
    video->start();
    advance(2000ms);
    playback()->setDuration(3000ms);
    // The bound counts from start(), not from when the duration arrives: 3000 + 5000 ms gives
    // 8000, of which 2000 have passed.
    advance(5999ms);
    EXPECT_EQ(completed, 0);
    advance(1ms);
    EXPECT_EQ(completed, 1);
}

TEST_F(IntroVideoTest, AFailureCountsAsTheEndAndDisposedVideosStaySilent) {
    auto video = make();
    video->start();
    playback()->fail("bad file");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(logContains("*** ERROR playing img_intro/a.mp4: bad file"));

    // A failed video can be started again; disposing it then has to cancel the pending bound too,
    // and the wait below runs past the longest one.
    video->start();
    video->disposeVideo();
    EXPECT_EQ(playback(), nullptr) << "the playback is released";
    advance(120000ms);
    EXPECT_EQ(completed, 1);
}
