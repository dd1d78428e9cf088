/*
 * Checks that whatever is registered through a scope ends with that scope. A table of registration
 * kinds drives the first five tests: a row registers a counting callback and then makes it due, so
 * the same tests cover listeners, timers, tweens, HTTP exchanges, alerts and guarded callbacks.
 * Those tests differ in when the scope ends: after firing, before it, half way, or by clear(). The
 * later ones look at the scope itself: the order of its ends, its size over time and its life
 * beyond a context.
 */
#include "platform/runtime/Scope.h"

#include "platform/device/alert/AlertPort.h"
#include "platform/device/alert/FakeAlertPort.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/tween/Engine.h"
#include "platform/tween/Throw.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

#include "support/ContextFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::Event;
using platform::Scope;
namespace tw = platform::tween;

namespace {

// An event with a payload, for the typed listener.
class NumberEvent : public Event {
public:
    explicit NumberEvent(int n) : Event(u"number"_s), n(n) {}
    int n;
};

// One kind of registration: how an owner makes it through a scope, and what
// makes its callback due.
struct Kind {
    const char* name;
    std::function<void(Scope&, int& calls)> make;
    std::function<void()> fire;
};

class ScopeTest : public testsupport::ContextTest {
protected:
    // Rows act on the fixture's members through this, so they are made afresh inside a test and
    // must not outlive it. Some rows count more than once per firing: the tween counts its updates
    // as well as its end, the exchange its status and its body. Tests therefore compare with zero
    // or with an earlier count, not with a fixed number.
    std::vector<Kind> kinds() {
        auto count = [](int& calls) { return [&calls] { ++calls; }; };
        return {
            {"event listener",
             [this](Scope& s, int& calls) {
                 dispatcher.addEventListener(s, "ping", [&calls](Event&) { ++calls; });
             },
             [this] { dispatcher.dispatchEvent("ping"); }},
            {"typed listener",
             [this](Scope& s, int& calls) {
                 dispatcher.on<NumberEvent>(s, "number",
                                            [&calls](NumberEvent& e) { calls += e.n; });
             },
             [this] { dispatcher.dispatchEvent(NumberEvent(1)); }},
            {"delayed call",
             [this, count](Scope& s, int& calls) { scheduler().callLater(s, 100ms, count(calls)); },
             [this] { advance(200ms); }},
            {"deferred call",
             [this, count](Scope& s, int& calls) { scheduler().defer(s, count(calls)); },
             [this] { advance(0ms); }},
            {"repeating call",
             [this, count](Scope& s, int& calls) { scheduler().callEvery(s, 50ms, count(calls)); },
             [this] { advance(200ms); }},
            {"frame listener",
             [this, count](Scope& s, int& calls) { scheduler().onFrame(s, count(calls)); },
             [this] { advance(100ms); }},
            {"tween",
             [this](Scope& s, int& calls) {
                 // The tween lasts 0.1 s and the firing advances 0.3 s, so its end is reached with
                 // room to spare. Counting updates too shows up a tween that goes on moving after
                 // its scope has gone, even before it completes.
                 tw::to(
                     s, tw::Target::value(number), 0.1,
                     tw::Vars({{"value", 1}}).onUpdate([&calls] { ++calls; }).onComplete([&calls] {
                         ++calls;
                     }));
             },
             [this] { advance(300ms); }},
            {"from tween",
             [this](Scope& s, int& calls) {
                 tw::from(s, tw::Target::value(number), 0.1,
                          tw::Vars({{"value", 1}}).onComplete([&calls] { ++calls; }));
             },
             [this] { advance(300ms); }},
            {"from-to tween",
             [this](Scope& s, int& calls) {
                 tw::fromTo(s, tw::Target::value(number), 0.1, tw::Vars({{"value", 1}}),
                            tw::Vars({{"value", 2}}).onComplete([&calls] { ++calls; }));
             },
             [this] { advance(300ms); }},
            {"delayed tween call",
             [count](Scope& s, int& calls) { tw::delayedCall(s, 0.1, count(calls)); },
             [this] { advance(300ms); }},
            {"frame-delayed call",
             [count](Scope& s, int& calls) { tw::delayedCallFrames(s, 2, count(calls)); },
             [this] { advance(100ms); }},
            {"timeline",
             [this, count](Scope& s, int& calls) {
                 // The local pointer goes when this returns, yet the timeline must play on, so its
                 // life cannot hang on that handle. It counts twice, by a call placed after the
                 // tween and by its completion.
                 auto timeline = tw::Timeline::create(s);
                 timeline->to(tw::Target::value(number), 0.1, tw::Vars({{"value", 3}}));
                 timeline->call(count(calls));
                 timeline->setOnComplete(count(calls));
             },
             [this] { advance(300ms); }},
            {"throw",
             [this, count](Scope& s, int& calls) {
                 tw::ThrowVars vars;
                 vars.properties.push_back({"value", 500, 1000, {}, 0, 100});
                 vars.maxDuration = 0.2;
                 vars.onComplete = count(calls);
                 tw::throwProps(s, tw::Target::value(number), vars);
             },
             [this] { advance(1500ms); }},
            {"HTTP exchange",
             [this, count](Scope& s, int& calls) {
                 platform::net::HttpHandlers handlers;
                 handlers.onStatus = [&calls](int, const auto&) { ++calls; };
                 handlers.onComplete = [&calls](const QByteArray&) { ++calls; };
                 // The exchange is kept in the fixture, so it can still be looked at after the
                 // scope has gone, and its end is then due to the scope, not to the loss of its
                 // last pointer.
                 exchanges.push_back(
                     context.port<platform::net::HttpPort>().start(s, {}, std::move(handlers)));
             },
             [this] {
                 // Exchanges that a scope has closed are no longer running and get no answer; one
                 // that was left open would be answered here and would count.
                 for (auto& call : http->calls())
                     if (call->running()) call->respond(200, "{}");
                 advance(0ms);
             }},
            {"alert answer",
             [count](Scope& s, int& calls) {
                 platform::device::showAlert(s, "Achtung", "Text", {"OK"},
                                             [&calls](int) { ++calls; });
             },
             [this] {
                 while (alerts->press(0)) {
                 }
             }},
            {"permission answer",
             [this](Scope& s, int& calls) {
                 files.setPermission(platform::io::Permission::Undecided);
                 files.requestPermission(s, [&calls](platform::io::Permission) { ++calls; });
             },
             [this] { advance(0ms); }},
            {"frame script",
             [this, count](Scope& s, int& calls) {
                 clip.setTotalFrames(3);
                 clip.gotoAndStop(1);
                 clip.addFrameScript(s, 2, count(calls));
             },
             [this] { clip.gotoAndStop(2); }},
            {"guarded field",
             [this](Scope& s, int& calls) { onEnd = s.guard([&calls] { ++calls; }); },
             [this] {
                 // The field belongs to the fixture and outlives the scope, so the callback is
                 // still in it when the scope has gone; the guard itself has to turn the later
                 // call into nothing.
                 if (onEnd) onEnd();
             }},
        };
    }

    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<platform::device::FakeAlertPort> alerts = fakes.alerts;
    platform::io::MemoryFileSystem files;
    platform::EventDispatcher dispatcher;
    platform::MovieClip clip;
    double number = 0;
    std::vector<std::shared_ptr<platform::net::HttpExchange>> exchanges;
    // A callback kept in a field, as a video view keeps its end.
    std::function<void()> onEnd;
};

TEST_F(ScopeTest, ARegistrationRunsWhileItsScopeLives) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Scope scope;
        int calls = 0;
        kind.make(scope, calls);
        kind.fire();
        EXPECT_GT(calls, 0);
    }
}

TEST_F(ScopeTest, NoCallbackRunsAfterItsScopeHasGone) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The count is declared before the scope and outlives it, so a callback that came too late
        // would still write to a living int and be seen.
        int calls = 0;
        auto scope = std::make_unique<Scope>();
        kind.make(*scope, calls);
        scope.reset();
        kind.fire();
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(ScopeTest, ClearEndsWhatWasTiedAndTheScopeTakesNewRegistrations) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Scope scope;
        int before = 0;
        kind.make(scope, before);
        // Both rounds are registered before anything fires: the first count must stay 0 because
        // clear() ended it, and the second must rise because the scope is still usable.
        scope.clear();
        int after = 0;
        kind.make(scope, after);
        kind.fire();
        EXPECT_EQ(before, 0);
        EXPECT_GT(after, 0);
    }
}

TEST_F(ScopeTest, AScopeThatGoesMidWayStopsARunningRegistration) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        int calls = 0;
        auto scope = std::make_unique<Scope>();
        kind.make(*scope, calls);
        advance(50ms);  // half of most delays; frames have begun
        // What ran in the first 50 ms is allowed; from here the count must stand still. The
        // repeating call has counted 1 by now, and without the scope's end the 200 ms that follow
        // would bring it to 5.
        int seen = calls;
        scope.reset();
        kind.fire();
        EXPECT_EQ(calls, seen);
    }
}

TEST_F(ScopeTest, EndingFreesWhatTheRegistrationsHeld) {
    const std::int64_t listeners = platform::EventDispatcher::liveListenerCount();
    const std::size_t pending = scheduler().pendingCount();
    const std::size_t frames = scheduler().frameListenerCount();
    {
        Scope scope;
        int calls = 0;
        for (const Kind& kind : kinds()) kind.make(scope, calls);
        EXPECT_GT(platform::EventDispatcher::liveListenerCount(), listeners);
        EXPECT_GT(scheduler().pendingCount(), pending);
        EXPECT_GT(scheduler().frameListenerCount(), frames);
        EXPECT_GT(tw::Engine::instance().activeCount(), 0u);
    }
    EXPECT_EQ(platform::EventDispatcher::liveListenerCount(), listeners);
    EXPECT_EQ(tw::Engine::instance().activeCount(), 0u);
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_TRUE(http->last().closed());
    advance(1000ms);  // the engine's frame listener goes with its last animation
    EXPECT_EQ(scheduler().pendingCount(), pending);
    EXPECT_EQ(scheduler().frameListenerCount(), frames);
}

TEST_F(ScopeTest, EndsRunNewestFirstAndOnesTiedWhileEndingEndToo) {
    std::vector<int> order;
    {
        Scope scope;
        scope.tie([&] { order.push_back(1); });
        scope.tie([&] {
            order.push_back(2);
            scope.tie([&] { order.push_back(4); });
        });
        scope.tie([&] { order.push_back(3); });
    }
    // 3 runs first, then 2, which ties 4 while the ending is under way, then 1. The late one is
    // not lost: it runs after those that were already there.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 4}));
}

TEST_F(ScopeTest, ALongLivedScopeForgetsWhatHasEndedByItself) {
    Scope scope;
    int calls = 0;
    for (int i = 0; i < 1000; ++i) {
        scheduler().defer(scope, [&] { ++calls; });
        tw::delayedCall(scope, 0, [&] { ++calls; });
        // 20 ms is longer than one frame of 16.67 ms, so the zero-delay tween call, which the
        // engine runs on a frame, is over within its round. Two calls in 1000 rounds make 2000,
        // and a size under 64 shows that ended registrations are dropped as the scope lives on.
        advance(20ms);
    }
    EXPECT_EQ(calls, 2000);
    EXPECT_LT(scope.size(), 64u);
}

TEST_F(ScopeTest, AScopeMayOutliveTheRunItsRegistrationsWereMadeIn) {
    Scope scope;
    int calls = 0;
    auto clipOfTheRun = std::make_shared<platform::Sprite>();
    {
        platform::Context run(std::make_unique<platform::Scheduler>());
        run.setLogToStderr(false);
        run.scheduler().callLater(scope, 10ms, [&] { ++calls; });
        run.scheduler().onFrame(scope, [&] { ++calls; });
        tw::to(scope, tw::Target::value(number), 1, tw::Vars({{"value", 1}}));
        clipOfTheRun->addEventListener(scope, "ping", [&](Event&) { ++calls; });
    }
    // The run's scheduler and tweens are gone by now, so ending those registrations must not reach
    // into them; the sprite was made outside the run and is still alive, and its listener must be
    // taken off.
    scope.clear();
    clipOfTheRun->dispatchEvent("ping");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(clipOfTheRun->hasEventListener("ping"));
}

TEST_F(ScopeTest, AHandleStillRemovesItsListenerEarly) {
    Scope scope;
    int calls = 0;
    auto handle = dispatcher.addEventListener(scope, "ping", [&](Event&) { ++calls; });
    handle.remove();
    dispatcher.dispatchEvent("ping");
    EXPECT_EQ(calls, 0);
}

TEST_F(ScopeTest, AGuardedCallbackWithAResultGivesAnEmptyOneOnceItsScopeHasGone) {
    auto scope = std::make_unique<Scope>();
    auto held = std::make_shared<int>(7);
    auto give = scope->guard([held] { return held; });
    auto twice = scope->guard([](int n) { return 2 * n; });
    // Code that asks whether a callback takes an argument must get the same answer for the guarded
    // one; a guard open to any arguments would claim to take an int here.
    static_assert(!std::is_invocable_v<decltype(give)&, int>,
                  "the guard takes what the callback takes");
    EXPECT_EQ(give(), held);
    EXPECT_EQ(twice(4), 8);
    scope.reset();
    // A guarded callback must still return something of its type, and that is an empty value: a
    // null pointer here, 0 for the int.
    EXPECT_EQ(give(), nullptr);
    EXPECT_EQ(twice(4), 0);
}

}  // namespace
