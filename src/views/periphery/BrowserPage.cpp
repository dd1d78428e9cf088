/*
 * Drives a native web view from a drawn toolbar. The constructor prepares the toolbar only; the
 * view is created, connected and sent to the start address when the page enters the stage, and
 * destroyed when it leaves, so _webView is null outside that span. Taps and the Enter key send
 * commands to the view, while its location callbacks write back to the address field and light the
 * buttons.
 */
#include "views/periphery/BrowserPage.h"

#include "core/ConfigManager.h"
#include "core/IdleManager.h"
#include "core/Log.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "platform/device/webview/WebViewPort.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Context.h"
#include "views/order/OrderMenuPage.h"
#include "views/periphery/VideoMetadata.h"

#include <QUrl>

using namespace platform;
using namespace Qt::StringLiterals;
using namespace core;

namespace views {

namespace {
// The toolbar's buttons, each in its holder.
struct Control {
    QString holder;
    QString button;
};
const Control BACK{u"mcBack"_s, u"btnBack"_s};
const Control FORWARD{u"mcForward"_s, u"btnForward"_s};
const Control REFRESH{u"mcRefresh"_s, u"btnRefresh"_s};
const Control CLOSE{u"mcClose"_s, u"btnClose"_s};
}  // namespace

BrowserPage::BrowserPage(const QString& url) : SymbolClip(SYMBOL), _url(url) {
    setName(SYMBOL);
    child<Sprite>(u"mcBackground"_s)->setTint(0x000000);
    // These three start dimmed and without mouse input until onLocationChange() enables them.
    // Close is left out of the loop, so that the page can be left before anything has loaded.
    for (const Control* c : {&BACK, &FORWARD, &REFRESH}) {
        child<Sprite>(c->holder)->setAlpha(DIMMED);
        button(c->holder, c->button)->setMouseEnabled(false);
    }
    tfUrl()->setText(url);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event& e) { onTap(e); });
    tfUrl()->on<KeyboardEvent>(_scope, KeyboardEvent::KEY_DOWN,
                               [this](KeyboardEvent& e) { onKey(e); });
}

BrowserPage::~BrowserPage() = default;

QString BrowserPage::videoPageUrl() {
    return ConfigManager::staticBase() + VIDEO_PAGE;
}

QRectF BrowserPage::viewPortRect() {
    const QRectF screen = ConfigManager::SCREEN;
    // The toolbar's 85 units are added to the top and taken off the height, which keeps the lower
    // edge on the screen's own.
    return QRectF(0, TOOLBAR_HEIGHT, screen.width(), screen.height() - TOOLBAR_HEIGHT);
}

QString BrowserPage::addressOf(const QString& typed) {
    if (typed.startsWith(u"http://"_s) || typed.startsWith(u"https://"_s)) return typed;
    return u"http://"_s + typed;
}

std::shared_ptr<TextField> BrowserPage::tfUrl() const {
    return child<TextField>(u"tfUrl"_s);
}

std::shared_ptr<Sprite> BrowserPage::button(const QString& holder, const QString& name) const {
    return library::childOf<Sprite>(*child<Sprite>(holder), SYMBOL, name);
}

void BrowserPage::onAddedToStage() {
    _webView = Context::current().port<device::WebViewPort>().create();
    _webView->onError =
        _viewScope.guard([](const QString& text) { Log::log(u"BrowserPage: "_s + text); });
    _webView->onLocationChanging =
        _viewScope.guard([this](const QString& location) { onLocationChanging(location); });
    _webView->onLocationChange = _viewScope.guard([this](const QString&) { onLocationChange(); });
    // The stage never sees a finger in the native view: the page tells the
    // idle timer itself, as the shell does for the stage.
    _webView->onActivity = _viewScope.guard([] { IdleManager::instance().reset(); });
    // Pages are asked for in the kiosk's language, also after a switch.
    const auto speak = [this] { _webView->setAcceptLanguage(L::instance().locale()->code); };
    speak();
    L::instance().addEventListener(_viewScope, AppEvent::LANGUAGE_CHANGED,
                                   [speak](Event&) { speak(); });
    _webView->setViewPort(viewPortRect());
    // Loading comes last: the callbacks, the language and the view port are then in place for the
    // very first address.
    _webView->loadURL(_url);
}

void BrowserPage::onRemovedFromStage() {
    // Still in the tree, so that it reaches the shell.
    dispatchEvent(AppEvent(AppEvent::SHOW_NAVIGATION, {}, true));
    // Focus is given up only if the address field holds it; focus held elsewhere is left alone.
    if (Stage* s = stage(); s && s->focus() == tfUrl().get()) s->setFocus(nullptr);
    // Cleared before the view is destroyed, so that a notice raised during its destruction no
    // longer reaches the page.
    _viewScope.clear();
    _webView.reset();
}

void BrowserPage::onTap(Event& e) {
    // The favourites page adds this page as its child, so an unstopped tap would bubble on into
    // it.
    e.stopPropagation();
    auto* target = e.target();
    auto on = [&](const Control& c) {
        return OrderMenuPage::within(target, button(c.holder, c.button).get());
    };
    if (on(CLOSE)) {
        // Held until the tap is done: the parent may hold the only reference.
        auto self = sharedAs<BrowserPage>();
        if (parent()) parent()->removeChild(this);
        return;
    }
    // Close is handled above because it needs no view; the commands below do.
    if (!_webView) return;
    if (on(BACK)) {
        // The history is asked at each tap, since a button once enabled stays enabled, also when
        // the first page is showing again.
        if (_webView->isHistoryBackEnabled()) _webView->historyBack();
    } else if (on(FORWARD)) {
        if (_webView->isHistoryForwardEnabled()) _webView->historyForward();
    } else if (on(REFRESH)) {
        _webView->reload();
    } else if (OrderMenuPage::within(target, child<Sprite>(u"mcBrowserInput"_s).get())) {
        if (Stage* s = stage()) {
            s->setFocus(tfUrl().get());
            tfUrl()->setCaretIndex(int(tfUrl()->text().size()));
        }
    }
}

void BrowserPage::onKey(KeyboardEvent& e) {
    if (e.charCode() != Keyboard::ENTER) return;
    const QString address = addressOf(tfUrl()->text());
    tfUrl()->setText(address);
    if (Stage* s = stage()) s->setFocus(nullptr);
    if (_webView) _webView->loadURL(address);
}

void BrowserPage::onLocationChanging(const QString& location) {
    // The video page itself goes through, also where its own address would
    // name a service.
    const QString video = videoPageUrl();
    // A result is present as soon as a service is recognised, even when no id could be read, so a
    // service's front page is replaced just like a single video.
    if (QUrl(location) != QUrl(video) && VideoMetadata::instance().getVideoData(location)) {
        _webView->loadURL(video);
        tfUrl()->setText(video);
        return;
    }
    tfUrl()->setText(location);
}

// The address itself is not needed here, as onLocationChanging() has already written it to the
// field. Refresh has no condition: once a location has been reached there is something to reload.
void BrowserPage::onLocationChange() {
    if (_webView->isHistoryBackEnabled()) enable(BACK.holder, BACK.button);
    if (_webView->isHistoryForwardEnabled()) enable(FORWARD.holder, FORWARD.button);
    enable(REFRESH.holder, REFRESH.button);
}

void BrowserPage::enable(const QString& holder, const QString& name) {
    child<Sprite>(holder)->setAlpha(1);
    button(holder, name)->setMouseEnabled(true);
}

}  // namespace views
