#include "core/ConfigSequence.h"
#include "core/event/AppEvent.h"
#include "support/ContextFixture.h"

#include <vector>

using namespace core;

namespace {
struct Tap {
    double atMs;  // time since the start of the case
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
        double now = 0;
        for (const Tap& t : taps) {
            advance(t.atMs - now);
            now = t.atMs;
            seq.addClick(t.x, 100);
        }
        h.remove();
        return shown;
    }
};

TEST_F(ConfigSequenceTest, ZonesOverlapAndTheMiddleLineIsOnlyM) {
    struct Case {
        double x;
        bool l, r, m;
    };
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
    const Case cases[] = {
        {"match", {{0, 100}, {200, 1000}, {400, 100}, {600, 640}}, 1},
        {"fourth tap at the window's last moment",
         {{0, 100}, {10, 1000}, {20, 100}, {1499, 700}},
         1},
        {"fourth in a new window", {{0, 100}, {200, 1000}, {400, 100}, {1500, 640}}, 0},
        {"second tap outside its zone", {{0, 100}, {200, 640}, {400, 100}, {600, 640}}, 0},
        {"x 640 is no L", {{0, 640}, {200, 1000}, {400, 100}, {600, 640}}, 0},
        {"overlap: L and M at 500", {{0, 500}, {200, 700}, {400, 500}, {600, 500}}, 1},
        {"spent window ignores a later match",
         {{0, 1000},
          {100, 1000},
          {200, 100},
          {300, 640},
          {400, 100},
          {500, 1000},
          {600, 100},
          {700, 640}},
         0},
        {"new attempt after the window ended",
         {{0, 1000},
          {100, 1000},
          {200, 100},
          {300, 640},
          {1600, 100},
          {1700, 1000},
          {1800, 100},
          {1900, 640}},
         1},
        {"three taps, a pause, then four",
         {{0, 100}, {100, 1000}, {200, 100}, {1700, 100}, {1800, 1000}, {1900, 100}, {2000, 640}},
         1},
        {"a fifth tap after a match shows nothing more",
         {{0, 100}, {200, 1000}, {400, 100}, {600, 640}, {700, 640}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigSequence seq;
        EXPECT_EQ(play(seq, c.taps), c.shown);
        advance(2000);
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
    EXPECT_EQ(play(seq, {{0, 100}, {100, 1000}, {200, 100}, {300, 640}}), 0);
    advance(2000);
    EXPECT_EQ(play(seq, {{0, 640}, {100, 600}, {200, 1000}, {300, 900}}), 1);
}

TEST_F(ConfigSequenceTest, ResetStopsTheWindowAndKeepsItsTaps) {
    ConfigSequence seq;
    seq.addClick(100, 0);
    seq.reset();
    EXPECT_TRUE(seq.isCanceled());
    advance(5000);
    EXPECT_EQ(seq.clicks().size(), 1);
}
