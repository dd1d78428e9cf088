/*
 * Checks how events travel through listeners and how listeners and timers end. Small dispatchers
 * get listeners that write into a local log, an event is dispatched, and the log shows who ran and
 * in what order. Several tests remove listeners, scopes or the dispatcher itself while a dispatch
 * or a removal is still going on. Some of them compare the global count of live listeners with its
 * value at the start to find listeners left behind. The timer tests advance virtual time instead
 * of waiting.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "support/ContextFixture.h"

#include <memory>
#include <vector>

using namespace std::chrono_literals;

using platform::Event;
using platform::EventDispatcher;
using platform::EventPhase;

namespace {
// A dispatcher with a parent chain, as display objects have.
struct Node : EventDispatcher {
    // Not owned: a parent has to live for as long as its children dispatch.
    Node* parent = nullptr;
    // Collects the ancestors from the nearest parent up to the root, without the node itself, and
    // hands them to dispatchAlong. For leaf, mid and root, the chain of leaf is mid, root; the
    // capture phase walks it from the far end and the bubble phase from the near one.
    bool dispatchEvent(Event& e) override {
        std::vector<EventDispatcher*> chain;
        for (Node* p = parent; p; p = p->parent) chain.push_back(p);
        return dispatchAlong(e, chain);
    }
    using EventDispatcher::dispatchEvent;
};
}  // namespace

class EventDispatcherTest : public testsupport::ContextTest {};

TEST_F(EventDispatcherTest, CaptureTargetBubbleOrder) {
    Node root, mid, leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<QString> log;
    // Makes a listener that logs its name and the phase number: 1 for capture, 2 for the target
    // and 3 for bubbling.
    auto rec = [&](const char* who) {
        return [&log, who](Event& e) {
            log.push_back(QString("%1:%2").arg(who).arg(int(e.eventPhase())));
        };
    };
    root.addEventListener("x", rec("root"), true);
    root.addEventListener("x", rec("root"));
    mid.addEventListener("x", rec("mid"));
    leaf.addEventListener("x", rec("leaf"));
    leaf.addEventListener("x", rec("leafcap"), true);  // capture listeners miss the target phase

    leaf.dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (std::vector<QString>{"root:1", "leaf:2", "mid:3", "root:3"}));

    log.clear();
    // Without bubbling the way down still takes place, so the capture listener on root runs, but
    // nothing runs after the target.
    leaf.dispatchEvent(Event("x", false));
    EXPECT_EQ(log, (std::vector<QString>{"root:1", "leaf:2"}));
}

TEST_F(EventDispatcherTest, StopPropagationFinishesTheCurrentObjectStopImmediateDoesNot) {
    Node root, leaf;
    leaf.parent = &root;
    std::vector<int> log;
    leaf.addEventListener("x", [&](Event& e) {
        log.push_back(1);
        // The second listener on leaf still runs, since it belongs to the object being served;
        // root is no longer reached.
        e.stopPropagation();
    });
    leaf.addEventListener("x", [&](Event&) { log.push_back(2); });
    root.addEventListener("x", [&](Event&) { log.push_back(3); });
    leaf.dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (std::vector<int>{1, 2}));

    Node only;
    log.clear();
    only.addEventListener("y", [&](Event& e) {
        log.push_back(1);
        // Ends the dispatch at once, so even the next listener on the same object is skipped.
        e.stopImmediatePropagation();
    });
    only.addEventListener("y", [&](Event&) { log.push_back(2); });
    only.dispatchEvent("y");
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDispatch) {
    EventDispatcher d;
    std::vector<int> log;
    // Declared ahead of both listeners, because the first one refers to it before the second is
    // registered.
    platform::ListenerHandle second;
    d.addEventListener("x", [&](Event&) {
        log.push_back(1);
        second.remove();
        // A listener added during a dispatch waits for the next one. The second dispatch logs 1
        // and 3 and adds yet another listener, which again does not run in that round.
        d.addEventListener("x", [&](Event&) { log.push_back(3); });
    });
    second = d.addEventListener("x", [&](Event&) { log.push_back(2); });
    d.dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<int>{1}));
    log.clear();
    d.dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

TEST_F(EventDispatcherTest, PriorityThenRegistrationOrder) {
    EventDispatcher d;
    std::vector<int> log;
    d.addEventListener("x", [&](Event&) { log.push_back(1); });
    // The last argument is the priority, here 5 against the default. Higher values run first, and
    // equal ones keep the order of registration, which gives 2, 4, 1, 3.
    d.addEventListener(
        "x", [&](Event&) { log.push_back(2); }, false, 5);
    d.addEventListener("x", [&](Event&) { log.push_back(3); });
    d.addEventListener(
        "x", [&](Event&) { log.push_back(4); }, false, 5);
    d.dispatchEvent("x");
    EXPECT_EQ(log, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(EventDispatcherTest, ScopeRemovesAndHandlesOutliveTheirDispatcher) {
    // The count covers all dispatchers, so the test compares it with the value at the start and
    // not with zero.
    auto before = EventDispatcher::liveListenerCount();
    platform::ListenerHandle dangling;
    {
        EventDispatcher d;
        int calls = 0;
        {
            platform::Scope scope;
            // Tied to the scope, so it ends with the inner block. The other listener stays, and
            // the second dispatch adds just one call, from 2 to 3.
            d.addEventListener(scope, "x", [&](Event&) { ++calls; });
            dangling = d.addEventListener("x", [&](Event&) { ++calls; });
            d.dispatchEvent("x");
            EXPECT_EQ(calls, 2);
        }
        d.dispatchEvent("x");
        EXPECT_EQ(calls, 3);
    }
    EXPECT_FALSE(dangling.active());
    dangling.remove();  // a no-op, not a crash
    EXPECT_EQ(EventDispatcher::liveListenerCount(), before);
}

TEST_F(EventDispatcherTest, ListenerMayDestroyItsDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    d->addEventListener("x", [&](Event&) {
        ++calls;
        // Destroys the dispatcher in the middle of its own dispatch. The dispatch must notice this
        // and not go on to the second listener, so the count stays at 1.
        d.reset();
    });
    d->addEventListener("x", [&](Event&) { ++calls; });
    d->dispatchEvent("x");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventDispatcherTest, AListenerThatGoesMayEndAnotherOfItsDispatcher) {
    // The closure of one listener holds the scope of another listener of the
    // same dispatcher, as the task library's adapters do.
    auto before = EventDispatcher::liveListenerCount();
    // The closure can be destroyed in two ways, by removing the listener or along with the
    // dispatcher, and both must cope with a second removal starting inside the first.
    for (bool byHandle : {true, false}) {
        SCOPED_TRACE(byHandle ? "removed by its handle" : "gone with its dispatcher");
        auto d = std::make_unique<EventDispatcher>();
        auto other = std::make_shared<platform::Scope>();
        int calls = 0;
        d->addEventListener(*other, "y", [&](Event&) { ++calls; });
        auto holder = d->addEventListener("x", [other](Event&) {});
        // The closure now holds the last reference to the scope. Destroying the closure ends the
        // scope, which in turn removes the "y" listener from the same dispatcher.
        other.reset();
        if (byHandle) {
            holder.remove();
            d->dispatchEvent("y");
            EXPECT_EQ(calls, 0);
            EXPECT_EQ(d->listenerCount(), 0u);
        }
        d.reset();
    }
    EXPECT_EQ(EventDispatcher::liveListenerCount(), before);
}

TEST_F(EventDispatcherTest, TypedListenerSkipsOtherEventClasses) {
    struct Payload : Event {
        Payload() : Event("x") {}
        int n = 7;
    };
    EventDispatcher d;
    int got = 0;
    d.on<Payload>("x", [&](Payload& p) { got = p.n; });
    // A plain event with the same name is not a Payload, so the typed listener is passed over and
    // got stays 0.
    d.dispatchEvent("x");
    EXPECT_EQ(got, 0);
    Payload p;
    d.dispatchEvent(p);
    EXPECT_EQ(got, 7);
}

class TimerTest : public testsupport::ContextTest {};

TEST_F(TimerTest, RepeatCountAndComplete) {
    platform::Timer t(100ms, 3);
    std::vector<QString> log;
    t.addEventListener(platform::Timer::TIMER,
                       [&](Event&) { log.push_back(QString("t%1").arg(t.currentCount())); });
    t.addEventListener(platform::Timer::TIMER_COMPLETE, [&](Event&) { log.push_back("done"); });
    t.start();
    // Far longer than the 300 ms that three rounds need, so a timer that ran on past its repeat
    // count would show up in the log.
    advance(1000ms);
    EXPECT_EQ(log, (std::vector<QString>{"t1", "t2", "t3", "done"}));
    EXPECT_FALSE(t.running());
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
}

TEST_F(TimerTest, StopKeepsCountResetClearsIt) {
    // No repeat count is given, so the timer runs until it is stopped. In 120 ms it fires at 50
    // and 100; while stopped it adds nothing in 500 ms, and after the restart one more interval
    // takes the count from 2 to 3.
    platform::Timer t(50ms);
    t.start();
    advance(120ms);
    t.stop();
    advance(500ms);
    EXPECT_EQ(t.currentCount(), 2);
    t.start();
    advance(50ms);
    EXPECT_EQ(t.currentCount(), 3);
}
