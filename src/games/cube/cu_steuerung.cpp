/*
 * Turns a click on any of the four arrows into a stored direction, a fading highlight and one
 * event without data.
 */
#include "games/cube/cu_steuerung.h"

#include "platform/display/DisplayEvents.h"
#include "platform/tween/Tween.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace games {

namespace {
QString fader(CubeDirection d) {
    return u"fader_"_s + cube::padName(d);
}
}  // namespace

cu_steuerung::cu_steuerung() : SymbolClip(SYMBOL) {
    for (CubeDirection d : cube::ALL_DIRECTIONS) {
        child(fader(d))->setAlpha(0);
        child(cube::padName(d) + u"_btn"_s)
            ->addEventListener(_scope, MouseEvent::CLICK, [this, d](Event&) { tapped(d); });
    }
}

void cu_steuerung::tapped(CubeDirection direction) {
    // Stored before the dispatch at the end, because the listener gets no direction with the event
    // and reads it from direction().
    _direction = direction;
    auto highlight = child(fader(direction));
    highlight->setAlpha(1);
    tween::to(_scope, *highlight, FADE_SECONDS,
              tween::Vars({{"alpha", 0}}).ease(tween::ease::linear));
    dispatchEvent(MOVEMENT);
}

void cu_steuerung::destroy() {
    _scope.clear();
}

}  // namespace games
