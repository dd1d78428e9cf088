#include "platform/tween/Target.h"

#include <algorithm>

namespace platform::tween {

NumberTrack::NumberTrack(QString name, std::function<double()> get, std::function<void(double)> set,
                         Ends ends)
    : Track(std::move(name)), get_(std::move(get)), set_(std::move(set)), ends_(ends) {}

void NumberTrack::begin() {
    double now = get_();
    start_ = ends_.from.value_or(now);
    end_ = ends_.to.value_or(now);
}

void NumberTrack::render(double ratio) {
    set_(start_ + (end_ - start_) * ratio);
}

Target::Target(const void* key, Resolver resolver, std::weak_ptr<const void> life)
    : key_(key), resolver_(std::move(resolver)), life_(std::move(life)) {
    // A weak_ptr that never watched anything shares no owner with an empty one.
    std::weak_ptr<const void> none;
    watchesLife_ = life_.owner_before(none) || none.owner_before(life_);
}

Target Target::value(double& number) {
    Target t(&number);
    t.property(
        "value", [&number] { return number; }, [&number](double v) { number = v; });
    return t;
}

Target& Target::property(const QString& name, Getter get, Setter set) {
    properties_.push_back(Property{name, std::move(get), std::move(set)});
    return *this;
}

bool Target::alive() const {
    return !watchesLife_ || !life_.expired();
}

std::unique_ptr<Track> Target::track(const QString& name, const Ends& ends) const {
    auto it = std::find_if(properties_.begin(), properties_.end(),
                           [&](const Property& p) { return p.name == name; });
    if (it != properties_.end()) return std::make_unique<NumberTrack>(name, it->get, it->set, ends);
    if (resolver_) return resolver_(name, ends);
    return nullptr;
}

}  // namespace platform::tween
