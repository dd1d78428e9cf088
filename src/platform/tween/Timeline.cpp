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
        timeline->paused_ = true;
    else
        timeline->play();
    return timeline;
}

std::shared_ptr<Timeline> Timeline::create(Scope& scope, bool paused) {
    auto timeline = create(paused);
    killWith(scope, timeline);
    return timeline;
}

double Timeline::duration() const {
    double end = 0;
    for (const auto& c : children_) end = std::max(end, c.start + c.animation->duration());
    return end;
}

Timeline& Timeline::add(std::shared_ptr<Animation> child, std::optional<double> position) {
    if (!child || child.get() == this) return *this;
    child->detachFromRoot();
    if (child->parent_) {
        // Placing it again moves it (also within this timeline).
        auto& siblings = child->parent_->children_;
        std::erase_if(siblings, [&](const Child& c) { return c.animation == child; });
    }
    child->parent_ = this;
    double start = position.value_or(duration()) + child->delay_;
    child->time_ = kBefore;
    child->rendered_ = false;
    children_.push_back(Child{std::move(child), std::max(0.0, start)});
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
    return add(makeDelayedCall(0, std::move(fn)), position);
}

void Timeline::remove(const std::shared_ptr<Animation>& child) {
    if (!child || child->parent_ != this) return;
    std::erase_if(children_, [&](const Child& c) { return c.animation == child; });
    child->parent_ = nullptr;
}

void Timeline::clear() {
    for (auto& c : children_) c.animation->parent_ = nullptr;
    children_.clear();
}

void Timeline::kill() {
    Animation::kill();
}

void Timeline::render(double time, bool suppressEvents) {
    if (killed_) return;
    auto self = shared_from_this();
    double prev = time_;
    bool first = !rendered_;
    time_ = time;
    rendered_ = true;
    bool forward = time >= prev;
    double lo = std::min(prev, time);
    double hi = std::max(prev, time);
    // Callbacks may add or clear children; work on the list as it was.
    auto children = children_;
    auto visit = [&](const Child& c) {
        Animation& a = *c.animation;
        if (a.killed_) return true;
        double end = c.start + a.duration();
        if (hi < c.start || lo > end) return true;  // the play head did not pass it
        double local = std::min(time - c.start, a.duration());
        if (time <= 0) local = std::min(local, kBefore);
        a.render(local, suppressEvents);
        return !killed_;
    };
    if (forward) {
        for (const auto& c : children)
            if (!visit(c)) return;
    } else {
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!visit(*it)) return;
    }
    if (suppressEvents) return;
    if (first && time > 0 && !fire(onStart_)) return;
    if (!fire(onUpdate_)) return;
    double d = duration();
    if (forward && time >= d && (first || prev < d)) {
        if (!fire(onComplete_)) return;
    } else if (!forward && time <= 0 && prev > 0) {
        fire(onReverseComplete_);
    }
}

}  // namespace platform::tween
