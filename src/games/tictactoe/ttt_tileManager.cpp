/*
 * Drives one board cell from the pointer events of its hit area, with _isSet and _input deciding
 * which of them count. The turn is read through _turn at each event, so the cell holds no copy
 * that could go stale. chooseGraphic() fixes the mark and announces it; from then on the handlers
 * leave the cell alone.
 */
#include "games/tictactoe/ttt_tileManager.h"

#include "platform/display/DisplayEvents.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace games {

namespace tw = platform::tween;

namespace {
// A mark springs in from a little smaller, about the cell's centre.
constexpr double CENTRE_X = 101, CENTRE_Y = 77;

// The offset holds the centre still: at scale 0.6, x = 101 * 0.4 = 40.4 puts it at 40.4 + 101 *
// 0.6 = 101, where it also lies at scale 1 and x 0.
void pop(Scope& scope, DisplayObject& mark, double seconds) {
    mark.setScale(0.6);
    mark.setPosition(CENTRE_X * 0.4, CENTRE_Y * 0.4);
    tw::to(scope, mark, seconds,
           tw::Vars({{"scaleX", 1}, {"scaleY", 1}, {"x", 0}, {"y", 0}}).ease(tw::ease::strongOut));
}
}  // namespace

ttt_tileManager::ttt_tileManager(int number, std::function<unsigned()> turn)
    : SymbolClip(u"ttt_tileManager"_s), _number(number), _turn(std::move(turn)) {
    setName(u"tile"_s + QString::number(number));
    _tac = child(u"ttt_tac_mc"_s);
    _toe = child(u"ttt_toe_mc"_s);
    _toeGlow = child(u"ttt_toe_glow_mc"_s);
    _tacGlow = child(u"ttt_tac_glow_mc"_s);
    _hit = child(u"TileB"_s);
    for (const auto& part : {_tac, _toe, _toeGlow, _tacGlow}) {
        part->setVisible(false);
        part->setMouseEnabled(false);
    }
    _hit->addEventListener(_scope, MouseEvent::MOUSE_DOWN, [this](Event&) {
        if (_input && _isSet == NOT_SET) showGraphic();
    });
    _hit->addEventListener(_scope, MouseEvent::ROLL_OUT, [this](Event&) {
        if (_isSet == NOT_SET) hideGraphic();
    });
    _hit->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        if (_input && _isSet == NOT_SET && guestsTurn()) chooseGraphic();
    });
    setInput(true);
}

void ttt_tileManager::setInput(bool on) {
    _input = on;
    setMouseEnabled(on);
    setMouseChildren(on);
    _hit->setMouseEnabled(on);
}

void ttt_tileManager::showGraphic() {
    const bool x = guestsTurn();
    _toe->setVisible(x);
    _tac->setVisible(!x);
}

void ttt_tileManager::hideGraphic() {
    _toe->setVisible(false);
    _tac->setVisible(false);
}

// Input closes before TILE_ACTIVE goes out, so a listener finds the mark set and the cell shut,
// whatever it then does to the turn.
void ttt_tileManager::chooseGraphic() {
    _isSet = guestsTurn() ? X : O;
    showGraphic();
    pop(_tweens, *(_isSet == X ? _toe : _tac), 0.25);
    setInput(false);
    dispatchEvent(TILE_ACTIVE);
}

void ttt_tileManager::showEnd() {
    auto glow = _isSet == X ? _toeGlow : _isSet == O ? _tacGlow : nullptr;
    if (!glow) return;
    glow->setVisible(true);
    glow->setAlpha(0);
    tw::to(_tweens, *glow, 0.3, tw::Vars({{"alpha", 1}}));
}

void ttt_tileManager::dispose() {
    _tweens.clear();
}

}  // namespace games
