/*
 * Steps an IntroShow through its slides on a simulated clock, with hooks that record instead of
 * drawing. start() shows index 1 first, or index 0 when there is one slide. A picture gives way on
 * a 10 s timer, a video only when videoEnded() names it; either way the hide hook runs first and
 * its done callback brings in the next slide, wrapping after the last.
 */
#include "support/ContextFixture.h"
#include "views/entry/IntroShow.h"

#include <QStringList>

using namespace views;
using namespace std::chrono_literals;

namespace {

// Draws nothing: records what the page is asked to show, and takes 200 ms to
// fade a slide out, as the page does.
struct ShowRecord {
    QStringList names{};
    QStringList shown{};
    int hides = 0;
};

// The hooks hold r by reference, so the record has to outlive the show. done goes through the
// context's scheduler, so advance() triggers it.
IntroShow::Hooks recordingHooks(ShowRecord& r) {
    return {[&r](int, std::function<void()> done) {
                ++r.hides;
                platform::Context::current().scheduler().callLater(200ms, std::move(done));
            },
            [&r](int index) { r.shown.append(r.names.at(index)); }};
}

}  // namespace

class IntroShowTest : public testsupport::ContextTest {};

TEST_F(IntroShowTest, VideoThenTwoPicturesRunFromTheSecondSlideAndWrap) {
    ShowRecord r{{"A", "B", "C"}};
    IntroShow show({true, false, false}, recordingHooks(r));
    show.start();
    EXPECT_EQ(r.shown, QStringList{"B"});
    advance(9999ms);
    EXPECT_EQ(r.shown, QStringList{"B"});
    advance(1ms + 200ms);
    EXPECT_EQ(r.shown, (QStringList{"B", "C"}));
    advance(10000ms + 200ms);
    EXPECT_EQ(r.shown, (QStringList{"B", "C", "A"}));
    EXPECT_FALSE(show.timerRunning());

    // The video stays however long it runs, and the next slide follows its end.
    advance(60000ms);
    EXPECT_EQ(r.shown.size(), 3);
    show.videoEnded(0);
    advance(200ms);
    EXPECT_EQ(r.shown, (QStringList{"B", "C", "A", "B"}));
    EXPECT_TRUE(show.timerRunning());
    // The 10 s run from the moment the previous slide starts to fade, not from when B appears: 200
    // ms are already used up, so 9799 ms more end just short of the next change.
    advance(9999ms - 200ms);
    EXPECT_EQ(r.shown.size(), 4);
    advance(1ms + 200ms);
    EXPECT_EQ(r.shown.last(), "C");
}

TEST_F(IntroShowTest, OneSlideGoesOutAndComesBackEveryInterval) {
    ShowRecord r{{"only"}};
    IntroShow show({false}, recordingHooks(r));
    show.start();
    EXPECT_EQ(r.shown, QStringList{"only"});
    EXPECT_EQ(r.hides, 0);
    advance(10000ms);
    EXPECT_EQ(r.hides, 1);
    // While the slide fades out, no index counts as shown.
    EXPECT_EQ(show.shown(), -1);
    advance(200ms);
    EXPECT_EQ(r.shown.size(), 2);
    advance(20000ms);
    // Fades start at 10, 20 and 30 s; the clock stands at 30.2 s, so the third one has just ended
    // too.
    EXPECT_EQ(r.hides, 3);
    EXPECT_EQ(r.shown.size(), 4);
}

TEST_F(IntroShowTest, AVideoShownFirstKeepsTheTimerStopped) {
    ShowRecord r{{"P", "V"}};
    IntroShow show({false, true}, recordingHooks(r));
    show.start();
    EXPECT_EQ(r.shown, QStringList{"V"});
    EXPECT_FALSE(show.timerRunning());
    advance(30000ms);
    EXPECT_EQ(r.shown.size(), 1);
    show.videoEnded(1);
    advance(200ms);
    EXPECT_EQ(r.shown, (QStringList{"V", "P"}));
}

TEST_F(IntroShowTest, EndsOfOtherSlidesAndAfterStopChangeNothing) {
    ShowRecord r{{"V1", "V2"}};
    IntroShow show({true, true}, recordingHooks(r));
    show.start();
    ASSERT_EQ(r.shown, QStringList{"V2"});
    show.videoEnded(0);  // not the slide shown
    advance(1000ms);
    EXPECT_EQ(r.shown.size(), 1);
    show.videoEnded(1);
    show.videoEnded(1);  // a second report while the slide goes out
    advance(200ms);
    EXPECT_EQ(r.shown, (QStringList{"V2", "V1"}));
    show.stop();
    show.videoEnded(0);
    advance(60000ms);
    EXPECT_EQ(r.shown.size(), 2);
}

TEST_F(IntroShowTest, NoSlideNoShow) {
    ShowRecord r;
    IntroShow show({}, recordingHooks(r));
    show.start();
    advance(30000ms);
    EXPECT_TRUE(r.shown.isEmpty());
    EXPECT_FALSE(show.timerRunning());
}
