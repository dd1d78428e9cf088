/*
 * Moves one maki by timer ticks through two phases: the whole clip falls until its picture meets
 * the bowl's hitmask, then the clip stands still in height while the picture inside it sinks
 * behind a mask. setSchale() must give it the bowl, or it falls through to a miss.
 */
#include "games/catchthemaki/ctm_maki.h"

#include "games/gamelib/kalkulationen.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace platform;

namespace games {

namespace {
// The bowl's rim, below its opening's top edge: a caught maki shows only above it.
constexpr double RIM_DEPTH = 20;
}  // namespace

ctm_maki::ctm_maki(const QString& symbol) : SymbolClip(symbol) {
    setName(symbol);
    setMouseEnabled(false);
    setMouseChildren(false);
    _picture = child(u"maki"_s);
    _sink = child(u"mcSink"_s);
    _movement.addEventListener(_scope, Timer::TIMER, [this](Event&) { move(); });
}

void ctm_maki::setMovements(int speed, int points) {
    _speed = speed;
    _points = points;
    setPosition(kalkulationen::generateRandom(MAX_X, MIN_X), START_Y);
    _movement.reset();
    _movement.start();
}

void ctm_maki::setSchale(const std::shared_ptr<DisplayObjectContainer>& schale) {
    _schale = schale;
    _hitmask = schale ? schale->getChildByName(u"hitmask"_s) : nullptr;
}

void ctm_maki::move() {
    // Checked before the step: at speed 10 a maki from y 170 reaches 770 on tick 60 and reports
    // the miss on tick 61. Halting first keeps the report to one.
    if (y() >= MISS_Y) {
        halt();
        dispatchEvent(KILL_MAKI, false);
        return;
    }
    auto schale = _schale.lock();
    if (_caught) {
        if (schale) setX(schale->x() + _offset);
        _picture->setY(_picture->y() + _speed);
        // Sunk out of sight: nothing more to draw.
        if (_picture->y() > _sink->y()) _picture->setVisible(false);
        return;
    }
    setY(y() + _speed);
    auto hitmask = _hitmask.lock();
    if (schale && hitmask && _picture->hitTestObject(*hitmask) && y() < CATCH_LIMIT_Y)
        catchIt(*schale);
}

void ctm_maki::catchIt(const DisplayObjectContainer& schale) {
    _caught = true;
    _offset = x() - schale.x();
    // The mask is placed in the maki's own coordinates: caught at y 500 with the bowl at 620, it
    // sits at 620 + 20 - 500 = 140.
    _sink->setY(schale.y() + RIM_DEPTH - y());
    setMask(_sink);
    dispatchEvent(SHOW_POINTS, false);
}

void ctm_maki::onRemovedFromStage() {
    halt();
}

void ctm_maki::describe(QJsonObject& out) const {
    SymbolClip::describe(out);
    out[u"points"_s] = _points;
    out[u"caught"_s] = _caught;
}

}  // namespace games
