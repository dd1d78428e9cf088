// The tweenable properties of display objects.
#include "platform/display/DisplayObject.h"
#include "platform/tween/Target.h"
#include "platform/tween/Tween.h"

#include <array>

using namespace Qt::StringLiterals;

namespace platform::tween {

namespace {

using Get = double (*)(const DisplayObject&);
using Set = void (*)(DisplayObject&, double);

// A property that is one number. Plain function pointers are enough here, because the lambdas in
// the table capture nothing.
struct Plain {
    const char* name;
    Get get;
    Set set;
};

// The entry "scale" starts from scaleX alone, whatever scaleY is.
const Plain kPlain[] = {
    {"x", [](const DisplayObject& o) { return o.x(); },
     [](DisplayObject& o, double v) { o.setX(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); },
     [](DisplayObject& o, double v) { o.setY(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); },
     [](DisplayObject& o, double v) { o.setRotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); },
     [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); },
     [](DisplayObject& o, double v) { o.setScaleY(v); }},
    {"scale", [](const DisplayObject& o) { return o.scaleX(); },
     [](DisplayObject& o, double v) { o.setScale(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); },
     [](DisplayObject& o, double v) { o.setWidth(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); },
     [](DisplayObject& o, double v) { o.setHeight(v); }},
};

// Alpha that also hides the object while it is fully transparent.
class AutoAlphaTrack : public NumberTrack {
public:
    // A hidden object reads as 0 whatever its alpha, so fading in one that is hidden at alpha 1
    // starts from 0 and not from 1.
    AutoAlphaTrack(DisplayObject* o, Ends ends)
        : NumberTrack(
              u"autoAlpha"_s, [o] { return o->visible() ? o->alpha() : 0.0; },
              [o](double v) {
                  o->setAlpha(v);
                  o->setVisible(v > 0);
              },
              ends) {}
    // The track writes the object's alpha, so it gives that as its channel although its name is
    // autoAlpha.
    QString channel() const override { return u"alpha"_s; }
};

// Blends each field by itself: a multiplier going from 1 to 0 is 0.5 at ratio 0.5. The ratio is
// not clamped, so one of 1.2 runs past the end value.
ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double r) {
    auto l = [r](double x, double y) { return x + (y - x) * r; };
    ColorTransform c;
    c.redMultiplier = l(a.redMultiplier, b.redMultiplier);
    c.greenMultiplier = l(a.greenMultiplier, b.greenMultiplier);
    c.blueMultiplier = l(a.blueMultiplier, b.blueMultiplier);
    c.alphaMultiplier = l(a.alphaMultiplier, b.alphaMultiplier);
    c.redOffset = l(a.redOffset, b.redOffset);
    c.greenOffset = l(a.greenOffset, b.greenOffset);
    c.blueOffset = l(a.blueOffset, b.blueOffset);
    c.alphaOffset = l(a.alphaOffset, b.alphaOffset);
    return c;
}

// A negative number stands for no tint and gives the default transform. Otherwise the low 24 bits
// are the colour: 0xFF336699 counts as 0x336699.
ColorTransform tintOf(double value) {
    if (value < 0) return ColorTransform{};
    return ColorTransform::tint(std::uint32_t(value) & 0xFFFFFF, 1.0);
}

// Tint towards a colour or back to none: the colour transform runs between the
// two, so a half-way tint is half the colour over half the picture.
class TintTrack : public Track {
public:
    TintTrack(DisplayObject* o, Ends ends) : Track(u"tint"_s), _o(o), _ends(ends) {}
    // An end that was not given takes the transform the object has at this moment, not the one it
    // had when the track was made.
    void begin() override {
        _start = _ends.from ? tintOf(*_ends.from) : _o->colorTransform();
        _end = _ends.to ? tintOf(*_ends.to) : _o->colorTransform();
    }
    void render(double ratio) override { _o->setColorTransform(lerp(_start, _end, ratio)); }

private:
    // Not owned and not checked here. The object's life token goes to the Target beside the
    // factory that makes these tracks.
    DisplayObject* _o;
    Ends _ends;
    ColorTransform _start, _end;
};

// One field of the object's first drop shadow (made when it has none).
class ShadowTrack : public Track {
public:
    using Field = double DropShadowFilter::*;
    ShadowTrack(QString name, DisplayObject* o, Field field, Ends ends)
        : Track(std::move(name)), _o(o), _field(field), _ends(ends) {}
    void begin() override {
        double now = shadow().*_field;
        _start = _ends.from.value_or(now);
        _end = _ends.to.value_or(now);
    }
    // Reads the shadow afresh and changes a single field, so tracks on distance and alpha can run
    // together without undoing each other's values.
    void render(double ratio) override {
        DropShadowFilter f = shadow();
        f.*_field = _start + (_end - _start) * ratio;
        write(f);
    }
    std::optional<double> read() const override { return shadow().*_field; }

protected:
    // Without filters, the values of a default shadow serve as the start; reading does not add one
    // to the object.
    DropShadowFilter shadow() const {
        return _o->filters().empty() ? DropShadowFilter{} : _o->filters().front();
    }
    // Replaces the first filter only, and keeps the others in their order. An object without
    // filters gains one at the first render.
    void write(const DropShadowFilter& f) {
        auto filters = _o->filters();
        if (filters.empty())
            filters.push_back(f);
        else
            filters.front() = f;
        _o->setFilters(std::move(filters));
    }
    DisplayObject* _o;

private:
    Field _field;
    Ends _ends;
    double _start = 0, _end = 0;
};

// Blends red, green and blue apart, since blending the packed number would carry from one channel
// into the next. Half-way from 0xFF0000 to 0x0000FF, red and blue are both 127.5, rounded to 128,
// which gives 0x800080.
class ShadowColorTrack : public Track {
public:
    ShadowColorTrack(DisplayObject* o, Ends ends)
        : Track(u"dropShadowColor"_s), _o(o), _ends(ends) {}
    void begin() override {
        std::uint32_t now = current().color;
        _start = _ends.from ? std::uint32_t(*_ends.from) : now;
        _end = _ends.to ? std::uint32_t(*_ends.to) : now;
    }
    void render(double ratio) override {
        auto channel = [&](int shift) {
            double a = (_start >> shift) & 0xFF, b = (_end >> shift) & 0xFF;
            // A ratio outside 0 to 1 can push a channel past its byte; clamped, a value of 300
            // becomes 255 and does not spill into the neighbouring channel.
            return std::uint32_t(std::clamp(std::lround(a + (b - a) * ratio), 0L, 255L)) << shift;
        };
        auto filters = _o->filters();
        // The shadow is made here and not in begin(), so an object without one stays unchanged
        // until the first render.
        if (filters.empty()) filters.emplace_back();
        filters.front().color = channel(16) | channel(8) | channel(0);
        _o->setFilters(std::move(filters));
    }

private:
    DropShadowFilter current() const {
        return _o->filters().empty() ? DropShadowFilter{} : _o->filters().front();
    }
    DisplayObject* _o;
    Ends _ends;
    std::uint32_t _start = 0, _end = 0;
};

// The member pointer lets one track class serve every field listed below; a further field of type
// double needs only a row.
struct ShadowField {
    const char* name;
    ShadowTrack::Field field;
};
const ShadowField kShadow[] = {
    {"dropShadowDistance", &DropShadowFilter::distance},
    {"dropShadowAngle", &DropShadowFilter::angle},
    {"dropShadowAlpha", &DropShadowFilter::alpha},
    {"dropShadowBlurX", &DropShadowFilter::blurX},
    {"dropShadowBlurY", &DropShadowFilter::blurY},
    {"dropShadowStrength", &DropShadowFilter::strength},
};

// Makes the track for a property name, matched exactly and with case. The name picks the kind of
// track: a plain number, one of the special tracks, or a field of the drop shadow. An unknown name
// gives null. The track keeps the bare pointer `o`, so it must not be rendered after the object is
// gone.
std::unique_ptr<Track> displayTrack(DisplayObject* o, const QString& name, const Ends& ends) {
    for (const Plain& p : kPlain) {
        if (name == QLatin1String(p.name)) {
            Get get = p.get;
            Set set = p.set;
            return std::make_unique<NumberTrack>(
                name, [o, get] { return get(*o); }, [o, set](double v) { set(*o, v); }, ends);
        }
    }
    if (name == "autoAlpha"_L1) return std::make_unique<AutoAlphaTrack>(o, ends);
    if (name == "tint"_L1) return std::make_unique<TintTrack>(o, ends);
    if (name == "dropShadowColor"_L1) return std::make_unique<ShadowColorTrack>(o, ends);
    for (const ShadowField& f : kShadow)
        if (name == QLatin1String(f.name))
            return std::make_unique<ShadowTrack>(name, o, f.field, ends);
    return nullptr;
}

}  // namespace

// Hands on the object's address, a factory for its tracks and its life token. The token is held
// weakly, so a target does not prolong the object's life, and its expiry can be seen without
// touching the object.
Target::Target(DisplayObject& object)
    : Target(
          &object,
          [o = &object](const QString& name, const Ends& ends) {
              return displayTrack(o, name, ends);
          },
          std::weak_ptr<const void>(object.lifeToken())) {}

}  // namespace platform::tween
