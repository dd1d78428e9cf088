/*
 * Runs the confirmation as a chain: the end of the ring's turn swaps ring for mark and starts the
 * logo's fade and the wait for `done` side by side.
 */
#include "views/components/loading/ConfirmTurn.h"

#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

using namespace Qt::StringLiterals;

namespace views {

namespace tw = platform::tween;
using platform::library::childOf;

ConfirmTurn::ConfirmTurn(const platform::DisplayObjectContainer& clip, const QString& symbol)
    : _ring(childOf(clip, symbol, u"mcLoadingAni"_s)),
      _mark(childOf(clip, symbol, u"mcCircle"_s)),
      _logo(childOf(clip, symbol, u"mcLogoGray"_s)) {
    _mark->setVisible(false);
}

// `scope` is captured by reference and used again when the turn ends, so it must still exist then.
// `marked` may be empty.
void ConfirmTurn::start(platform::Scope& scope, std::function<void()> marked,
                        std::function<void()> done) {
    // The parts are held by the callbacks: the owner may drop this helper.
    auto ring = _ring, mark = _mark, logo = _logo;
    tw::to(scope, *ring, TURN_SECONDS,
           tw::Vars({{"rotation", TURN_DEGREES}})
               .ease(tw::ease::linear)
               .onComplete([&scope, ring, mark, logo, marked, done] {
                   ring->setVisible(false);
                   mark->setVisible(true);
                   tw::to(scope, *logo, FADE_SECONDS,
                          tw::Vars({{"autoAlpha", 0}}).ease(tw::ease::quadOut));
                   // The wait counts from the mark, so `done` comes 0.75 + 1.5 = 2.25 s after
                   // start().
                   tw::delayedCall(scope, DONE_DELAY_SECONDS, done);
                   if (marked) marked();
               }));
}

}  // namespace views
