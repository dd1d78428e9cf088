/*
 * Throws a plain number with a start velocity and a resistance and checks where it lands, how long
 * it takes and how far it strays on the way. Most tests go through a helper that runs one throw to
 * completion and returns its duration; the others set up the throw themselves because they watch
 * the value during the motion or stop it early. The number lives in the fixture, and its address
 * is what identifies the throw when it is killed. Snap points and limits are met exactly, while
 * free throws are compared with the computed natural end.
 */
#include "platform/tween/Engine.h"
#include "platform/tween/Throw.h"

#include "support/ContextFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace tw = platform::tween;
namespace ease = platform::tween::ease;

namespace {

// Leaving out ends, min and max gives a free throw that only resistance stops.
tw::ThrowProperty prop(double velocity, double resistance, std::vector<double> ends = {},
                       std::optional<double> min = {}, std::optional<double> max = {}) {
    tw::ThrowProperty p;
    p.name = "value";
    p.velocity = velocity;
    p.resistance = resistance;
    p.ends = std::move(ends);
    p.min = min;
    p.max = max;
    return p;
}

class ThrowTest : public testsupport::ContextTest {
protected:
    double y = 0;
    tw::Target target() { return tw::Target::value(y); }

    // Throws, runs it to its end and reports the duration it had.
    double run(tw::ThrowProperty p, double maxD, double minD, double overshoot) {
        p.name = "value";
        tw::ThrowVars vars;
        vars.properties = {p};
        vars.maxDuration = maxD;
        vars.minDuration = minD;
        vars.overshootTolerance = overshoot;
        vars.onComplete = [this] { done = true; };
        // One test may call this several times. Without the reset, the flag left by the previous
        // throw would end the wait below at once.
        done = false;
        auto tween = tw::throwProps(target(), vars);
        double duration = tween->duration();
        // The wait is capped one second beyond the longest duration allowed, so a throw that never
        // completes fails the check below instead of waiting forever.
        scheduler().advanceUntil([this] { return done; }, platform::Seconds(maxD + overshoot + 1));
        EXPECT_TRUE(done);
        return duration;
    }
    bool done = false;
};

TEST_F(ThrowTest, EndsExactlyOnTheEndValueNearestToTheNaturalEnd) {
    std::vector<double> snaps = {134, 64, -6, -76, -146, -216};
    struct Case {
        double start, velocity;
    } cases[] = {{134, -800}, {134, -3000}, {100, 0}, {-200, 2500}, {0, -40}, {-150, 10}};
    for (const auto& c : cases) {
        y = c.start;
        double natural = tw::naturalEnd(c.start, c.velocity, 700);
        double expected = snaps.front();
        // The strict comparison keeps the earlier entry when two snap points are equally near.
        for (double s : snaps)
            if (std::abs(s - natural) < std::abs(expected - natural)) expected = s;
        double d = run(prop(c.velocity, 700, snaps), 2, 0, 1);
        EXPECT_EQ(y, expected) << "start " << c.start << " velocity " << c.velocity;
        EXPECT_GE(d, 0) << c.velocity;
        // The upper bound is maxDuration plus the overshoot tolerance: 2 + 1 = 3.
        EXPECT_LE(d, 3) << c.velocity;
    }
}

TEST_F(ThrowTest, EndsWithinLimits) {
    struct Case {
        double start, velocity, expected;
    } cases[] = {
        {134, 5000, 450},                       // flung past the upper limit: rests on it
        {134, -9000, -500},                     // past the lower limit
        {0, 300, tw::naturalEnd(0, 300, 700)},  // inside: rests where resistance stops it
    };
    for (const auto& c : cases) {
        y = c.start;
        run(prop(c.velocity, 700, {}, -500, 450), 2, 0, 1);
        EXPECT_DOUBLE_EQ(y, c.expected) << c.velocity;
    }
}

TEST_F(ThrowTest, DurationsStayWithinTheirBounds) {
    for (double v : {1.0, 10.0, 100.0, 1000.0, 10000.0, -3.0, -50000.0}) {
        y = 0;
        // With no snap point or limit to come back to, the overshoot tolerance of 2 adds nothing:
        // the bound checked stays at 10, not 12.
        double d = run(prop(v, 250), 10, 0.25, 2);
        EXPECT_GE(d, 0.25) << v;
        EXPECT_LE(d, 10) << v;
        // A free throw rests where resistance alone stops it.
        EXPECT_NEAR(y, tw::naturalEnd(0, v, 250), 1e-9) << v;
    }
}

TEST_F(ThrowTest, LeavesAtTheStartVelocity) {
    y = 0;
    tw::ThrowVars vars;
    vars.properties = {prop(600, 250)};
    vars.maxDuration = 10;
    vars.minDuration = 0.25;
    tw::throwProps(target(), vars);
    // A single frame is measured, before resistance has slowed the value much. At 60 frames per
    // second 600 units per second is about 10 units, and the tolerance of 30 is 5 percent of the
    // speed.
    advance(scheduler().frameInterval());
    double measured = y / platform::Seconds(scheduler().frameInterval()).count();
    EXPECT_NEAR(measured, 600, 30);
}

TEST_F(ThrowTest, AtRestItStillEndsOnASnapPoint) {
    y = 50;
    // 50 is 20 away from 70 but 50 away from 0, so the value moves although it has no velocity.
    run(prop(0, 700, {0, 70, 140}), 2, 0, 1);
    EXPECT_EQ(y, 70);
}

TEST_F(ThrowTest, ThrownAwayFromItsLimitItOvershootsAndComesBack) {
    // Already beyond the upper limit and still moving away from it.
    y = 480;
    double furthest = y;
    tw::ThrowVars vars;
    vars.properties = {prop(400, 700, {}, {}, 450)};
    vars.maxDuration = 2;
    vars.minDuration = 0;
    vars.overshootTolerance = 1;
    // The end value alone would not show the overshoot, so the furthest point is recorded at the
    // updates in between.
    vars.onUpdate = [&] { furthest = std::max(furthest, y); };
    vars.onComplete = [&] { done = true; };
    auto tween = tw::throwProps(target(), vars);
    EXPECT_LE(tween->duration(), 3);
    scheduler().advanceUntil([&] { return done; }, 4000ms);
    EXPECT_GT(furthest, 480);
    EXPECT_EQ(y, 450);
}

// However fast it is thrown away from its end, it goes no further past the
// end than the overshoot allowance, nor further out than it started.
TEST_F(ThrowTest, ThrownFastAwayFromItsEndItStaysWithinTheOvershootAllowance) {
    // The allowance is 700 * 1^2 / 2 = 350, so a value limited to 450 may travel out to 800 at
    // most.
    const double allowance = tw::overshootDistance(700, 1);
    EXPECT_DOUBLE_EQ(allowance, 350);
    const struct {
        double start, velocity;
    } cases[] = {{450, 400}, {450, 8000}, {450, 900000}, {600, 50000}, {900, 50000}, {450, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " at " << c.velocity);
        y = c.start;
        double furthest = y;
        tw::ThrowVars vars;
        vars.properties = {prop(c.velocity, 700, {}, {}, 450)};
        vars.maxDuration = 2;
        vars.minDuration = 0;
        vars.overshootTolerance = 1;
        vars.onUpdate = [&] { furthest = std::max(furthest, y); };
        vars.onComplete = [&] { done = true; };
        done = false;
        auto tween = tw::throwProps(target(), vars);
        EXPECT_LE(tween->duration(), 3);
        scheduler().advanceUntil([&] { return done; }, 4000ms);
        EXPECT_TRUE(done);
        // A start at 900 is already beyond 800, so there the start itself is the bound and the
        // value may only come back.
        EXPECT_LE(furthest, std::max(450 + allowance, c.start) + 1e-9);
        // Outward motion is expected only with some velocity and room left: 600 has 200 units to
        // go, 900 has none.
        if (c.velocity > 0 && c.start < 450 + allowance) {
            EXPECT_GT(furthest, c.start);
        }
        EXPECT_EQ(y, 450);
    }
}

TEST_F(ThrowTest, APressStopsAThrowWhereItIs) {
    y = 0;
    tw::ThrowVars vars;
    vars.properties = {prop(900, 250)};
    tw::throwProps(target(), vars);
    advance(300ms);
    // The target was built from y, so the address of y finds the throw.
    tw::killTweensOf(&y);
    double at = y;
    // Time goes on after the kill to show that no later frame writes the value.
    advance(3000ms);
    EXPECT_EQ(y, at);
    EXPECT_GT(at, 0);
}

}  // namespace
