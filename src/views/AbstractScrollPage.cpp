#include "views/AbstractScrollPage.h"

#include "core/ConfigManager.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiMasterData.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Throw.h"
#include "platform/tween/Tween.h"
#include "views/components/Art.h"
#include "views/components/loading/MasterDataReload.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace views {

namespace {
double now() {
    return Context::current().scheduler().now();
}

// What `object` shows, in its parent's space: hidden parts (the closed rows of
// an accordion) take no room.
QRectF shownBounds(const DisplayObject& object) {
    if (!object.visible()) return {};
    QRectF r = object.contentBounds();
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : box->children()) {
            const QRectF b = shownBounds(*child);
            if (!b.isNull()) r = r.isNull() ? b : r.united(b);
        }
    if (object.scrollRect()) r = *object.scrollRect();
    return r.isNull() ? r : object.toParentMatrix().mapRect(r);
}
}  // namespace

AbstractScrollPage::AbstractScrollPage() : SymbolClip(u"mcAbstractPage"_s) {
    setName(u"mcAbstractPage"_s);
    auto background = child<Sprite>(u"mcBackground"_s);
    auto logo = child<Sprite>(u"mcLogo"_s);
    auto back = child<Sprite>(u"btnBack"_s);
    auto title = child<TextField>(u"tfPageTitle"_s);
    background->setTint(Art::PAGE_BACKGROUND);
    back->setButtonMode(true);

    back->setVisible(false);
    logo->setVisible(false);
    title->setVisible(false);

    L::instance().addEventListener(_languageScope, AppEvent::LANGUAGE_CHANGED,
                                   [this](Event&) { onLanguageChanged(); });
}

std::shared_ptr<Sprite> AbstractScrollPage::btnBack() const {
    return childAs<Sprite>(u"btnBack"_s);
}
std::shared_ptr<TextField> AbstractScrollPage::tfPageTitle() const {
    return childAs<TextField>(u"tfPageTitle"_s);
}
std::shared_ptr<Sprite> AbstractScrollPage::mcLogo() const {
    return childAs<Sprite>(u"mcLogo"_s);
}
std::shared_ptr<Sprite> AbstractScrollPage::mcBackground() const {
    return childAs<Sprite>(u"mcBackground"_s);
}

double AbstractScrollPage::lowerLimit(double top, double containerHeight) {
    return std::min(top, ConfigManager::SCREEN.height() - containerHeight);
}

bool AbstractScrollPage::reloading() const {
    for (const auto& r : _reloads)
        if (!r->ended()) return true;
    return false;
}

void AbstractScrollPage::setRows(RowWindow::Grid grid, RowWindow::Make make) {
    if (!mcContainer) mcContainer = std::make_shared<Sprite>();
    _rows.reset(mcContainer.get(), grid, std::move(make));
    // The first screenful at once, as a list that builds all its tiles would.
    _rows.show(0, ConfigManager::SCREEN.height());
}

void AbstractScrollPage::showRows() {
    if (!_rows.active() || !mcContainer) return;
    const double top = _bounds.top() - mcContainer->y();
    _rows.show(top, top + _bounds.height());
}

double AbstractScrollPage::listHeight() const {
    if (_rows.active()) return _rows.height() * mcContainer->scaleY();
    // The list's own height, not the part its clip shows; its rows, without
    // the hit area drawn under them, which keeps the height it had at first.
    QRectF r;
    for (const auto& child : mcContainer->children()) {
        const QRectF b = shownBounds(*child);
        if (!b.isNull()) r = r.isNull() ? b : r.united(b);
    }
    if (r.isNull()) r = mcContainer->contentBounds();
    return r.bottom() * mcContainer->scaleY();
}

void AbstractScrollPage::initScroller(unsigned, unsigned top) {
    if (!mcContainer) mcContainer = std::make_shared<Sprite>();
    _top = top;
    mcContainer->setY(top);
    // A press anywhere across the list, between rows too, reaches the container.
    const double h = _rows.active() ? _rows.height() : mcContainer->height();
    mcContainer->graphics().beginFill(0x000000, 0);
    mcContainer->graphics().drawRect(0, 0, ConfigManager::SCREEN.width(), h);
    mcContainer->graphics().endFill();
    _pressListener.remove();
    _pressListener = mcContainer->on<MouseEvent>(_scope, MouseEvent::MOUSE_DOWN,
                                                 [this](MouseEvent& e) { onPress(e); });
    addChild(mcContainer);
    _bounds = QRectF(0, top, ConfigManager::SCREEN.width(), ConfigManager::SCREEN.height() - top);
    // The clip lies in the page's space; the container is drawn live, not cached.
    auto clip = Art::box(u"mcClip"_s, _bounds.width(), _bounds.height(), 0xFFFFFF);
    clip->setPosition(_bounds.x(), _bounds.y());
    clip->setVisible(true);
    if (auto old = getChildByName(u"mcClip"_s)) removeChild(old.get());
    addChild(clip);
    mcContainer->setMask(clip);
    showRows();
}

double AbstractScrollPage::pageY(const MouseEvent& e) const {
    return globalToLocal(e.stagePoint()).y();
}

void AbstractScrollPage::onPress(MouseEvent& e) {
    // A press during a throw is ignored: the throw runs on.
    if (_flingPhase != &FlingPhaseEnum::ENDED) return;
    Stage* stage = this->stage();
    if (!stage) return;
    tween::killTweensOf(mcContainer.get());
    _newY = _oldY = mcContainer->y();
    _newTime = _oldTime = now();
    _offset = pageY(e) - mcContainer->y();
    _touchPhase = &TouchPhaseEnum::BEGAN;
    _touchStart = globalToLocal(e.stagePoint());
    _dragScope.clear();
    stage->on<MouseEvent>(_dragScope, MouseEvent::MOUSE_MOVE, [this](MouseEvent& m) { onMove(m); });
    stage->on<MouseEvent>(_dragScope, MouseEvent::MOUSE_UP,
                          [this](MouseEvent& m) { onRelease(m); });
}

void AbstractScrollPage::onMove(MouseEvent& e) {
    const QPointF p = globalToLocal(e.stagePoint());
    if (_touchPhase != &TouchPhaseEnum::MOVED) {
        const QPointF d = p - _touchStart;
        if (std::hypot(d.x(), d.y()) > SCROLL_THRESHOLD) _touchPhase = &TouchPhaseEnum::MOVED;
    }
    if (_touchPhase == &TouchPhaseEnum::MOVED) {
        const double y = p.y() - _offset;
        mcContainer->setY(y > _top ? _top : y);
        showRows();
    }
    // Sampled on every move, also within the threshold, so that a flick after
    // the finger rested is thrown with the flick's own speed.
    const double t = now();
    if (t - _oldTime > 50) {
        _oldY = _newY;
        _oldTime = _newTime;
        _newY = mcContainer->y();
        _newTime = t;
    }
    e.updateAfterEvent();
}

void AbstractScrollPage::onRelease(MouseEvent&) {
    _dragScope.clear();
    if (_touchPhase == &TouchPhaseEnum::MOVED) {
        _hasMoved = true;
        _flingPhase = &FlingPhaseEnum::BEGAN;
        const double dt = (now() - _oldTime) / 1000;
        const double v = dt > 0 ? (mcContainer->y() - _oldY) / dt : 0;
        tween::ThrowProperty y;
        y.name = u"y"_s;
        y.velocity = v;
        y.resistance = RESISTANCE;
        if (!_snapPoints.empty()) {
            y.ends = _snapPoints;
        } else {
            // Between its top and where its last row stands on the screen, so
            // that every row can be reached and none is thrown below the top.
            y.max = _top;
            y.min = lowerLimit(_top, listHeight());
        }
        tween::ThrowVars vars;
        vars.properties = {y};
        vars.maxDuration = 2;
        vars.minDuration = 0;
        vars.overshootTolerance = OVERSHOOT;
        vars.ease = tween::ease::strongOut;
        vars.onUpdate = [this] { showRows(); };
        vars.onComplete = [this] {
            showRows();
            onThrowComplete();
        };
        tween::throwProps(_scope, *mcContainer, vars);
    } else {
        _flingPhase = &FlingPhaseEnum::ENDED;
    }
    _touchPhase = &TouchPhaseEnum::ENDED;
}

void AbstractScrollPage::onThrowComplete() {
    _flingPhase = &FlingPhaseEnum::ENDED;
    _hasMoved = false;
}

void AbstractScrollPage::onLanguageChanged() {
    _reloads.push_back(MasterDataReload::start(stage(), _scope.guard([this] { localize(); })));
}

void AbstractScrollPage::cleanup() {
    _languageScope.clear();
    _dragScope.clear();
    _touchPhase = &TouchPhaseEnum::ENDED;
    _flingPhase = &FlingPhaseEnum::ENDED;
    _touchStart = {};
    // A running reload still takes its bar down when it ends; the page no
    // longer holds it nor hears of it.
    for (auto& r : _reloads) r->forget();
    _reloads.clear();
}

}  // namespace views
