/*
 * Builds the wheel once from the mcNavigation clip and replays one timeline each time the view
 * reaches the stage. A press fills the _drag scope, whose frame step turns the wheel with the
 * pointer; the release empties it and turns the last sampled motion into a throw. The click then
 * picks an arm only if the press stayed short. Choosing, resetting, idling and tapping the cover
 * all end in close(), which restores the start state before anyone is told. Listeners and tweens
 * that outlast a press belong to _scope.
 */
#include "views/proxies/NavigationProxy.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/tween/Throw.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "views/components/wheel/ActionButton.h"
#include "views/components/wheel/CloseButton.h"
#include "views/components/wheel/HelpButton.h"
#include "views/components/wheel/LanguageButton.h"
#include "views/components/wheel/WheelArt.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

namespace {

// Diameters of the mask disc: closed, with the language ring showing, and fully open. 1372 reveals
// a radius of 686 about the turning point.
constexpr double MASK_CLOSED = 90;
constexpr double MASK_LANGUAGES = 682;
constexpr double MASK_OPEN = 1372;
constexpr double HIDDEN_ROTATION = -100;
// Where the hint text ends above the service-call button.
constexpr double HINT_BOTTOM = 428;

tween::Vars arm(double rotation) {
    return tween::Vars({{"alpha", 1}, {"rotation", rotation}}).ease(tween::ease::quadOut);
}

}  // namespace

// The order matters: the view supplies the mask and the wheel that the arms need, and the timeline
// can be built only when both rows of arms exist.
NavigationProxy::NavigationProxy() {
    // 1. Language changes, for the wheel's whole life.
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED,
                                   [this](Event&) { localize(); });
    // 2. The close button and the service-call button.
    _closeButton = std::make_shared<CloseButton>();
    _closeButton->addEventListener(_scope, AppEvent::RESET, [this](Event&) { onReset(); });
    _closeButton->addEventListener(_scope, AppEvent::CLOSE_NAVIGATION, [this](Event&) { close(); });
    _helpButton = std::make_shared<HelpButton>();
    // 3. The view.
    buildView();
    // 4. The language arms, the current language marked without switching.
    for (const LanguageEnum* language : LanguageEnum::values()) {
        auto button = std::make_shared<LanguageButton>(*language);
        button->setPosition(XPOS, YPOS);
        button->setMask(_mcMask);
        // A raw pointer, because a shared one held by the button's own listener would keep the
        // button alive in a cycle.
        LanguageButton* raw = button.get();
        button->addEventListener(_scope, MouseEvent::CLICK,
                                 [this, raw](Event&) { onLanguageTap(*raw); });
        _languages.push_back(button);
    }
    markLanguage(L::instance().locale());
    // 5. On top of the view's own children.
    for (const auto& button : _languages) _view->addChild(button);
    _view->addChild(_closeButton);
    _helpButton->setAlpha(0);
    _helpButton->setVisible(false);
    _view->addChild(_helpButton);
    // 6. The arms in sort-key order, the last one closing the fan.
    _actions = ActionEnum::values();
    // _actions is a copy, so sorting it leaves the shared list alone. Rows with equal keys keep
    // their listed order.
    std::stable_sort(
        _actions.begin(), _actions.end(),
        [](const ActionEnum* a, const ActionEnum* b) { return a->sortKey < b->sortKey; });
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        auto button = std::make_shared<ActionButton>(_actions[i]->id, _actions[i]->label);
        button->isLast(i + 1 == _actions.size());
        _buttons.push_back(button);
        _mcWheel->addChild(button);
    }
    // 7.
    buildTimeline();
    localize();
}

void NavigationProxy::buildView() {
    _view = library::Library::instance().createClip(u"mcNavigation"_s);
    _view->setName(u"mcNavigation"_s);
    _view->stop();
    const QString symbol = u"mcNavigation"_s;
    _mcStageCover = library::childOf<Sprite>(*_view, symbol, u"mcStageCover"_s);
    _mcWheel = library::childOf<Sprite>(*_view, symbol, u"mcWheel"_s);
    // A disc about the turning point; its size is the revealed part of the menu.
    _mcMask = library::childOf<Shape>(*_view, symbol, u"mcMask"_s);
    _tfHelp = library::childOf<TextField>(*_view, symbol, u"tfHelp"_s);
    _mcStageCover->setAlpha(0);
    _mcMask->setWidth(MASK_CLOSED);
    _mcMask->setHeight(MASK_CLOSED);
    _mcWheel->setMask(_mcMask);

    // The target check limits the opening to the arrival of the view itself; an event from a child
    // must not restart it.
    _view->addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == _view.get()) onOpen();
    });
    // The wheel listens for all its arms, so a drag can begin on an arm as well as between them,
    // and onWheelTap finds out which one was hit.
    _mcWheel->on<MouseEvent>(_scope, MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onPress(e); });
    _mcWheel->on<MouseEvent>(_scope, MouseEvent::CLICK, [this](MouseEvent& e) { onWheelTap(e); });
    _mcStageCover->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { close(); });
}

// Steps overlap, as the last argument is the start time: the cover dims from 0 to 0.3 while the
// mask starts at 0.2. The language arms are addressed by fixed index, so the list needs at least
// three rows, in the order named below.
void NavigationProxy::buildTimeline() {
    _timeline = tween::Timeline::create(_scope, true);
    auto& t = *_timeline;
    const tween::Ease out = tween::ease::quadOut;
    t.to(*_mcStageCover, 0.3, tween::Vars({{"alpha", 0.8}}).ease(out), 0);
    t.to(*_mcMask, 0.3,
         tween::Vars({{"width", MASK_LANGUAGES}, {"height", MASK_LANGUAGES}}).ease(out), 0.2);
    // German, English, French: the arc of the inner ring, German on top.
    t.to(*_languages[0], 0.2, arm(0), 0.4);
    t.to(*_languages[2], 0.2, arm(-WheelArt::LANGUAGE_SPREAD), 0.5);
    t.to(*_languages[1], 0.2, arm(-2 * WheelArt::LANGUAGE_SPREAD), 0.6);
    t.to(*_mcMask, 0.3, tween::Vars({{"width", MASK_OPEN}, {"height", MASK_OPEN}}).ease(out), 0.8);
    // Each arm starts 0.1 after the one before and lands one ARM_SPREAD further round. With five
    // arms the last starts at 1.1 + 0.4 = 1.5 and ends at 1.7.
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        t.to(*_buttons[i], 0.2, arm(-WheelArt::ARM_SPREAD * double(i)), 1.1 + 0.1 * double(i));
}

double NavigationProxy::openingDuration() const {
    return _timeline->duration();
}

void NavigationProxy::localize() {
    _tfHelp->setText(L::i18n(Index::LABEL_NAVIGATION_REQUEST_BILL));
    // Measured after the new text is set, as its size changes with the language. A text 60 high
    // starts at 428 - 60 = 368, so longer hints grow upwards and keep clear of the button.
    _tfHelp->setPosition(HelpButton::X - _tfHelp->width() / 2, HINT_BOTTOM - _tfHelp->height());
    _helpButton->localize();
    for (const auto& button : _buttons) button->localize();
}

void NavigationProxy::onOpen() {
    _closeButton->setVisible(true);
    tween::to(_scope, *_helpButton, 0.2, tween::Vars({{"autoAlpha", 1}}).delay(0.2));
    _timeline->setTimeScale(1);
    _timeline->restart();
}

// Off the stage there is no live pointer, so the press point stands in and the drag sees no
// movement.
QPointF NavigationProxy::pointer() const {
    if (Stage* stage = _view->stage()) return stage->pointer();
    return _pressPoint;
}

double NavigationProxy::pointerAngle() const {
    const QPointF centre = _mcWheel->localToGlobal(QPointF(0, 0));
    const QPointF p = pointer();
    // Radians, y axis pointing up.
    return std::atan2(centre.y() - p.y(), p.x() - centre.x());
}

// Catches a wheel that is still spinning: the throw is killed before the angle and rotation are
// sampled. Both samples start equal, so a release before the first frame gives no velocity.
void NavigationProxy::onPress(MouseEvent& e) {
    tween::killTweensOf(tween::Target(*_mcWheel));
    endDrag();
    // Reset here and not in endDrag(), because the click handler still reads it after the release.
    _maxDistance = 0;
    _pressPoint = e.stagePoint();
    _angle = pointerAngle();
    _olderRotation = _newerRotation = _mcWheel->rotation();
    _olderTime = _newerTime = Context::current().scheduler().now();
    Context::current().scheduler().onFrame(_drag, [this] { onDragFrame(); });
    // Listening on the stage ends the drag even when the finger lifts outside the wheel.
    if (Stage* stage = _view->stage())
        stage->addEventListener(_drag, MouseEvent::MOUSE_UP, [this](Event&) { onRelease(); });
}

// Shifts the newer sample into the older one before taking a fresh one, so that the release can
// measure over more than the very last instant.
void NavigationProxy::onDragFrame() {
    _olderRotation = _newerRotation;
    _olderTime = _newerTime;
    // Cut to whole pixels, so 9.9 counts as 9 and is still a tap. The maximum is kept, so a finger
    // that returns to its starting point does not choose.
    const int distance = int(QLineF(_pressPoint, pointer()).length());
    _maxDistance = std::max(_maxDistance, distance);
    const double angle = pointerAngle();
    // Angles grow anticlockwise but rotation grows clockwise, hence old minus new: from 0 to -π/6
    // turns the wheel by +30 degrees.
    _mcWheel->setRotation(_mcWheel->rotation() + (_angle - angle) * 180 / std::numbers::pi);
    _angle = angle;
    _newerRotation = _mcWheel->rotation();
    _newerTime = Context::current().scheduler().now();
}

void NavigationProxy::endDrag() {
    _drag.clear();
}

void NavigationProxy::onRelease() {
    endDrag();
    double difference = _mcWheel->rotation() - _olderRotation;
    // The pointer angle jumps by a full turn straight left of the centre. A step of 355 degrees is
    // really -5, so it is folded to the short way round before it becomes a speed.
    if (std::abs(difference) >= 180) difference += difference > 0 ? -360 : 360;
    const double seconds = (Context::current().scheduler().now() - _olderTime) / 1000;
    // Degrees per second: 6 degrees in 40 ms give 150. No elapsed time counts as no speed, which
    // avoids a division by zero.
    const double velocity = seconds > 0 ? difference / seconds : 0;
    if (velocity == 0) return;
    tween::ThrowVars vars;
    vars.properties.push_back(tween::ThrowProperty{u"rotation"_s, velocity, 250});
    vars.maxDuration = 10;
    vars.minDuration = 0.25;
    vars.overshootTolerance = 2;
    vars.ease = tween::ease::strongOut;
    tween::throwProps(_scope, tween::Target(*_mcWheel), vars);
}

void NavigationProxy::onWheelTap(MouseEvent& e) {
    auto* button = dynamic_cast<ActionButton*>(e.targetObject());
    if (!button || _maxDistance >= TAP_DISTANCE) return;
    auto it = std::find_if(_actions.begin(), _actions.end(),
                           [&](const ActionEnum* a) { return a->id == button->actionId(); });
    if (it != _actions.end()) choose(**it);
}

// Moves the mark before closing, so selectedAction() already returns the new row when the callback
// runs.
void NavigationProxy::choose(const ActionEnum& action) {
    unselectActionButton();
    for (const auto& button : _buttons)
        if (button->actionId() == action.id) {
            button->select();
            break;
        }
    close(&action);
}

// Also runs when the menu is already closed; without an action it then still sends its event.
void NavigationProxy::close(const ActionEnum* action) {
    _helpButton->setAlpha(0);
    _helpButton->setVisible(false);
    // The fade started by onOpen() waits 0.2 before it runs and could otherwise show the button
    // again on a closed menu.
    tween::killTweensOf(tween::Target(*_helpButton));
    _closeButton->setVisible(false);
    // Back to the start state at once: no drag or throw goes on behind a closed menu.
    endDrag();
    tween::killTweensOf(tween::Target(*_mcWheel));
    _timeline->pause();
    _timeline->seek(0);
    // The timeline moves the arms but not the wheel, so the turn made by the finger has to be
    // undone separately.
    _mcWheel->setRotation(0);
    if (action) {
        // Only the pointer is kept, so the row must still exist one frame later. With no callback
        // set, the choice has no further effect.
        tween::delayedCallFrames(_scope, 1, [this, action] {
            if (_callback) _callback(*action);
        });
    } else {
        _view->dispatchEvent(Event(AppEvent::SHOW_NAVIGATION, true));
    }
}

void NavigationProxy::onLanguageTap(LanguageButton& button) {
    for (const auto& b : _languages) b->unselect();
    button.select();
    // The locale is set before the change is announced, so listeners read the new language.
    L::instance().setLocale(button.language());
    L::instance().dispatchChangeEvent();
}

// Only moves the mark and never switches the language. Null or a row that is not listed marks
// German.
void NavigationProxy::markLanguage(const LanguageEnum* language) {
    if (!language || std::find(LanguageEnum::values().begin(), LanguageEnum::values().end(),
                               language) == LanguageEnum::values().end())
        language = &LanguageEnum::DE;
    for (const auto& b : _languages) {
        if (b->language() == language)
            b->select();
        else
            b->unselect();
    }
}

void NavigationProxy::onReset() {
    unselectActionButton();
    _helpButton->reset();
    _mcWheel->setRotation(0);
    _view->dispatchEvent(Event(AppEvent::RESET, true));
    // Read after the reset event, so a locale changed by one of its handlers is the one marked.
    markLanguage(L::instance().locale());
    localize();
    close();
}

void NavigationProxy::isIdle() {
    _helpButton->reset();
    unselectActionButton();
    close();
}

// Stops at the first hit, relying on the rule that at most one arm is marked; callers clear the
// old mark before setting a new one.
void NavigationProxy::unselectActionButton() {
    for (const auto& button : _buttons)
        if (button->isSelected()) {
            button->unselect();
            return;
        }
}

void NavigationProxy::selectActionButton(const ActionEnum& action) {
    unselectActionButton();
    for (const auto& button : _buttons)
        if (button->actionId() == action.id) button->select();
}

const ActionEnum* NavigationProxy::selectedAction() const {
    // Arm i was built from row i, so the two lists share an index and must not be reordered
    // separately.
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (_buttons[i]->isSelected()) return _actions[i];
    return nullptr;
}

}  // namespace views
