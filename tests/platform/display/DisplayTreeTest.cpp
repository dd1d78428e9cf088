/*
 * Checks the display tree: how events travel along the parent chain, how children are added, moved
 * and removed, who keeps objects alive, and when the stage asks for frames and repaints. Most
 * event tests write labels into the shared log and compare the whole sequence, so order and
 * repetition count as well as presence. Several listeners remove or release objects in the middle
 * of a dispatch, which pins down that the path is fixed before the first listener runs.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <QStringList>

using namespace platform;
using namespace std::chrono_literals;

namespace {

class DisplayTreeTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    QStringList log;

    // Logs the label with the phase in which the listener was called. The lambda keeps its own
    // copy of the label, since it outlives this call.
    ListenerHandle record(DisplayObject& o, const QString& label, const QString& type,
                          bool capture = false) {
        return o.addEventListener(
            type,
            [this, label](Event& e) {
                // Indexed by the numeric value of the phase, so the order of the names matters.
                static const char* phases[] = {"none", "capture", "target", "bubble"};
                log << label + ":" + phases[int(e.eventPhase())];
            },
            capture);
    }
};

TEST_F(DisplayTreeTest, EventRunsCaptureTargetBubbleAlongTheParentChain) {
    auto outer = stage->add(std::make_shared<Sprite>());
    auto inner = outer->add(std::make_shared<Sprite>());
    for (auto* o :
         {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(outer.get()),
          static_cast<DisplayObject*>(inner.get())}) {
        QString label = o == stage.get() ? "stage" : o == outer.get() ? "outer" : "inner";
        record(*o, label, "ping", true);
        record(*o, label, "ping", false);
    }
    // Capture listeners of the target itself are not called at the target.
    inner->dispatchEvent(Event("ping", true));
    // Each object has a capture and a normal listener, yet the target appears once: its capture
    // listener is skipped.
    EXPECT_EQ(log, QStringList({"stage:capture", "outer:capture", "inner:target", "outer:bubble",
                                "stage:bubble"}));

    log.clear();
    inner->dispatchEvent(Event("ping", false));
    // Without bubbling the way down through the capture phase still takes place; just the way back
    // up is left out.
    EXPECT_EQ(log, QStringList({"stage:capture", "outer:capture", "inner:target"}));
}

TEST_F(DisplayTreeTest, StopPropagationEndsAfterTheCurrentObject) {
    auto outer = stage->add(std::make_shared<Sprite>());
    auto inner = outer->add(std::make_shared<Sprite>());
    record(*inner, "inner", "ping");
    outer->addEventListener("ping", [&](Event& e) {
        log << "outer1";
        // The other listeners of the same object still run, so outer2 is logged while the stage
        // hears nothing.
        e.stopPropagation();
    });
    record(*outer, "outer2", "ping");
    record(*stage, "stage", "ping");
    inner->dispatchEvent(Event("ping", true));
    EXPECT_EQ(log, QStringList({"inner:target", "outer1", "outer2:bubble"}));
}

TEST_F(DisplayTreeTest, AddedAndRemovedEventsReachTheWholeSubtree) {
    auto page = std::make_shared<Sprite>();
    auto child = page->add(std::make_shared<Sprite>());
    record(*page, "page", DisplayEvent::ADDED);
    record(*page, "page", DisplayEvent::ADDED_TO_STAGE);
    record(*child, "child", DisplayEvent::ADDED_TO_STAGE);
    record(*page, "page", DisplayEvent::REMOVED);
    record(*page, "page", DisplayEvent::REMOVED_FROM_STAGE);
    record(*child, "child", DisplayEvent::REMOVED_FROM_STAGE);
    child->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) {
        // Still in the tree while the event runs.
        log << (child->stage() ? "child-on-stage" : "child-off-stage");
    });

    stage->addChild(page);
    // ADDED and ADDED_TO_STAGE log the same text, so the page appears twice; the child has a
    // listener for the stage event alone.
    EXPECT_EQ(log, QStringList({"page:target", "page:target", "child:target"}));
    log.clear();

    stage->removeChild(page.get());
    EXPECT_EQ(log, QStringList({"page:target", "page:target", "child:target", "child-on-stage"}));
    // The links are cleared once the listeners have run, for the whole subtree.
    EXPECT_EQ(page->stage(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(page->parent(), nullptr);
}

TEST_F(DisplayTreeTest, AddingOffStageSendsNoStageEvents) {
    auto page = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    record(*child, "child", DisplayEvent::ADDED_TO_STAGE);
    record(*child, "child", DisplayEvent::ADDED);
    // The page has no stage, so the child hears ADDED and nothing about a stage.
    page->addChild(child);
    EXPECT_EQ(log, QStringList({"child:target"}));
}

TEST_F(DisplayTreeTest, RemovalDuringDispatchFinishesThePathThatWasThere) {
    auto outer = stage->add(std::make_shared<Sprite>());
    auto inner = outer->add(std::make_shared<Sprite>());
    // A weak pointer lets the test see when outer is destroyed without keeping it alive itself.
    std::weak_ptr<DisplayObject> weakOuter = outer;
    inner->addEventListener("ping", [&](Event&) {
        log << "inner";
        stage->removeChild(outer.get());
        outer.reset();  // only the dispatch holds it now
        inner.reset();
    });
    stage->getChildAt(0)->addEventListener("ping", [&](Event& e) { log << "outer"; });
    record(*stage, "stage", "ping");
    // A separate reference to inner, because the listener resets the variable of that name during
    // the dispatch.
    auto target = std::static_pointer_cast<Sprite>(
        std::static_pointer_cast<Sprite>(stage->getChildAt(0))->getChildAt(0));
    target->dispatchEvent(Event("ping", true));
    // Outer was detached by the first listener, yet both it and the stage are still called: the
    // path was collected beforehand.
    EXPECT_EQ(log, QStringList({"inner", "outer", "stage:bubble"}));
    target.reset();
    // The dispatch must let go of its path when it ends, or outer would live on.
    EXPECT_TRUE(weakOuter.expired());
}

TEST_F(DisplayTreeTest, ListenerThatDestroysItsObjectEndsTheDispatchSafely) {
    auto holder = std::make_shared<Sprite>();
    auto victim = holder->add(std::make_shared<Sprite>());
    std::weak_ptr<DisplayObject> weak = victim;
    victim->addEventListener("ping", [&](Event&) {
        holder->removeChild(victim.get());
        victim.reset();
    });
    record(*holder, "holder", "ping");
    // The temporary pointer from lock keeps the object alive until this statement ends; after that
    // nothing owns it.
    weak.lock()->dispatchEvent(Event("ping", true));
    EXPECT_TRUE(weak.expired());
    // The parent is still reached, though the child was removed from it on the way.
    EXPECT_EQ(log, QStringList({"holder:bubble"}));
}

TEST_F(DisplayTreeTest, ChildrenByIndexAndName) {
    auto c = std::make_shared<Sprite>();
    auto a = c->add(std::make_shared<Sprite>());
    auto b = c->add(std::make_shared<Shape>());
    a->setName("a");
    b->setName("b");
    EXPECT_EQ(c->getChildByName("b"), b);
    EXPECT_EQ(c->childAs<Shape>("b"), b);
    // The name matches but the type does not, which gives null and not an exception.
    EXPECT_EQ(c->childAs<Sprite>("b"), nullptr);
    c->setChildIndex(b.get(), 0);
    EXPECT_EQ(c->getChildAt(0), b);
    c->addChild(b);  // re-adding moves it to the top
    EXPECT_EQ(c->getChildIndex(b.get()), 1);
    c->addChildAt(b, 0);
    // Index 2 is checked against the count with b still in the list; once b is taken out, it lands
    // at index 1.
    c->addChildAt(b, 2);  // one past the end: the top, as for a new child
    EXPECT_EQ(c->getChildIndex(b.get()), 1);
    // The order was a, b and becomes b, a.
    c->swapChildren(a.get(), b.get());
    EXPECT_EQ(c->getChildAt(0), b);

    auto other = std::make_shared<Sprite>();
    // An object has one parent at a time, so adding it elsewhere takes it out of its old
    // container.
    other->addChild(a);  // moves from c
    EXPECT_EQ(c->numChildren(), 1);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_TRUE(other->contains(a.get()));
    EXPECT_FALSE(c->contains(a.get()));

    // The new parent is already inside the object being added, which would close a loop; adding an
    // object to itself is refused for the same reason.
    EXPECT_THROW(a->addChild(other), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(c->addChildAt(std::make_shared<Sprite>(), 5), std::out_of_range);
    // Removing something that is not a child gives null; a belongs to other by now.
    EXPECT_EQ(c->removeChild(a.get()), nullptr);
}

TEST_F(DisplayTreeTest, ParentLinkClearsWhenTheParentGoes) {
    auto child = std::make_shared<Sprite>();
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
        EXPECT_EQ(child->parent(), parent.get());
    }
    // The child outlives its parent here, so the parent has to clear the link as it is destroyed.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DisplayTreeTest, LiveCountFollowsOwnership) {
    // The count covers every live display object, the fixture's stage included, hence the
    // comparison with a starting value.
    auto before = DisplayObject::liveCount();
    {
        auto root = std::make_shared<Sprite>();
        // Calling add returns the child, so the shape ends up inside the inner sprite; the three
        // are held through root alone.
        root->add(std::make_shared<Sprite>())->add(std::make_shared<Shape>());
        EXPECT_EQ(DisplayObject::liveCount(), before + 3);
    }
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(DisplayTreeTest, EnterFrameRunsOnlyWhileSomeoneListens) {
    auto s = std::make_shared<Sprite>();  // also off stage, as display objects do
    int frames = 0;
    advance(100ms);
    auto idleFrames = scheduler().frameCount();
    // Time has passed, but with no listener no frame was run.
    EXPECT_EQ(idleFrames, 0u);
    auto h = s->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++frames; });
    advance(1000ms);
    // One second gives about 60 frames; one more or less is allowed for where the first frame
    // falls.
    EXPECT_NEAR(frames, 60, 1);
    h.remove();
    auto stopped = scheduler().frameCount();
    advance(1000ms);
    // Removing the last listener stops the frames themselves, not just the calls to it.
    EXPECT_EQ(scheduler().frameCount(), stopped);
    EXPECT_NEAR(frames, 60, 1);
}

TEST_F(DisplayTreeTest, EnterFrameStopsWhenTheListeningObjectGoes) {
    int frames = 0;
    {
        auto s = std::make_shared<Sprite>();
        s->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { ++frames; });
        // The sprite is destroyed at the end of this block with its listener still registered, so
        // its going must end the frames as remove does.
        advance(100ms);
    }
    int seen = frames;
    auto count = scheduler().frameCount();
    advance(500ms);
    EXPECT_EQ(frames, seen);
    EXPECT_EQ(scheduler().frameCount(), count);
}

TEST_F(DisplayTreeTest, ChangesOnStageMarkItDirty) {
    int requests = 0;
    // Called when the stage turns from clean to dirty, not for each change.
    stage->setRepaintRequest([&] { ++requests; });
    stage->clearDirty();
    auto off = std::make_shared<Sprite>();
    off->setX(5);  // not on stage
    EXPECT_FALSE(stage->isDirty());
    auto s = stage->add(std::make_shared<Sprite>());
    EXPECT_TRUE(stage->isDirty());
    EXPECT_EQ(requests, 1);
    stage->clearDirty();
    // Setting the value it already has must not cause a repaint.
    s->setX(s->x());  // no change
    EXPECT_FALSE(stage->isDirty());
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 10, 10);
    // Drawing counts as a change as well and brings the second request; the alpha change then
    // finds the stage already dirty.
    EXPECT_TRUE(stage->isDirty());
    s->setAlpha(0.5);
    EXPECT_EQ(requests, 2);  // one request per dirty spell
}

}  // namespace
