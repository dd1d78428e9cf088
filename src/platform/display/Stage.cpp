/*
 * Turns stage points and keys into display events. A pointer call stores the point, finds the
 * target by a hit test down the tree, brings the hover state up to date and sends its own event;
 * afterInput then paints at once if a handler asked for it. Handlers may change the tree, so
 * targets are held by shared pointers during a call and read again through DisplayRef before an
 * event goes out. Keys go to the focused object, or to the stage when there is none.
 */
#include "platform/display/Stage.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Settings.h"

#include <unordered_set>

namespace platform {

namespace {

// Miss lets the search go on to what lies below, Block ends it and leaves the hit to an ancestor,
// Target ends it with a receiver.
enum class HitKind { Miss, Block, Target };
struct Hit {
    HitKind kind = HitKind::Miss;
    const DisplayObject* target = nullptr;
};

bool takesInput(const DisplayObject& o) {
    return o.isInteractive() && o.mouseEnabled();
}

bool clippedOut(const DisplayObject& o, QPointF global) {
    if (o.scrollRect() && !o.scrollRect()->contains(o.globalToLocal(global))) return true;
    return o.mask() && !o.mask()->hitTestPoint(global.x(), global.y(), true);
}

// Whether visible content of o or its descendants lies under the point.
bool visibleContentAt(const DisplayObject& o, QPointF global) {
    if (!o.visible() || o.isMask() || clippedOut(o, global)) return false;
    if (o.hitContent(o.globalToLocal(global), true)) return true;
    if (!dynamic_cast<const DisplayObjectContainer*>(&o)) return false;
    bool hit = false;
    o.forEachChild([&](const DisplayObject& c) {
        if (!hit) hit = visibleContentAt(c, global);
    });
    return hit;
}

// Content of a non-interactive object blocks and goes to its nearest ancestor that
// takes input; an interactive object with mouseEnabled off lets the pointer through
// to what lies below, unless one of its children takes it.
Hit hitInput(const DisplayObject& o, QPointF global) {
    if (!o.visible() || o.isMask() || clippedOut(o, global)) return {};
    auto block = [&]() -> Hit {
        if (takesInput(o)) return {HitKind::Target, &o};
        if (o.isInteractive()) return {};
        return {HitKind::Block, nullptr};
    };
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    // With mouseChildren off, or for an object that is no container, no child is asked for a
    // target: content anywhere in the subtree counts as the object's own.
    if (c && c->mouseChildren()) {
        const auto& kids = c->children();
        // From the last child back, so that the later of two overlapping siblings gets the
        // pointer; a Miss goes on to the one before it.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Hit r = hitInput(**it, global);
            if (r.kind == HitKind::Target) return r;
            if (r.kind == HitKind::Block) return block();
        }
        if (o.hitContent(o.globalToLocal(global), true)) return block();
        return {};
    }
    if (!visibleContentAt(o, global)) return {};
    return block();
}

std::vector<DisplayObject*> chainOf(DisplayObject* o) {
    std::vector<DisplayObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}

}  // namespace

Stage::Stage(int width, int height) : _width(width), _height(height) {
    _isStage = true;
    _doubleClickInterval = Settings::doubleClickInterval();
}

Stage::~Stage() = default;

void Stage::setColor(std::uint32_t rgb) {
    if (rgb == _color) return;
    _color = rgb;
    markDirty();
}

void Stage::markDirty() {
    if (_dirty) return;
    _dirty = true;
    if (_repaintRequest) _repaintRequest();
}

// Never null: a Block that no ancestor took and a Miss both end at the stage, so callers use the
// result unchecked.
DisplayObject* Stage::inputTargetAt(QPointF p) {
    Hit r = hitInput(*this, p);
    if (r.kind == HitKind::Target) return const_cast<DisplayObject*>(r.target);
    return this;
}

// Reads _pointer and _down, so callers store the new state first. A wish for an update is only
// noted here, for afterInput.
void Stage::dispatchPointer(const QString& type, DisplayObject& target, bool bubbles,
                            DisplayObject* related) {
    MouseEvent e(type, bubbles, _pointer, target.globalToLocal(_pointer), _down, related);
    target.dispatchEvent(e);
    if (e.updateRequested()) _updateAsked = true;
}

// Compares the parent chains of the old and new target. Going from c in B in A to d in D in A,
// MOUSE_OUT goes to c, ROLL_OUT to c and B, ROLL_OVER to D and d, MOUSE_OVER to d; A, being in
// both chains, gets no roll event. _overTarget changes first, so a handler that leads back here
// with the same target finds nothing to do.
void Stage::updateOver(DisplayObject* target) {
    DisplayObject* old = _overTarget.get();
    if (old == target) return;
    _overTarget = target;
    auto oldChain = chainOf(old), newChain = chainOf(target);
    // The chains are raw pointers; these references keep their objects alive while handlers run.
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (auto* o : oldChain) keep.push_back(o->sharedAs());
    for (auto* o : newChain) keep.push_back(o->sharedAs());
    std::unordered_set<DisplayObject*> oldSet(oldChain.begin(), oldChain.end());
    std::unordered_set<DisplayObject*> newSet(newChain.begin(), newChain.end());
    std::vector<DisplayRef> leaving, entering;
    for (auto* o : oldChain)
        if (!newSet.count(o)) leaving.emplace_back(o);
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!oldSet.count(*it)) entering.emplace_back(*it);
    DisplayRef oldRef(old), newRef(target);

    if (auto* o = oldRef.get()) dispatchPointer(MouseEvent::MOUSE_OUT, *o, true, newRef.get());
    for (auto& ref : leaving)
        if (auto* o = ref.get()) dispatchPointer(MouseEvent::ROLL_OUT, *o, false, newRef.get());
    for (auto& ref : entering)
        if (auto* o = ref.get()) dispatchPointer(MouseEvent::ROLL_OVER, *o, false, oldRef.get());
    if (auto* o = newRef.get()) dispatchPointer(MouseEvent::MOUSE_OVER, *o, true, oldRef.get());
}

void Stage::afterInput() {
    if (_updateAsked) {
        _updateAsked = false;
        if (_immediateRepaint) _immediateRepaint();
    }
}

void Stage::pointerDown(QPointF p) {
    _pointer = p;
    _down = true;
    DisplayObject* t = inputTargetAt(p);
    auto keep = t->sharedAs();
    DisplayRef ref(t);
    updateOver(t);
    // The nearest object up the chain that accepts focus gets it, before MOUSE_DOWN is sent; with
    // none, the focus stays where it was.
    DisplayObject* f = ref.get();
    while (f && !f->acceptsFocus()) f = f->parent();
    if (f) setFocus(f);
    _pressTarget = ref;
    if (auto* o = ref.get()) dispatchPointer(MouseEvent::MOUSE_DOWN, *o, true);
    afterInput();
}

void Stage::tap(QPointF p) {
    pointerMove(p);
    pointerDown(p);
    pointerUp(p);
}

void Stage::pointerMove(QPointF p) {
    _pointer = p;
    DisplayObject* t = inputTargetAt(p);
    auto keep = t->sharedAs();
    DisplayRef ref(t);
    updateOver(t);
    if (auto* o = ref.get()) dispatchPointer(MouseEvent::MOUSE_MOVE, *o, true);
    afterInput();
}

void Stage::pointerUp(QPointF p) {
    _pointer = p;
    _down = false;
    DisplayObject* t = inputTargetAt(p);
    auto keep = t->sharedAs();
    DisplayRef ref(t);
    updateOver(t);
    if (auto* o = ref.get()) dispatchPointer(MouseEvent::MOUSE_UP, *o, true);
    // Taken out before the click is sent, so one press gives at most one click or RELEASE_OUTSIDE.
    DisplayRef pressed = _pressTarget;
    _pressTarget = {};
    auto keepPressed = pressed ? pressed.get()->sharedAs() : nullptr;
    if (auto* o = ref.get(); o && pressed.get() == o) {
        double now = Context::hasCurrent() ? Context::current().scheduler().now() : 0;
        if (o->doubleClickEnabled() && _lastClickTarget.get() == o &&
            now - _lastClickTime <= _doubleClickInterval.count()) {
            // Forgotten after a double click: on an object with double clicks enabled, clicks at
            // 0, 300 and 500 ms give CLICK, DOUBLE_CLICK, CLICK.
            _lastClickTarget = {};
            dispatchPointer(MouseEvent::DOUBLE_CLICK, *o, true);
        } else {
            _lastClickTarget = o;
            _lastClickTime = now;
            dispatchPointer(MouseEvent::CLICK, *o, true);
        }
    } else if (auto* o = pressed.get()) {
        dispatchPointer(MouseEvent::RELEASE_OUTSIDE, *o, false);
    }
    afterInput();
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* old = _focus.get();
    if (old == object) return;
    _focus = object;
    DisplayRef oldRef(old), newRef(object);
    auto keepOld = old ? old->sharedAs() : nullptr;
    auto keepNew = object ? object->sharedAs() : nullptr;
    if (auto* o = oldRef.get()) {
        FocusEvent e(FocusEvent::FOCUS_OUT, newRef.get());
        o->dispatchEvent(e);
    }
    if (auto* o = newRef.get()) {
        FocusEvent e(FocusEvent::FOCUS_IN, oldRef.get());
        o->dispatchEvent(e);
    }
}

void Stage::keyDown(unsigned charCode, unsigned keyCode, bool shift, bool ctrl, bool alt) {
    DisplayObject* target = _focus.get() ? _focus.get() : this;
    auto keep = target->sharedAs();
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, charCode, keyCode, shift, ctrl, alt);
    target->dispatchEvent(e);
}

void Stage::keyUp(unsigned charCode, unsigned keyCode, bool shift, bool ctrl, bool alt) {
    DisplayObject* target = _focus.get() ? _focus.get() : this;
    auto keep = target->sharedAs();
    KeyboardEvent e(KeyboardEvent::KEY_UP, charCode, keyCode, shift, ctrl, alt);
    target->dispatchEvent(e);
}

void Stage::typeText(const QString& text) {
    for (QChar ch : text) {
        // A line break goes out as the Enter code. Shift is set for upper-case letters alone, so
        // '!' is sent without it.
        unsigned code = (ch == u'\n') ? Keyboard::ENTER : ch.unicode();
        unsigned key = Keyboard::codeForChar(ch);
        bool shift = ch.isUpper();
        keyDown(code, key, shift);
        keyUp(code, key, shift);
    }
}

// Must run while the parent links below the object still stand, since the walk goes up from the
// focus and hover targets; that way a focused grandchild is let go too. No event is sent.
void Stage::objectLeaving(DisplayObject* object) {
    auto within = [object](DisplayObject* o) {
        for (; o; o = o->parent())
            if (o == object) return true;
        return false;
    };
    if (within(_focus.get())) _focus = {};
    if (within(_overTarget.get())) _overTarget = {};
}

}  // namespace platform
