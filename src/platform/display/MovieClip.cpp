/*
 * Runs a timeline whose frames are entered through enter(), reached from the frame tick, from
 * start() or, by way of moveTo(), from the goto and step calls. enter() raises _moves and compares
 * it again after events and actions, so that an outer call gives up once a nested one has moved
 * the clip. Keyframed children are computed afresh from their track on each entry, not stepped on
 * from the last values. The total has to be set before labels are added, as they are clamped to
 * it, and start() comes last so that frame 1 finds its actions.
 */
#include "platform/display/MovieClip.h"

#include "platform/runtime/Log.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Bends linear progress t, from 0 to 1. The curves all keep 0 at 0 and 1 at 1, so a tween still
// meets its keyframes. At t = 0.25 In gives 0.0625, Out 0.4375 and InOut 0.125.
double eased(MovieClip::KeyEase e, double t) {
    switch (e) {
        case MovieClip::KeyEase::In:
            return t * t;
        case MovieClip::KeyEase::Out:
            return 1 - (1 - t) * (1 - t);
        case MovieClip::KeyEase::InOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case MovieClip::KeyEase::Linear:
            break;
    }
    return t;
}

// Counterpart of valueOf(): a new property has to be added to both, since an unknown name is read
// there as 0 and dropped here without a message.
void setValue(DisplayObject& o, const QString& name, double v) {
    if (name == "x"_L1)
        o.setX(v);
    else if (name == "y"_L1)
        o.setY(v);
    else if (name == "rotation"_L1)
        o.setRotation(v);
    else if (name == "alpha"_L1)
        o.setAlpha(v);
    else if (name == "scaleX"_L1)
        o.setScaleX(v);
    else if (name == "scaleY"_L1)
        o.setScaleY(v);
    else if (name == "width"_L1)
        o.setWidth(v);
    else if (name == "height"_L1)
        o.setHeight(v);
    else if (name == "visible"_L1)
        o.setVisible(v != 0);
}

}  // namespace

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

QString MovieClip::currentLabel() const {
    const Label* best = nullptr;
    // Labels stand in the order they were added, not by frame, so the whole list is searched. With
    // labels at 1, 10 and 20, frame 15 gives the one at 10; of two on the same frame the later
    // added wins.
    for (const Label& l : _labels)
        if (l.frame <= _current && (!best || l.frame >= best->frame)) best = &l;
    return best ? best->name : QString();
}

QString MovieClip::currentFrameLabel() const {
    for (const Label& l : _labels)
        if (l.frame == _current) return l.name;
    return {};
}

int MovieClip::frameOfLabel(const QString& label) const {
    for (const Label& l : _labels)
        if (l.name == label) return l.frame;
    return 0;
}

// A label wins over a number, so a label called "5" is followed to its own frame. 0 means nowhere
// to go, and the callers then leave position and play state alone; the text "0" ends the same way,
// while "-3" passes and is clamped to 1 by moveTo().
int MovieClip::resolve(const QString& labelOrFrame) const {
    if (int f = frameOfLabel(labelOrFrame)) return f;
    bool ok = false;
    int n = labelOrFrame.toInt(&ok);
    if (ok) return n;
    debugLine(u"*** MovieClip "_s + name() + u": no frame label "_s + labelOrFrame);
    return 0;
}

void MovieClip::play() {
    _playing = true;
    updateDriven();
}

void MovieClip::stop() {
    _playing = false;
    updateDriven();
}

// The play state is set before the move because moveTo() runs the target frame's actions: a Stop
// there must have the last word and would be undone if _playing were set afterwards.
void MovieClip::gotoAndPlay(int frame) {
    _playing = true;
    updateDriven();
    moveTo(frame);
}

void MovieClip::gotoAndPlay(const QString& labelOrFrame) {
    if (int f = resolve(labelOrFrame)) gotoAndPlay(f);
}

void MovieClip::gotoAndStop(int frame) {
    _playing = false;
    updateDriven();
    moveTo(frame);
}

void MovieClip::gotoAndStop(const QString& labelOrFrame) {
    if (int f = resolve(labelOrFrame)) gotoAndStop(f);
}

// Stops the clip even on the last frame, where there is nothing to move to; unlike the tick,
// stepping does not wrap round.
void MovieClip::nextFrame() {
    _playing = false;
    updateDriven();
    if (_current < _total) moveTo(_current + 1);
}

void MovieClip::prevFrame() {
    _playing = false;
    updateDriven();
    if (_current > 1) moveTo(_current - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (script)
        _scripts[frame] = std::move(script);
    else
        _scripts.erase(frame);
}

void MovieClip::setTotalFrames(int n) {
    _total = std::max(1, n);
    _current = std::min(_current, _total);
    updateDriven();
}

void MovieClip::addLabel(const QString& name, int frame) {
    _labels.push_back(Label{name, std::clamp(frame, 1, _total)});
}

void MovieClip::addAction(int frame, Action action) {
    _actions[frame].push_back(std::move(action));
}

// Keys stay sorted by frame, which the search in applyKeyframes() relies on. Clearing baseTaken
// makes the next pass pick up properties that the new key brings in, while emplace() there keeps
// the base values already taken.
void MovieClip::addKeyframe(const QString& childName, Keyframe keyframe) {
    auto& track = _keyframes[childName];
    track.baseTaken = false;
    auto& list = track.keys;
    list.push_back(std::move(keyframe));
    std::stable_sort(list.begin(), list.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
}

void MovieClip::start() {
    _current = 1;
    _playing = true;
    // Called directly, as moveTo() would take frame 1 for the current frame and do nothing.
    // _playing is set first so that a Stop on frame 1 holds.
    enter(1);
    updateDriven();
}

void MovieClip::moveTo(int frame) {
    frame = std::clamp(frame, 1, _total);
    if (frame == _current) return;
    enter(frame);
}

void MovieClip::enter(int frame) {
    // Listeners, actions and scripts may let go of the clip, so it is held until the call ends.
    auto keep = sharedAs();
    std::uint64_t move = ++_moves;
    if (frame != _current && hasEventListener(FRAME_LEFT)) {
        Event left(FRAME_LEFT);
        EventDispatcher::dispatchEvent(left);
        // A listener has moved the clip: the nested enter() has dealt with its own frame, and
        // going on would overwrite _current with the older target.
        if (_moves != move) return;
    }
    _current = frame;
    applyKeyframes();
    if (hasEventListener(FRAME_ENTERED)) {
        Event entered(FRAME_ENTERED);
        EventDispatcher::dispatchEvent(entered);
        if (_moves != move) return;
    }
    auto it = _actions.find(frame);
    if (it != _actions.end()) {
        // A copy, since a listener reached from an action may call addAction() for this frame and
        // change the vector under the loop.
        auto actions = it->second;
        for (const Action& a : actions) {
            switch (a.kind) {
                case Action::Kind::Stop:
                    stop();
                    break;
                case Action::Kind::Play:
                    play();
                    break;
                case Action::Kind::GotoAndPlay:
                    gotoAndPlay(a.target);
                    break;
                case Action::Kind::GotoAndStop:
                    gotoAndStop(a.target);
                    break;
                case Action::Kind::Dispatch: {
                    Event e(a.eventType, a.bubbles);
                    dispatchEvent(e);
                    break;
                }
            }
            // Stop, Play and a goto to the current frame leave _moves as it was, so the remaining
            // actions and the script still run.
            if (_moves != move) return;
        }
    }
    auto script = _scripts.find(frame);
    if (script != _scripts.end()) {
        // Copied so that the script can replace or remove its own entry while it runs.
        auto fn = script->second;
        fn();
    }
}

double MovieClip::valueOf(const DisplayObject& o, const QString& name) {
    if (name == "x"_L1) return o.x();
    if (name == "y"_L1) return o.y();
    if (name == "rotation"_L1) return o.rotation();
    if (name == "alpha"_L1) return o.alpha();
    if (name == "scaleX"_L1) return o.scaleX();
    if (name == "scaleY"_L1) return o.scaleY();
    if (name == "width"_L1) return o.width();
    if (name == "height"_L1) return o.height();
    if (name == "visible"_L1) return o.visible() ? 1 : 0;
    return 0;
}

void MovieClip::applyKeyframes() {
    for (auto& [childName, track] : _keyframes) {
        auto child = getChildByName(childName);
        if (!child) continue;
        // A keyframe holds the child's whole state: what it leaves out is the
        // child's own value from before the timeline first moved it.
        if (!track.baseTaken) {
            // Gathers the properties named by any key of the track, so one that first appears in a
            // key at frame 20 is also written at an earlier key, with its base value.
            for (const Keyframe& k : track.keys)
                for (const auto& [prop, v] : k.values)
                    track.base.emplace(prop, valueOf(*child, prop));
            track.baseTaken = true;
        }
        const Keyframe* at = nullptr;
        const Keyframe* next = nullptr;
        for (const Keyframe& k : track.keys) {
            if (k.frame <= _current)
                at = &k;
            else if (!next)
                next = &k;
        }
        if (!at) continue;
        auto& base = track.base;  // clang 14 cannot capture a structured binding
        auto valueAt = [&base](const Keyframe& k, const QString& prop) {
            auto it = k.values.find(prop);
            return it != k.values.end() ? it->second : base[prop];
        };
        for (const auto& [prop, unused] : track.base) {
            double v = valueAt(*at, prop);
            if (at->tween && next && prop != "visible"_L1) {
                // next lies beyond the current frame, so the divisor is at least 1 and t stays
                // below 1. From x = 0 at frame 1 to x = 100 at frame 11, frame 6 has t = 0.5,
                // which gives 50 when linear and 25 with In.
                double t = double(_current - at->frame) / double(next->frame - at->frame);
                v += (valueAt(*next, prop) - v) * eased(at->ease, t);
            }
            setValue(*child, prop, v);
        }
    }
}

void MovieClip::frameTick() {
    if (_playing && _total > 1) {
        auto keep = sharedAs();
        enter(_current < _total ? _current + 1 : 1);
    }
    DisplayObject::frameTick();
}

// Has to follow each change of _playing or _total, as both decide whether the clip needs ticks; a
// clip of one frame has nothing to advance to.
void MovieClip::updateDriven() {
    setFrameDriven(_playing && _total > 1);
}

void MovieClip::describe(QJsonObject& out) const {
    Sprite::describe(out);
    out[u"currentFrame"_s] = _current;
    out[u"totalFrames"_s] = _total;
    if (!currentLabel().isEmpty()) out[u"currentLabel"_s] = currentLabel();
}

}  // namespace platform
