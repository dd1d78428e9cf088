/*
 * Maps property names to tracks, trying the named getter and setter pairs before the resolver;
 * begin() then fixes a number track's ends and render() writes between them.
 */
#include "platform/tween/Target.h"

#include <algorithm>

namespace platform::tween {

NumberTrack::NumberTrack(QString name, std::function<double()> get, std::function<void(double)> set,
                         Ends ends)
    : Track(std::move(name)), _get(std::move(get)), _set(std::move(set)), _ends(ends) {}

// With only `to` set to 50 and the property at 10, it runs from 10 to 50, and ratio 0.25 writes
// 20.
void NumberTrack::begin() {
    double now = _get();
    _start = _ends.from.value_or(now);
    _end = _ends.to.value_or(now);
}

void NumberTrack::render(double ratio) {
    _set(_start + (_end - _start) * ratio);
}

Target::Target(const void* key, Resolver resolver, std::weak_ptr<const void> life)
    : _key(key), _resolver(std::move(resolver)), _life(std::move(life)) {
    // A weak_ptr that never watched anything shares no owner with an empty one.
    std::weak_ptr<const void> none;
    _watchesLife = _life.owner_before(none) || none.owner_before(_life);
}

// Captures a reference, so the number must outlive the tracks; its address is the key, so tweens
// of one variable find each other.
Target Target::value(double& number) {
    Target t(&number);
    t.property(
        "value", [&number] { return number; }, [&number](double v) { number = v; });
    return t;
}

Target& Target::property(const QString& name, Getter get, Setter set) {
    _properties.push_back(Property{name, std::move(get), std::move(set)});
    return *this;
}

bool Target::alive() const {
    // expired() is also true for a weak_ptr that never had an owner, so an unwatched target is
    // answered first.
    return !_watchesLife || !_life.expired();
}

std::unique_ptr<Track> Target::track(const QString& name, const Ends& ends) const {
    auto it = std::find_if(_properties.begin(), _properties.end(),
                           [&](const Property& p) { return p.name == name; });
    if (it != _properties.end()) return std::make_unique<NumberTrack>(name, it->get, it->set, ends);
    if (_resolver) return _resolver(name, ends);
    return nullptr;
}

}  // namespace platform::tween
