#include "views/components/MenuButton.h"

#include "core/ConfigManager.h"
#include "views/components/WheelArt.h"

using namespace platform;

namespace {

constexpr int RIPPLE_FRAMES = 96;

// One ring of the ripple: it grows from the disc's edge and fades, starting at `from`.
std::shared_ptr<Shape> ring(MovieClip& clip, const QString& name, int from) {
    auto ring = std::make_shared<Shape>();
    ring->setName(name);
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), WheelArt::KNOB_RADIUS + 2, WheelArt::KNOB_RADIUS + 2);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), WheelArt::KNOB_RADIUS - 1, WheelArt::KNOB_RADIUS - 1);
    ring->graphics().beginFill(ConfigManager::ACCENT_COLOR);
    ring->graphics().drawPath(path.subtracted(hole));
    ring->graphics().endFill();
    ring->setAlpha(0);
    clip.addChild(ring);
    using Key = MovieClip::Keyframe;
    clip.addKeyframe(name, Key{1, {{"alpha", 0}, {"scaleX", 1}, {"scaleY", 1}}});
    clip.addKeyframe(
        name,
        Key{from, {{"alpha", 0.9}, {"scaleX", 1}, {"scaleY", 1}}, true, MovieClip::KeyEase::Out});
    clip.addKeyframe(name, Key{from + 60, {{"alpha", 0}, {"scaleX", 2.6}, {"scaleY", 2.6}}});
    return ring;
}

}  // namespace

MenuButton::MenuButton() : _timer(RIPPLE_INTERVAL) {
    setName(SYMBOL);
    mcRipple_ = std::make_shared<MovieClip>();
    mcRipple_->setName(QStringLiteral("mcRipple"));
    mcRipple_->setTotalFrames(RIPPLE_FRAMES);
    ring(*mcRipple_, QStringLiteral("mcRing1"), 2);
    ring(*mcRipple_, QStringLiteral("mcRing2"), 24);
    mcRipple_->addAction(1, MovieClip::Action{MovieClip::Action::Kind::Stop});
    mcRipple_->addAction(RIPPLE_FRAMES,
                         MovieClip::Action{MovieClip::Action::Kind::GotoAndStop, "1"});
    mcRipple_->start();
    addChild(mcRipple_);
    addChild(WheelArt::knob(QStringLiteral("mcIcon"), false));
    graphics().beginFill(0x000000, 0);
    graphics().drawCircle(0, 0, WheelArt::KNOB_RADIUS + 10);
    graphics().endFill();
    setMouseChildren(false);
    stop();

    listeners_ += _timer.addEventListener(Timer::TIMER, [this](Event&) {
        ++ripplesPlayed_;
        mcRipple_->gotoAndPlay(2);
    });
}

MenuButton::~MenuButton() = default;

void MenuButton::startRipple() {
    if (!_timer.running()) _timer.start();
}

void MenuButton::stopRipple() {
    mcRipple_->gotoAndStop(1);
    _timer.reset();
}
