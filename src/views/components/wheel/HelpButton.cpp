/*
 * Lets a guest call for service and withdraw the call with the same button, over the hub when it
 * is connected and over HTTP otherwise. The button shows the new state at once and does not wait
 * for an answer; failed() turns it back if the request fails. Every tap or reset takes a new
 * number from _changes, and a failure counts only while its number is the latest. Removal from the
 * stage stops the bell but leaves an open call open; reset() withdraws it.
 */
#include "views/components/wheel/HelpButton.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/RestaurantEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiServiceCall.h"
#include "hub/SignalRManager.h"
#include "hub/async/ITask.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;

namespace views {

namespace {

constexpr double HEIGHT = 64;
constexpr double CORNER = 12;
// Room in the caption's box for the bell on the left and air on the right.
constexpr double ROOM_LEFT = 62;
constexpr double ROOM_RIGHT = 28;

// A rounded outline with a faint fill, drawn white for the tint.
void drawBackground(Graphics& g, double w) {
    g.clear();
    QPainterPath outer;
    outer.addRoundedRect(QRectF(-w / 2, -HEIGHT / 2, w, HEIGHT), CORNER, CORNER);
    QPainterPath inner;
    // The inner shape is 2 px smaller on each side and in its radius, so cutting it out of the
    // outer one leaves an even 2 px outline.
    inner.addRoundedRect(QRectF(-w / 2 + 2, -HEIGHT / 2 + 2, w - 4, HEIGHT - 4), CORNER - 2,
                         CORNER - 2);
    g.beginFill(0xFFFFFF, 0.1);
    g.drawPath(inner);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawPath(outer.subtracted(inner));
    g.endFill();
}

}  // namespace

HelpButton::HelpButton() : SymbolClip(SYMBOL) {
    setName(SYMBOL);
    _btnGeneral = child<Sprite>(u"btnGeneral"_s);
    _mcBell = child<DisplayObject>(u"mcBell"_s);
    _tfLabel = child<TextField>(u"tfLabel"_s);
    TextFormat format = _tfLabel->defaultTextFormat();
    format.leftMargin = ROOM_LEFT;
    format.rightMargin = ROOM_RIGHT;
    // Set before localize() below puts in the first caption, which is measured with these margins.
    _tfLabel->setDefaultTextFormat(format);
    stop();
    setPosition(X, Y);
    // Also with the hub on: a call the hub would drop goes over HTTP.
    listenToHttp();

    _bellLine = tween::Timeline::create(_scope, true);
    auto swing = [this](double duration, double rotation, tween::Ease ease) {
        _bellLine->to(*_mcBell, duration, tween::Vars({{"rotation", rotation}}).ease(ease));
    };
    swing(0.6, 40, tween::ease::elasticIn);
    swing(1.0, -40, tween::ease::bounceInOut);
    swing(1.0, 40, tween::ease::bounceInOut);
    swing(1.0, -40, tween::ease::bounceInOut);
    // Ends at rotation 0, so a bell that has rung out hangs straight.
    swing(0.5, 0, tween::ease::elasticOut);

    localize();
    addEventListener(_scope, DisplayEvent::ADDED_TO_STAGE, [this](Event&) {
        // Starts from an empty scope, so entering the stage again does not make one tap count
        // twice.
        _stageScope.clear();
        addEventListener(_stageScope, MouseEvent::CLICK, [this](Event& e) {
            e.stopPropagation();
            onTap();
        });
        addEventListener(_stageScope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
            _stageScope.clear();
            stopBell();
            Log::log(u"remove HelpButton"_s);
        });
    });
}

void HelpButton::localize() {
    // The caption names what the next tap does, not the present state: cancel while a call is
    // open.
    _tfLabel->setText(
        L::i18n(_openCall ? Index::BTN_CANCEL_SERVICE : Index::BTN_CALL_SERVICE).toUpper());
    layout();
}

// The order matters: the label's width sizes the background, and the background's width places the
// bell. It has to run after each change of text.
void HelpButton::layout() {
    _tfLabel->setPosition(-_tfLabel->width() / 2, -_tfLabel->height() / 2);
    drawBackground(_btnGeneral->graphics(), _tfLabel->width());
    _mcBell->setX(-_btnGeneral->width() / 2 + BELL_INSET);
}

void HelpButton::onTap() {
    const int change = ++_changes;
    const bool open = !_openCall;
    if (open)
        call(change);
    else
        withdraw(change);
}

void HelpButton::call(int change) {
    _bellLine->restart();
    const bool sent = send(true, change);
    _openCall = true;
    localize();
    // Comes last because failed() flips _openCall; it has to find the new state in place to get
    // back to the old one.
    if (!sent) failed(change, true, u"not sent, the hub is not connected"_s);
}

void HelpButton::withdraw(int change) {
    stopBell();
    const bool sent = send(false, change);
    _openCall = false;
    localize();
    if (!sent) failed(change, false, u"not sent, the hub is not connected"_s);
}

void HelpButton::reset() {
    // Without an open call nothing is sent and no number is used up.
    if (!_openCall) return;
    withdraw(++_changes);
}

void HelpButton::stopBell() {
    _bellLine->pause();
    _bellLine->seek(0);
}

// Returns false only when the hub gives no task. HTTP counts as sent here, and its failure arrives
// later through the listeners.
bool HelpButton::send(bool open, int change) {
    if (ConfigManager::signal()) {
        // A call the hub would drop goes over HTTP, so that it reaches the staff.
        if (SignalRManager::instance().state() == ConnectionState::CONNECTED)
            return sendOverHub(open, change);
        Log::log(u"hub not connected: the service call goes over HTTP"_s);
    }
    sendOverHttp(open, change);
    return true;
}

bool HelpButton::sendOverHub(bool open, int change) {
    TaskPtr task = SignalRManager::instance().callService(open);
    if (!task) return false;
    ITask* raw = task.get();
    task->await(_scope.guard([this, raw, open, change] {
        // Success needs no step, as the button already shows the new state.
        if (raw->isFaulted()) failed(change, open, u"the hub answered with a fault"_s);
    }));
    return true;
}

void HelpButton::listenToHttp() {
    ApiServiceCall& api = ApiServiceCall::instance();
    // The client's own handlers come first; it only ever answers its latest request.
    api.addEventListener(_httpScope, net::HttpLoader::COMPLETE, [this, &api](Event&) {
        // A refused request still completes as a transfer, so the status has to be checked apart
        // from IO_ERROR.
        if (api.httpResponseCode() >= 400)
            failed(_httpChange, _httpOpen, u"HTTP status %1"_s.arg(api.httpResponseCode()));
    });
    api.addEventListener(_httpScope, net::HttpLoader::IO_ERROR, [this](Event&) {
        failed(_httpChange, _httpOpen, u"the transfer failed"_s);
    });
}

void HelpButton::sendOverHttp(bool open, int change) {
    ApiServiceCall& api = ApiServiceCall::instance();
    // Stored before the request starts, because the HTTP listeners carry no number of their own
    // and read these two. They describe the latest HTTP request only.
    _httpChange = change;
    _httpOpen = open;
    const ConfigManager& config = ConfigManager::instance();
    QJsonObject record{
        {u"seatnumber"_s, double(config.seatNumber)},
        {u"Restaurantid"_s,
         config.restaurant ? QJsonValue(double(config.restaurant->id)) : QJsonValue()},
        {u"OpenCall"_s, open}};
    if (open)
        api.call(record);
    else
        api.cancel(record);
}

void HelpButton::failed(int change, bool open, const QString& why) {
    // Suppose tap 1 calls and tap 2 withdraws. A late failure of 1 is only logged, since _changes
    // is 2; a failure of 2 sets _openCall back to true.
    const bool latest = change == _changes;
    Log::log(u"HelpButton: the service %1 failed: %2%3"_s.arg(
        open ? u"call"_s : u"withdrawal"_s, why,
        latest ? u"; the button is back as before"_s : QString()));
    if (!latest) return;
    // Uses up the number, so a second failure report for the same change cannot flip the state
    // again.
    ++_changes;
    _openCall = !_openCall;
    // A failed call silences its bell; a failed withdrawal opens the call again but does not ring.
    if (!_openCall) stopBell();
    localize();
}

}  // namespace views
