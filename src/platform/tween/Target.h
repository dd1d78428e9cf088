#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace platform::tween {

// The values a tween runs between for one property; a missing end is the
// property's value when the tween starts.
struct Ends {
    std::optional<double> from;
    std::optional<double> to;
};

// One animated property of one target.
class Track {
public:
    explicit Track(QString name) : _name(std::move(name)) {}
    virtual ~Track() = default;
    // The property this track writes; tweens of the same channel replace each other
    // (autoAlpha and alpha are one channel).
    const QString& name() const { return _name; }
    virtual QString channel() const { return _name; }
    // The property's value now, where it is a plain number.
    virtual std::optional<double> read() const { return std::nullopt; }
    // Reads what the tween starts from (or runs to) off the target.
    virtual void begin() = 0;
    // Writes the value at an eased ratio (may lie outside 0..1 for elastic eases).
    virtual void render(double ratio) = 0;

private:
    QString _name;
};

// A number read and written through a getter and a setter.
class NumberTrack : public Track {
public:
    NumberTrack(QString name, std::function<double()> get, std::function<void(double)> set,
                Ends ends);
    void begin() override;
    void render(double ratio) override;
    std::optional<double> read() const override { return _get(); }

protected:
    std::function<double()> _get;
    std::function<void(double)> _set;
    Ends _ends;
    double _start = 0;
    double _end = 0;
};

// What a tween animates: an identity (for the replacement of a running tween of a
// property and for killing a target's tweens), the properties by name, and,
// optionally, the life of its owner: a tween whose owner is gone stops silently.
//
// Display objects bind their own properties (x, y, rotation, alpha, autoAlpha,
// scaleX, scaleY, scale, width, height, tint, dropShadow*). Anything else names its
// numbers with property():
//     Target(this).property("speed", [this] { return _speed; },
//                           [this](double v) { _speed = v; })
class Target {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Resolver = std::function<std::unique_ptr<Track>(const QString& name, const Ends& ends)>;

    explicit Target(const void* key, Resolver resolver = {}, std::weak_ptr<const void> life = {});
    // A display object's own properties; its tweens stop when it is destroyed.
    Target(DisplayObject& object);  // NOLINT: a display object is a target
    template <class T, class = std::enable_if_t<std::is_convertible_v<T*, DisplayObject*>>>
    Target(const std::shared_ptr<T>& object)  // NOLINT
        : Target(static_cast<DisplayObject&>(*object)) {}
    // One plain number, as the property "value".
    static Target value(double& number);

    Target& property(const QString& name, Getter get, Setter set);

    const void* key() const { return _key; }
    bool alive() const;
    // Nullptr for a property the target does not have.
    std::unique_ptr<Track> track(const QString& name, const Ends& ends) const;

private:
    struct Property {
        QString name;
        Getter get;
        Setter set;
    };
    const void* _key;
    Resolver _resolver;
    std::weak_ptr<const void> _life;
    bool _watchesLife = false;
    std::vector<Property> _properties;
};

}  // namespace platform::tween
