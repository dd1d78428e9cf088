/*
 * Checks the hidden tap sequence that opens the set-up page: taps are sorted into zones by x,
 * compared with the access code and counted only within a time window. The helper play feeds timed
 * taps to a ConfigSequence, moving the test clock between them, and counts the SHOW_CONFIG events.
 * The other tests cover the zone limits, the log line, a changed code and reset.
 */
#include "core/ConfigSequence.h"
#include "core/event/AppEvent.h"
#include "support/ContextFixture.h"

#include <vector>

using namespace core;
using namespace std::chrono_literals;

namespace {
struct Tap {
    platform::Millis at;  // since the start of the case
    double x;
};
}  // namespace

class ConfigSequenceTest : public testsupport::ContextTest {
protected:
    // Plays the taps and returns how many times the set-up page was asked for.
    int play(ConfigSequence& seq, const std::vector<Tap>& taps) {
        int shown = 0;
        auto h = seq.addEventListener(AppEvent::SHOW_CONFIG, [&](platform::Event& e) {
            EXPECT_FALSE(e.bubbles());
            ++shown;
        });
        // Tap times count from the start of the case, so the clock moves by the difference to the
        // tap before. The taps must be listed in rising order.
        platform::Millis now{0};
        for (const Tap& t : taps) {
            advance(t.at - now);
            now = t.at;
            seq.addClick(t.x, 100);
        }
        // The listener refers to the local counter, so it has to go before this method returns.
        h.remove();
        return shown;
    }
};

TEST_F(ConfigSequenceTest, ZonesOverlapAndTheMiddleLineIsOnlyM) {
    struct Case {
        double x;
        bool l, r, m;
    };
    // L ends below 640 and R begins above it, so 640 itself is in neither. M lies strictly between
    // 422.4 and 844.8 and overlaps both: 500 counts as L and as M. A letter without a zone matches
    // nowhere.
    const Case cases[] = {
        {0, true, false, false},    {422.4, true, false, false}, {422.5, true, false, true},
        {639.9, true, false, true}, {640, false, false, true},   {640.1, false, true, true},
        {844.7, false, true, true}, {844.8, false, true, false}, {1279, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ConfigSequence::inZone('L', c.x), c.l);
        EXPECT_EQ(ConfigSequence::inZone('R', c.x), c.r);
        EXPECT_EQ(ConfigSequence::inZone('M', c.x), c.m);
        EXPECT_FALSE(ConfigSequence::inZone('X', c.x));
    }
}

TEST_F(ConfigSequenceTest, FourTapsInOneWindow) {
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        int shown;
    };
    // The window lasts 1500 ms from the first tap, not from the latest: a fourth tap at 1499
    // counts, one at 1500 does not, though it comes only 1100 ms after the third. Four wrong taps
    // use the window up, and a correct series inside the same window is ignored.
    const Case cases[] = {
        {"match", {{0ms, 100}, {200ms, 1000}, {400ms, 100}, {600ms, 640}}, 1},
        {"fourth tap at the window's last moment",
         {{0ms, 100}, {10ms, 1000}, {20ms, 100}, {1499ms, 700}},
         1},
        {"fourth in a new window", {{0ms, 100}, {200ms, 1000}, {400ms, 100}, {1500ms, 640}}, 0},
        {"second tap outside its zone", {{0ms, 100}, {200ms, 640}, {400ms, 100}, {600ms, 640}}, 0},
        {"x 640 is no L", {{0ms, 640}, {200ms, 1000}, {400ms, 100}, {600ms, 640}}, 0},
        {"overlap: L and M at 500", {{0ms, 500}, {200ms, 700}, {400ms, 500}, {600ms, 500}}, 1},
        {"spent window ignores a later match",
         {{0ms, 1000},
          {100ms, 1000},
          {200ms, 100},
          {300ms, 640},
          {400ms, 100},
          {500ms, 1000},
          {600ms, 100},
          {700ms, 640}},
         0},
        {"new attempt after the window ended",
         {{0ms, 1000},
          {100ms, 1000},
          {200ms, 100},
          {300ms, 640},
          {1600ms, 100},
          {1700ms, 1000},
          {1800ms, 100},
          {1900ms, 640}},
         1},
        {"three taps, a pause, then four",
         {{0ms, 100},
          {100ms, 1000},
          {200ms, 100},
          {1700ms, 100},
          {1800ms, 1000},
          {1900ms, 100},
          {2000ms, 640}},
         1},
        {"a fifth tap after a match shows nothing more",
         {{0ms, 100}, {200ms, 1000}, {400ms, 100}, {600ms, 640}, {700ms, 640}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigSequence seq;
        EXPECT_EQ(play(seq, c.taps), c.shown);
        advance(2000ms);
        EXPECT_TRUE(seq.clicks().isEmpty()) << "the window's end drops the taps";
    }
}

TEST_F(ConfigSequenceTest, EachTapIsLoggedAsXAndY) {
    ConfigSequence seq;
    seq.addClick(12.5, 700);
    EXPECT_EQ(context.logLines(), QStringList{"12.5 700"});
}

TEST_F(ConfigSequenceTest, TheAccessCodeIsASetting) {
    context.setSetting("accessCode", "MMRR");
    ConfigSequence seq;
    EXPECT_EQ(play(seq, {{0ms, 100}, {100ms, 1000}, {200ms, 100}, {300ms, 640}}), 0);
    // Lets the window of the first series run out; otherwise its four taps would block the second.
    advance(2000ms);
    // Here 640 and 600 are both in M, and 1000 and 900 are both in R.
    EXPECT_EQ(play(seq, {{0ms, 640}, {100ms, 600}, {200ms, 1000}, {300ms, 900}}), 1);
}

// A window that runs out drops its taps, but reset only stops the timer. The tap is still there
// after 5000 ms because nothing is left to clear it.
TEST_F(ConfigSequenceTest, ResetStopsTheWindowAndKeepsItsTaps) {
    ConfigSequence seq;
    seq.addClick(100, 0);
    seq.reset();
    EXPECT_TRUE(seq.isCanceled());
    advance(5000ms);
    EXPECT_EQ(seq.clicks().size(), 1);
}
