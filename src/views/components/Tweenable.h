#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Target.h"

// The few display properties the order menu animates, as a tween target keyed
// by the object itself and stopping when it goes.
inline platform::tween::Target tweenable(platform::DisplayObject& o) {
    platform::tween::Target t(&o, {}, o.lifeToken());
    t.property(
        "alpha", [&o] { return o.alpha(); }, [&o](double v) { o.setAlpha(v); });
    t.property(
        "x", [&o] { return o.x(); }, [&o](double v) { o.setX(v); });
    t.property(
        "y", [&o] { return o.y(); }, [&o](double v) { o.setY(v); });
    t.property(
        "rotation", [&o] { return o.rotation(); }, [&o](double v) { o.setRotation(v); });
    return t;
}
