/*
 * Sends pointer and key input to a Stage and checks which display objects get which events, in
 * what order and with what coordinates. Most tests place rectangles from button() on the fixture's
 * stage, attach listeners, call pointerDown, pointerMove and pointerUp in stage coordinates, and
 * compare the recorded log or a local variable with the expected result. Cases that depend on time
 * call the fixture's advance() between taps. The last tests cover focus, key delivery and the
 * lookup of key codes by name.
 */
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include "support/ContextFixture.h"

#include <QStringList>

using namespace platform;
using namespace std::chrono_literals;

namespace {

class InputTest : public testsupport::ContextTest {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    QStringList log;

    // The rectangle starts at the sprite's own origin, so x and y are its top left corner on an
    // unscaled parent: button("b", 200, 0) covers x 200 to 300 and y 0 to 50.
    std::shared_ptr<Sprite> button(const QString& name, double x, double y, double w = 100,
                                   double h = 50) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->graphics().beginFill(0x336699);
        s->graphics().drawRect(0, 0, w, h);
        s->setPosition(x, y);
        return s;
    }
    // Entries read name:type, for example "a:click". The listener holds o by reference, so o must
    // outlive its last dispatch, while type is copied because the loop variable is gone by then.
    void listen(DisplayObject& o, std::initializer_list<QString> types) {
        for (const auto& type : types)
            o.addEventListener(type, [this, &o, type](Event& e) {
                // Without this check a parent such as panel would also log events that bubble up
                // from its children.
                if (e.eventPhase() != EventPhase::AtTarget) return;
                log << o.name() + ":" + type;
            });
    }
    void tap(double x, double y) {
        stage->pointerDown({x, y});
        stage->pointerUp({x, y});
    }
};

// The array behind a namespace-scope initializer_list lives as long as the list itself, so tests
// can pass it by value to listen().
const std::initializer_list<QString> kAll = {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                                             MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK,
                                             MouseEvent::RELEASE_OUTSIDE};

TEST_F(InputTest, PressAndReleaseOnTheSameObjectIsAClick) {
    auto a = stage->add(button("a", 0, 0));
    listen(*a, kAll);
    stage->pointerDown({10, 10});
    stage->pointerMove({60, 30});  // moving within it keeps the click
    stage->pointerUp({60, 30});
    EXPECT_EQ(log, QStringList({"a:mouseDown", "a:mouseUp", "a:click"}));
}

TEST_F(InputTest, ReleaseElsewhereIsNoClick) {
    auto a = stage->add(button("a", 0, 0));
    auto b = stage->add(button("b", 200, 0));
    listen(*a, kAll);
    listen(*b, kAll);
    stage->pointerDown({10, 10});
    stage->pointerMove({210, 10});
    stage->pointerUp({210, 10});
    // The release belongs to b, which lies under the pointer; a, which took the press, is told
    // afterwards with releaseOutside. Neither gets a click, since press and release had different
    // targets.
    EXPECT_EQ(log, QStringList({"a:mouseDown", "b:mouseUp", "a:releaseOutside"}));
}

TEST_F(InputTest, DoubleClickNeedsTheFlagAndTheInterval) {
    auto a = stage->add(button("a", 0, 0));
    listen(*a, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    tap(10, 10);
    tap(10, 10);
    EXPECT_EQ(log, QStringList({"a:click", "a:click"}));  // not enabled

    log.clear();
    a->setDoubleClickEnabled(true);
    // The long pause keeps the next tap from pairing with the taps made before the flag was set.
    advance(1000ms);
    tap(10, 10);
    advance(300ms);
    tap(10, 10);
    tap(10, 10);  // a third starts over
    // The second tap of a pair reports doubleClick in place of click. The pair is then used up, so
    // the third tap is a plain click although no time has passed since the second.
    EXPECT_EQ(log, QStringList({"a:click", "a:doubleClick", "a:click"}));

    log.clear();
    stage->setDoubleClickInterval(200ms);
    advance(1000ms);
    tap(10, 10);
    // 250 ms is beyond the 200 ms just set, so both taps are single clicks, while the 300 ms gap
    // above still paired under the earlier interval.
    advance(250ms);
    tap(10, 10);
    EXPECT_EQ(log, QStringList({"a:click", "a:click"}));
}

TEST_F(InputTest, DoubleClickIntervalComesFromTheSettings) {
    // The setting is stored before the Stage is made, and its text "120" comes back as 120 ms.
    context.setSetting("doubleClickInterval", "120");
    Stage s;
    EXPECT_EQ(s.doubleClickInterval(), 120ms);
}

TEST_F(InputTest, OverAndOutFollowThePointer) {
    auto panel = stage->add(std::make_shared<Sprite>());
    panel->setName("panel");
    auto a = panel->add(button("a", 0, 0));
    auto b = panel->add(button("b", 200, 0));
    for (auto* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(a.get()),
                    static_cast<DisplayObject*>(b.get())})
        listen(*o, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                    MouseEvent::ROLL_OUT});
    stage->pointerMove({10, 10});
    // Roll events run from the outermost object entered to the innermost. The panel has no drawing
    // and is not the target, yet it rolls over because the pointer entered one of its children.
    EXPECT_EQ(log, QStringList({"panel:rollOver", "a:rollOver", "a:mouseOver"}));
    log.clear();
    stage->pointerMove({20, 10});
    EXPECT_TRUE(log.isEmpty());
    stage->pointerMove({210, 10});
    // Going from a to b stays inside panel, so panel logs nothing; the leaving events come before
    // the entering ones.
    EXPECT_EQ(log, QStringList({"a:mouseOut", "a:rollOut", "b:rollOver", "b:mouseOver"}));
    log.clear();
    stage->pointerMove({500, 500});
    // On the way out the order is reversed: the innermost object rolls out first, then its parent.
    EXPECT_EQ(log, QStringList({"b:mouseOut", "b:rollOut", "panel:rollOut"}));
}

TEST_F(InputTest, StageGetsEveryMove) {
    auto a = stage->add(button("a", 0, 0));
    std::vector<QPointF> moves;
    stage->on<MouseEvent>(MouseEvent::MOUSE_MOVE,
                          [&](MouseEvent& e) { moves.push_back(e.stagePoint()); });
    stage->pointerMove({10, 10});    // over a, bubbles up
    stage->pointerMove({700, 700});  // over nothing
    // ASSERT ends the test here if a move is lost, since moves[1] below would otherwise read past
    // the end.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1], QPointF(700, 700));
}

TEST_F(InputTest, TopmostObjectTakesThePressAndLocalCoordinatesFollowIt) {
    auto lower = stage->add(button("lower", 0, 0));
    auto upper = stage->add(button("upper", 50, 20));
    // At scale 2 upper covers x 50 to 250 and y 20 to 120. The press at (60, 30) is therefore at
    // ((60 - 50) / 2, (30 - 20) / 2) = (5, 5) in its own coordinates.
    upper->setScale(2);
    QPointF local;
    QString target;
    stage->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [&](MouseEvent& e) {
        target = e.targetObject()->name();
        local = e.localPoint();
    });
    stage->pointerDown({60, 30});
    EXPECT_EQ(target, "upper");
    EXPECT_EQ(local, QPointF(5, 5));
    stage->pointerDown({10, 10});
    EXPECT_EQ(target, "lower");
}

TEST_F(InputTest, MouseFlagsDecideTheTarget) {
    // group > [lower button, label shape, upper sprite]
    auto group = stage->add(std::make_shared<Sprite>());
    group->setName("group");
    auto lower = group->add(button("lower", 0, 0));
    // All three buttons start at the group's origin, so the one point (10, 10) lies on upper,
    // inner and lower, and the flags alone decide between them.
    auto inner = lower->add(button("inner", 0, 0, 20, 20));
    auto upper = group->add(button("upper", 0, 0, 100, 50));
    QString target;
    stage->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [&](MouseEvent& e) {
        // The "?" tells a missing target object apart from the stage, whose name is empty.
        target = e.targetObject() ? e.targetObject()->name() : "?";
    });
    auto pressAt = [&](double x, double y) {
        // Cleared first so that a press reporting nothing can't return the name from the previous
        // one.
        target.clear();
        stage->pointerDown({x, y});
        stage->pointerUp({x, y});
        return target;
    };

    EXPECT_EQ(pressAt(10, 10), "upper");
    upper->setMouseEnabled(false);  // lets the pointer through
    EXPECT_EQ(pressAt(10, 10), "inner");
    lower->setMouseChildren(false);  // its children count as its own content
    EXPECT_EQ(pressAt(10, 10), "lower");
    // inner is out of reach too, because mouseChildren is still off, and group has no drawing of
    // its own to hit.
    lower->setMouseEnabled(false);
    EXPECT_EQ(pressAt(10, 10), "");  // the stage: target name is empty
    // The children's drawings now count as the group's content, even though their own mouseEnabled
    // is off.
    group->setMouseChildren(false);
    EXPECT_EQ(pressAt(10, 10), "group");
    // Hidden children add nothing to the group's hit area, so the press falls through to the
    // stage.
    upper->setVisible(false);
    lower->setVisible(false);
    EXPECT_EQ(pressAt(10, 10), "");
}

TEST_F(InputTest, AShapeOnTopGoesToItsParent) {
    auto card = stage->add(button("card", 0, 0));
    auto under = stage->add(button("under", 0, 0));
    // Index 0 moves under behind card, although it was added later and would otherwise lie in
    // front.
    stage->setChildIndex(under.get(), 0);
    auto label = card->add(std::make_shared<Shape>());
    label->graphics().beginFill(0);
    label->graphics().drawRect(0, 0, 300, 300);
    QString target;
    stage->on<MouseEvent>(MouseEvent::CLICK,
                          [&](MouseEvent& e) { target = e.targetObject()->name(); });
    tap(200, 200);  // outside card's own drawing but on its shape
    EXPECT_EQ(target, "card");
}

TEST_F(InputTest, ScrollRectAndMaskLimitInput) {
    auto a = stage->add(button("a", 0, 0, 200, 200));
    // Clips the 200 by 200 drawing to its first 50 by 50. The tap at (100, 100) then reaches the
    // stage, whose empty name replaces the "a" left by the first tap.
    a->setScrollRect(QRectF(0, 0, 50, 50));
    QString target;
    stage->on<MouseEvent>(MouseEvent::CLICK,
                          [&](MouseEvent& e) { target = e.targetObject()->name(); });
    tap(20, 20);
    EXPECT_EQ(target, "a");
    tap(100, 100);
    EXPECT_EQ(target, "");
}

TEST_F(InputTest, RemovingTheTargetInPressStillEndsCleanly) {
    auto a = stage->add(button("a", 0, 0));
    std::weak_ptr<Sprite> weak = a;
    Sprite* raw = a.get();
    // Captures the raw pointer: a shared_ptr held by the sprite's own listener would keep the
    // sprite alive and the expiry check would fail.
    a->addEventListener(MouseEvent::MOUSE_DOWN, [&, raw](Event&) { stage->removeChild(raw); });
    // Gives up the test's reference, so that removeChild during the press can free the sprite by
    // the time pointerDown returns.
    a.reset();
    stage->pointerDown({10, 10});
    EXPECT_TRUE(weak.expired());
    stage->pointerUp({10, 10});  // no click on a removed object, no crash
    stage->pointerMove({20, 20});
}

TEST_F(InputTest, UpdateAfterEventRepaintsRightAway) {
    auto a = stage->add(button("a", 0, 0));
    int repaints = 0;
    stage->setImmediateRepaint([&] { ++repaints; });
    a->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [&](MouseEvent& e) {
        // The sprite sits at the stage origin, so localX equals the stage x: 10 asks for no
        // repaint, 60 asks for one.
        if (e.localX() > 50) e.updateAfterEvent();
    });
    stage->pointerMove({10, 10});
    EXPECT_EQ(repaints, 0);
    stage->pointerMove({60, 10});
    EXPECT_EQ(repaints, 1);
}

// Stands in for a focusable control: a press on it takes the focus, while a press on a plain
// Sprite leaves the focus where it was.
class FocusSprite : public Sprite {
public:
    bool acceptsFocus() const override { return true; }
};

TEST_F(InputTest, KeysGoToTheFocusedObject) {
    auto field = stage->add(std::make_shared<FocusSprite>());
    field->setName("field");
    field->graphics().beginFill(0);
    field->graphics().drawRect(0, 0, 100, 30);
    auto other = stage->add(button("other", 300, 0));
    QString typed;
    QStringList focus;
    field->on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        // Characters arrive as key events with a charCode. The Backspace below is sent with
        // charCode 0, so it adds just "<bs>" and no control character.
        if (e.charCode() >= 32) typed += QChar(e.charCode());
        if (e.keyCode() == Keyboard::BACKSPACE) typed += "<bs>";
    });
    field->on<FocusEvent>(FocusEvent::FOCUS_IN, [&](FocusEvent&) { focus << "in"; });
    field->on<FocusEvent>(FocusEvent::FOCUS_OUT, [&](FocusEvent&) { focus << "out"; });

    stage->typeText("no");  // nothing focused: the stage gets them
    EXPECT_EQ(typed, "");
    tap(10, 10);
    EXPECT_EQ(stage->focus(), field.get());
    stage->typeText("Hi 5");
    stage->keyDown(0, Keyboard::codeForName("Backspace"));
    EXPECT_EQ(typed, "Hi 5<bs>");
    tap(310, 10);  // a press elsewhere keeps the focus
    EXPECT_EQ(stage->focus(), field.get());
    stage->setFocus(nullptr);
    EXPECT_EQ(focus, QStringList({"in", "out"}));
    stage->setFocus(field.get());
    // Removal alone must clear the stage's focus; the test still holds field, so the cause is not
    // its destruction.
    stage->removeChild(field.get());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(KeyboardNames, MapToCodes) {
    EXPECT_EQ(Keyboard::codeForName("Enter"), Keyboard::ENTER);
    EXPECT_EQ(Keyboard::codeForName("left"), Keyboard::LEFT);
    // Letters map to the upper-case character code, so "a" gives 65 rather than 97, and digits to
    // their own, so "7" gives 55. An unknown name gives 0.
    EXPECT_EQ(Keyboard::codeForName("a"), 65u);
    EXPECT_EQ(Keyboard::codeForName("7"), 55u);
    EXPECT_EQ(Keyboard::codeForName("nonsense"), 0u);
}

}  // namespace
