#pragma once

#include "platform/display/Stage.h"

#include <QPointF>

namespace testsupport {

// A tap as a finger makes it: the pointer comes to `p`, goes down and up there.
inline void tap(platform::Stage& stage, QPointF p) {
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
}

}  // namespace testsupport
