/*
 * Checks the easing functions as plain mappings from progress to value, with no engine or clock
 * involved. Exact values pin down the curves, and symmetry rules then tie the in, out and in-out
 * forms of a curve to one another, so that a change to one form shows up against the others. The
 * last test covers the slope at the start of a curve, which throws depend on.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw = platform::tween;
namespace ease = platform::tween::ease;

namespace {

struct Named {
    const char* name;
    tw::Ease fn;
};

// An ease has to be listed here to get the endpoint check. The name is carried along only to label
// a failure.
const Named kAll[] = {
    {"linear", ease::linear},           {"quadIn", ease::quadIn},
    {"quadOut", ease::quadOut},         {"quadInOut", ease::quadInOut},
    {"strongIn", ease::strongIn},       {"strongOut", ease::strongOut},
    {"strongInOut", ease::strongInOut}, {"elasticIn", ease::elasticIn},
    {"elasticOut", ease::elasticOut},   {"elasticInOut", ease::elasticInOut},
    {"bounceIn", ease::bounceIn},       {"bounceOut", ease::bounceOut},
    {"bounceInOut", ease::bounceInOut},
};

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    for (const auto& e : kAll) {
        EXPECT_NEAR(e.fn(0), 0, 1e-9) << e.name;
        EXPECT_NEAR(e.fn(1), 1, 1e-9) << e.name;
    }
}

// The power curves can be worked by hand: strongIn is t^5, so 0.5 gives 1/32, and the first half
// of strongInOut is 16 * t^5, so 0.25 gives 16/1024. bounceOut at 0.5 lies on the second hop:
// 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625, and bounceIn at 0.5 is 1 minus that.
TEST(EaseTest, ValuesAtFixedPoints) {
    struct Case {
        const char* name;
        tw::Ease fn;
        double t;
        double expected;
    } cases[] = {
        {"linear", ease::linear, 0.3, 0.3},
        {"quadIn", ease::quadIn, 0.5, 0.25},
        {"quadOut", ease::quadOut, 0.5, 0.75},
        {"quadInOut", ease::quadInOut, 0.25, 0.125},
        {"quadInOut", ease::quadInOut, 0.75, 0.875},
        {"strongIn", ease::strongIn, 0.5, 1.0 / 32},
        {"strongOut", ease::strongOut, 0.5, 31.0 / 32},
        {"strongInOut", ease::strongInOut, 0.25, 16.0 / 1024},
        {"strongInOut", ease::strongInOut, 0.75, 1 - 16.0 / 1024},
        // The first hop of the bounce lands at 1/2.75, the second tops out at 0.75.
        {"bounceOut", ease::bounceOut, 1 / 2.75, 1},
        {"bounceOut", ease::bounceOut, 1.5 / 2.75, 0.75},
        {"bounceOut", ease::bounceOut, 0.5, 0.765625},
        {"bounceIn", ease::bounceIn, 0.5, 0.234375},
        // Elastic out: period 0.3, crossing 1 a quarter period in, peaking at half a period.
        {"elasticOut", ease::elasticOut, 0.075, 1},
        {"elasticOut", ease::elasticOut, 0.15, 1 + std::pow(2, -1.5)},
        {"elasticOut", ease::elasticOut, 0.375, 1},
        {"elasticIn", ease::elasticIn, 0.85, -std::pow(2, -1.5)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.fn(c.t), c.expected, 1e-9) << c.name << " at " << c.t;
}

TEST(EaseTest, InOutEasesAreSymmetricAboutTheMiddle) {
    for (tw::Ease fn :
         {ease::quadInOut, ease::strongInOut, ease::elasticInOut, ease::bounceInOut}) {
        EXPECT_NEAR(fn(0.5), 0.5, 1e-9);
        // Points below the middle are enough, since 1 - t supplies the matching point above it,
        // such as 0.33 and 0.67.
        for (double t : {0.1, 0.2, 0.33, 0.45}) EXPECT_NEAR(fn(1 - t), 1 - fn(t), 1e-9) << t;
    }
}

TEST(EaseTest, InIsOutPlayedBackwards) {
    std::pair<tw::Ease, tw::Ease> pairs[] = {{ease::quadIn, ease::quadOut},
                                             {ease::strongIn, ease::strongOut},
                                             {ease::elasticIn, ease::elasticOut},
                                             {ease::bounceIn, ease::bounceOut}};
    for (auto [in, out] : pairs)
        for (double t : {0.1, 0.37, 0.5, 0.8}) EXPECT_NEAR(in(t), 1 - out(1 - t), 1e-9) << t;
}

// The expected slopes are the derivatives at 0: 1 - (1 - t)^2 starts at 2 and 1 - (1 - t)^5 at 5.
TEST(EaseTest, InitialSlopeOfOutEases) {
    EXPECT_NEAR(tw::initialSlope(ease::linear), 1, 1e-4);
    EXPECT_NEAR(tw::initialSlope(ease::quadOut), 2, 1e-4);
    EXPECT_NEAR(tw::initialSlope(ease::strongOut), 5, 1e-4);
    // An ease that starts flat has no useful slope: the throw falls back to 1.
    EXPECT_EQ(tw::initialSlope(ease::quadIn), 1);
}

}  // namespace
