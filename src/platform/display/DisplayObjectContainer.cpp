/*
 * Keeps a container's ordered child list in step with each child's parent link and sends the
 * events that go with a change. Adding links the child first and then dispatches; removing
 * dispatches first, while the child is still linked, and unlinks afterwards. Listeners run in the
 * middle of both and may change the tree again, so parents and indices are checked anew after
 * events. Reordering within one container only marks it for redrawing and sends no events.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// The object and its descendants, parents first, held while events run.
void collectSubtree(const std::shared_ptr<DisplayObject>& o,
                    std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
        for (const auto& child : c->children()) collectSubtree(child, out);
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through shared pointers held elsewhere, and their raw
    // parent pointers would then dangle.
    for (auto& child : _children) child->setParentLink(nullptr);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
    int at = numChildren();
    // Moving a present child does not lengthen the list: with three children the last place is 2,
    // not 3.
    if (child && child->_parent == this) at = numChildren() - 1;
    return addChildAt(std::move(child), at);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (child->_isStage) throw std::invalid_argument("addChild: a stage cannot be a child");
    // Linking an ancestor below itself would close a loop in the parent chain, and walks such as
    // contains() would not end.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this)))
        throw std::invalid_argument("addChild: an object cannot be its own descendant");
    // Same parent means a reorder, and here the index is clamped rather than rejected: 9 among
    // three children becomes 2.
    if (child->_parent == this) {
        setChildIndex(child.get(), std::clamp(index, 0, numChildren() - 1));
        return child;
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index");
    if (child->_parent) {
        child->_parent->removeChild(child.get());
        // Listeners of that removal may have shortened this list too: an index of 5 becomes 3 if
        // only three children remain.
        index = std::min(index, numChildren());
        if (child->_parent) return child;  // a listener put it elsewhere
    }
    _children.insert(_children.begin() + index, child);
    child->setParentLink(this);
    child->invalidate();

    child->dispatchEvent(Event(DisplayEvent::ADDED, true));
    // An ADDED listener may have taken the child out again. The subtree is copied before dispatch
    // because listeners may change the child vectors it was read from.
    if (stage() && child->_parent == this) {
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collectSubtree(child, subtree);
        for (auto& o : subtree) {
            // An earlier listener in this loop may have taken this object off the stage.
            if (!o->stage()) continue;
            o->onAddedToStage();
            o->dispatchEvent(Event(DisplayEvent::ADDED_TO_STAGE));
        }
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index");
    // This copy keeps the child alive through the listeners and the erase below.
    std::shared_ptr<DisplayObject> child = _children[index];
    child->dispatchEvent(Event(DisplayEvent::REMOVED, true));
    if (Stage* s = stage(); s && child->_parent == this) {
        s->objectLeaving(child.get());
        std::vector<std::shared_ptr<DisplayObject>> subtree;
        collectSubtree(child, subtree);
        for (auto& o : subtree) {
            o->dispatchEvent(Event(DisplayEvent::REMOVED_FROM_STAGE));
            o->onRemovedFromStage();
            // Off the stage nothing is painted: the pixel copies go back.
            o->releaseRenderCaches();
        }
    }
    // Listeners may have moved it already.
    int now = getChildIndex(child.get());
    // The index is looked up again because siblings may have shifted. When the child is gone from
    // here its parent link is left alone, as it may name another container.
    if (now >= 0) {
        child->invalidate();
        _children.erase(_children.begin() + now);
        child->setParentLink(nullptr);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end) {
    end = std::min(end, numChildren() - 1);
    // Going downwards keeps the indices still to visit valid: 1 to 3 of five children removes 3,
    // 2, 1. The upper check skips places that listeners have emptied.
    for (int i = end; i >= begin && i < numChildren(); --i) removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const QString& name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

// Compares by identity. A null argument gives -1, since addChildAt lets no null into the list.
int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (_children[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index");
    if (from == index) return;
    auto held = _children[from];
    _children.erase(_children.begin() + from);
    // The index is the final place, counted after the erase: moving A to 2 in A, B, C gives B, C,
    // A.
    _children.insert(_children.begin() + index, held);
    invalidate();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw std::out_of_range("swapChildrenAt: index");
    std::swap(_children[a], _children[b]);
    invalidate();
}

// Climbs the parent links from the object, so the cost follows its depth, not the size of this
// subtree. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* p = object; p; p = p->parent())
        if (p == this) return true;
    return false;
}

void DisplayObjectContainer::forEachChild(
    const std::function<void(const DisplayObject&)>& fn) const {
    for (const auto& c : _children) fn(*c);
}

}  // namespace platform
