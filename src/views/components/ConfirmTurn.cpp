/*
 * Plays a confirmation on three parts of a clip: the ring turns once through its tween, then the
 * mark replaces it while the logo fades. start() takes two callbacks: the first runs as the mark
 * appears, the second after a further delay. stop() drops both.
 */
#include "views/components/ConfirmTurn.h"

#include "platform/library/Library.h"
#include "platform/runtime/Context.h"
#include "platform/tween/Tween.h"

namespace tw = platform::tween;
using platform::library::childOf;

ConfirmTurn::ConfirmTurn(const platform::DisplayObjectContainer& clip, const QString& symbol)
    : ring_(childOf(clip, symbol, QStringLiteral("mcLoadingAni"))),
      mark_(childOf(clip, symbol, QStringLiteral("mcCircle"))),
      logo_(childOf(clip, symbol, QStringLiteral("mcLogoGray"))) {
    mark_->setVisible(false);
}

ConfirmTurn::~ConfirmTurn() {
    stop();
}

void ConfirmTurn::start(std::function<void()> marked, std::function<void()> done) {
    marked_ = std::move(marked);
    done_ = std::move(done);
    tw::to(*ring_, TURN_SECONDS,
           tw::Vars({{"rotation", TURN_DEGREES}}).ease(tw::ease::linear).onComplete([this] {
               showMark();
           }));
}

void ConfirmTurn::showMark() {
    ring_->setVisible(false);
    mark_->setVisible(true);
    tw::to(*logo_, FADE_SECONDS, tw::Vars({{"autoAlpha", 0}}).ease(tw::ease::quadOut));
    // Scheduled before the first callback runs, so a stop() made inside that callback cancels this
    // call too.
    tw::delayedCall(
        DONE_DELAY_SECONDS,
        [this] {
            // Emptying the member first makes the callback run once at most.
            auto done = std::move(done_);
            done_ = nullptr;
            if (done) done();
        },
        this);
    auto marked = std::move(marked_);
    marked_ = nullptr;
    if (marked) marked();
}

void ConfirmTurn::stop() {
    marked_ = nullptr;
    done_ = nullptr;
    // Without a current context only the callbacks are dropped.
    if (!platform::Context::hasCurrent()) return;
    tw::killTweensOf(ring_.get());
    tw::killTweensOf(logo_.get());
    tw::killDelayedCallsTo(this);
}
