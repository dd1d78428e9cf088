#include "views/proxies/NavigationProxy.h"

#include "core/FontManager.h"
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/runtime/Scheduler.h"
#include "platform/tween/Tween.h"
#include "views/components/Art.h"

#include <algorithm>

using namespace platform;

namespace {
QString rowName(const ActionEnum& a) {
    return QStringLiteral("action_") + QString::number(a.id);
}
constexpr double kRowX = 820, kRowY = 170, kRowStep = 76;
}  // namespace

NavigationProxy::NavigationProxy() : _view(std::make_shared<Sprite>()) {
    _view->setName(QStringLiteral("mcNavigation"));
    listeners_ +=
        L::instance().addEventListener(AppEvent::LANGUAGE_CHANGED, [this](Event&) { relabel(); });
    auto cover = Art::box(QStringLiteral("mcStageCover"), 1280, 800, Art::COVER, Art::COVER_ALPHA);
    listeners_ += cover->addEventListener(MouseEvent::CLICK, [this](Event&) { close(); });
    _view->addChild(cover);

    _actions = ActionEnum::values();
    std::stable_sort(
        _actions.begin(), _actions.end(),
        [](const ActionEnum* a, const ActionEnum* b) { return a->sortKey < b->sortKey; });
    double y = kRowY;
    for (const ActionEnum* a : _actions) {
        auto row = Art::box(rowName(*a), 420, 64, 0xFFFFFF, 0, Art::RADIUS);
        auto caption = Art::text(QStringLiteral("tfAction"), FontManager::META_BOLD,
                                 FontManager::FONT_BUTTON_ACTION, Art::TEXT);
        caption->setPosition(24, 18);
        row->addChild(caption);
        row->setMouseChildren(false);
        row->setPosition(kRowX, y);
        y += kRowStep;
        listeners_ += row->addEventListener(MouseEvent::CLICK, [this, a](Event&) { choose(*a); });
        _view->addChild(row);
    }

    auto closeButton = std::make_shared<Sprite>();
    closeButton->setName(QStringLiteral("btnMenuClose"));
    closeButton->graphics().beginFill(0x000000, 0.6);
    closeButton->graphics().drawCircle(0, 0, 44);
    closeButton->graphics().endFill();
    closeButton->graphics().lineStyle(5, 0xFFFFFF, 1, Qt::RoundCap);
    closeButton->graphics().moveTo(-15, -15);
    closeButton->graphics().lineTo(15, 15);
    closeButton->graphics().moveTo(15, -15);
    closeButton->graphics().lineTo(-15, 15);
    closeButton->graphics().lineStyle();
    closeButton->setPosition(XPOS, YPOS);
    closeButton->setDoubleClickEnabled(true);
    auto pending = std::make_shared<TaskId>(0);
    std::weak_ptr<int> alive = alive_;
    listeners_ += closeButton->addEventListener(MouseEvent::CLICK, [this, pending, alive](Event&) {
        Scheduler& s = Context::current().scheduler();
        if (*pending && s.isPending(*pending)) return;
        *pending = s.callLater(400, [this, pending, alive] {
            *pending = 0;
            if (!alive.expired()) close();
        });
    });
    listeners_ += closeButton->addEventListener(MouseEvent::DOUBLE_CLICK, [this, pending](Event&) {
        Context::current().scheduler().cancel(*pending);
        *pending = 0;
        reset();
    });
    _view->addChild(closeButton);
    relabel();
}

NavigationProxy::~NavigationProxy() {
    tween::killDelayedCallsTo(this);
}

void NavigationProxy::relabel() {
    for (const ActionEnum* a : _actions) {
        auto row = _view->childAs<Sprite>(rowName(*a));
        row->childAs<TextField>(QStringLiteral("tfAction"))->setText(L::i18n(a->label).toUpper());
        row->graphics().clear();
        row->graphics().beginFill(0xFFFFFF, a == _selected ? 0.2 : 0.0);
        row->graphics().drawRoundRect(0, 0, 420, 64, 2 * Art::RADIUS);
        row->graphics().endFill();
    }
}

void NavigationProxy::choose(const ActionEnum& action) {
    _selected = &action;
    relabel();
    close(&action);
}

void NavigationProxy::close(const ActionEnum* action) {
    if (action) {
        std::weak_ptr<int> alive = alive_;
        tween::delayedCallFrames(
            1,
            [this, action, alive] {
                if (!alive.expired() && _callback) _callback(*action);
            },
            this);
        return;
    }
    Event e(AppEvent::SHOW_NAVIGATION, true);
    _view->dispatchEvent(e);
}

void NavigationProxy::isIdle() {
    _selected = nullptr;
    relabel();
    close();
}

void NavigationProxy::selectActionButton(const ActionEnum& action) {
    _selected = nullptr;
    for (const ActionEnum* a : _actions)
        if (a->id == action.id) _selected = a;
    relabel();
}

void NavigationProxy::reset() {
    _selected = nullptr;
    Event e(AppEvent::RESET, true);
    _view->dispatchEvent(e);
    relabel();
    close();
}
