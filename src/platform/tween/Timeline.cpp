/*
 * Plays children on one shared clock by turning the timeline's time into a local time for each.
 * add() takes a child off the root or out of its former timeline and marks it as not reached, so
 * it has one parent at a time. render() works from the previous and the new time: children touched
 * by that span are rendered first, and the timeline's own callbacks fire after them.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>

namespace platform::tween {

namespace {
// A child's local time when the play head stands before it; below 0 so that a
// child placed at 0 counts as not yet reached after a restart.
constexpr double kBefore = -1e-9;
}  // namespace

std::shared_ptr<Timeline> Timeline::create(bool paused) {
    std::shared_ptr<Timeline> timeline(new Timeline());
    if (paused)
        timeline->_paused = true;
    else
        timeline->play();
    return timeline;
}

std::shared_ptr<Timeline> Timeline::create(Scope& scope, bool paused) {
    auto timeline = create(paused);
    killWith(scope, timeline);
    return timeline;
}

// Worked out from the children on each call, so it follows changes to them; with none it is 0.
double Timeline::duration() const {
    double end = 0;
    for (const auto& c : _children) end = std::max(end, c.start + c.animation->duration());
    return end;
}

Timeline& Timeline::add(std::shared_ptr<Animation> child, std::optional<double> position) {
    if (!child || child.get() == this) return *this;
    child->detachFromRoot();
    if (child->_parent) {
        // Placing it again moves it (also within this timeline).
        auto& siblings = child->_parent->_children;
        std::erase_if(siblings, [&](const Child& c) { return c.animation == child; });
    }
    child->_parent = this;
    // duration() is read after the child has left its old list, so moving the last child to the
    // end does not count its own old place. In a 2 second timeline a child with delay 0.5 starts
    // at 2.5.
    double start = position.value_or(duration()) + child->_delay;
    child->_time = kBefore;
    child->_rendered = false;
    _children.push_back(Child{std::move(child), std::max(0.0, start)});
    return *this;
}

std::shared_ptr<Tween> Timeline::to(const Target& target, double duration, const Vars& vars,
                                    std::optional<double> position) {
    auto t = Tween::create(target, duration, vars, Tween::Mode::To);
    add(t, position);
    return t;
}

std::shared_ptr<Tween> Timeline::from(const Target& target, double duration, const Vars& vars,
                                      std::optional<double> position) {
    // create() already writes the start values here, before the position is reached, unless vars
    // turns immediateRender off.
    auto t = Tween::create(target, duration, vars, Tween::Mode::From);
    add(t, position);
    return t;
}

std::shared_ptr<Tween> Timeline::fromTo(const Target& target, double duration, const Vars& fromVars,
                                        const Vars& toVars, std::optional<double> position) {
    auto t = Tween::create(target, duration, toVars, Tween::Mode::FromTo, &fromVars);
    add(t, position);
    return t;
}

Timeline& Timeline::call(Animation::Callback fn, std::optional<double> position) {
    // Going backwards past it only sets its local time below 0, so it fires again on the next
    // forward pass.
    return add(makeDelayedCall(0, std::move(fn)), position);
}

void Timeline::remove(const std::shared_ptr<Animation>& child) {
    if (!child || child->_parent != this) return;
    std::erase_if(_children, [&](const Child& c) { return c.animation == child; });
    child->_parent = nullptr;
}

void Timeline::clear() {
    // Children may live on elsewhere, so their raw parent pointers are reset before the list lets
    // go of them.
    for (auto& c : _children) c.animation->_parent = nullptr;
    _children.clear();
}

void Timeline::kill() {
    Animation::kill();
}

void Timeline::render(double time, bool suppressEvents) {
    if (_killed) return;
    auto self = shared_from_this();
    double prev = _time;
    bool first = !_rendered;
    _time = time;
    _rendered = true;
    bool forward = time >= prev;
    double lo = std::min(prev, time);
    double hi = std::max(prev, time);
    // Callbacks may add or clear children; work on the list as it was.
    auto children = _children;
    auto visit = [&](const Child& c) {
        Animation& a = *c.animation;
        if (a._killed) return true;
        double end = c.start + a.duration();
        if (hi < c.start || lo > end) return true;  // the play head did not pass it
        // For a child at 2 lasting 1, time 2.4 gives 0.4 and a jump to 5 gives 1, so a long frame
        // still lands on its end.
        double local = std::min(time - c.start, a.duration());
        if (time <= 0) local = std::min(local, kBefore);
        a.render(local, suppressEvents);
        return !_killed;
    };
    if (forward) {
        for (const auto& c : children)
            if (!visit(c)) return;
    } else {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!visit(*it)) return;
    }
    if (suppressEvents) return;
    if (first && time > 0 && !fire(_onStart)) return;
    if (!fire(_onUpdate)) return;
    // Read only now, since the callbacks above may have added children. At duration 3, a step from
    // 2.9 to 3.1 completes; one from 3.1 to 3.2 does not.
    double d = duration();
    if (forward && time >= d && (first || prev < d)) {
        if (!fire(_onComplete)) return;
    } else if (!forward && time <= 0 && prev > 0) {
        fire(_onReverseComplete);
    }
}

}  // namespace platform::tween
