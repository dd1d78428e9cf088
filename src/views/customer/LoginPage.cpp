/*
 * Runs the login page from the request for the code to the switch to the customer page. On the
 * stage it listens for the login and asks ApiUser for the code's text, which ends as a picture or
 * as a notice. A login may come at any point of this: it clears whatever is shown, plays the
 * confirmation and then dispatches the page change. The code's request has a scope of its own, so
 * a login can end it while the other listeners stay.
 */
#include "views/customer/LoginPage.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/ActionEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiUser.h"
#include "hub/SignalRManager.h"
#include "platform/picture/QrCode.h"
#include "views/components/Art.h"
#include "views/components/UserRequest.h"
#include "views/components/loading/ConfirmTurn.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;

namespace views {

namespace {
const QString kSymbol = u"mcLoginPage"_s;
const QString kConfirmSymbol = u"mcQRCodeConfirm"_s;
// The header picture, centred above the title (its box ends above the title's).
constexpr double kHeaderX = 572;
constexpr double kHeaderY = 8;

double screenWidth() {
    return ConfigManager::SCREEN.width();
}
double screenHeight() {
    return ConfigManager::SCREEN.height();
}
}  // namespace

LoginPage::LoginPage() : SymbolClip(kSymbol) {
    setName(kSymbol);
    child(u"mcBackground"_s)->setTint(Art::COVER);
    _tfTitle = child<TextField>(u"tfTitle"_s);
    _tfDescription = child<TextField>(u"tfDescription"_s);
    _tfDescription->setWordWrap(true);
    _tfDescription->setAutoSize(TextFieldAutoSize::Left);
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED,
                                   [this](Event&) { localize(); });
    // The first texts are set here; at this point layout finds neither code nor notice and places
    // nothing.
    localize();
}

void LoginPage::localize() {
    _tfTitle->setText(L::i18n(Index::LABEL_QRCODE_TITLE));
    _tfDescription->setText(L::i18n(Index::TEXT_QRCODE_DESCRIPTION));
    // The description may take more or fewer lines in the new language, so what stands below it is
    // placed again.
    layout();
}

double LoginPage::descriptionBottom() const {
    return _tfDescription->y() + _tfDescription->height();
}

void LoginPage::layout() {
    if (_code) {
        double y = descriptionBottom();
        // On a screen 800 high, a description ending at 420 would put the code's bottom edge at
        // 820, so the code goes to y 370 instead.
        if (y + CODE_SIZE > screenHeight()) y = CODE_LOWEST_Y;
        _code->setPosition((screenWidth() - CODE_SIZE) / 2, y);
    }
    if (_noContent) {
        // In the middle of the room below the description.
        const double room = screenHeight() - descriptionBottom();
        // With the description ending at 300 on a screen 800 high, a notice 100 high has 500 of
        // room and stands at y 500.
        _noContent->setPosition((screenWidth() - NoContent::WIDTH) / 2,
                                descriptionBottom() + (room - _noContent->height()) / 2);
    }
}

void LoginPage::onAddedToStage() {
    if (_started) return;
    // The flag stays set after removal, so a page added again does not start a second request.
    _started = true;
    // Made here if nothing has made it yet, also with the hub off: the login
    // comes over the hub whatever the application mode says.
    SignalRManager::instance().addEventListener(_scope, AppEvent::SSO_LOGIN,
                                                [this](Event&) { onLogin(); });
    _header = library::Library::instance().createBitmap(u"bmRuFace"_s);
    _header->setPosition(kHeaderX, kHeaderY);
    addChild(_header);

    _spinner = std::make_shared<LoadingBar>();
    _spinner->setPosition(screenWidth() / 2, screenHeight() / 2);
    addChild(_spinner);
    UserRequest::start(
        _codeScope, &ApiUser::getQRCode, [this] { onCode(); }, [this] { onCodeFailed(); });
}

void LoginPage::onCode() {
    removeSpinner();
    // A missing qrCode, or one that is not a string, becomes an empty text in toString.
    const QJsonValue text = ApiUser::instance().object().value(u"qrCode"_s);
    const QImage picture = platform::device::QrCode::picture(text.toString(), int(CODE_SIZE));
    // An answer that gives no picture ends like a failed request, with the notice, but leaves a
    // log line.
    if (picture.isNull()) {
        Log::log(u"LoginPage: the answer holds no usable qrCode"_s);
        showNoContent();
        return;
    }
    _code = std::make_shared<Bitmap>(picture, false);
    _code->setName(u"bmQRCode"_s);
    addChild(_code);
    // Only now does layout find a code to place.
    layout();
}

void LoginPage::onCodeFailed() {
    removeSpinner();
    showNoContent();
}

void LoginPage::showNoContent() {
    _noContent = std::make_shared<NoContent>(L::i18n(Index::DIALOG_ERROR_API_LOADING));
    addChild(_noContent);
    // The notice is placed before it fades in, so it does not jump while it appears.
    layout();
    _noContent->fadeIn();
}

void LoginPage::onLogin() {
    if (_confirmation) return;  // a second login changes the guest, not the page
    // The confirmation stands where the code's middle is, or where it would
    // have been: whatever still waits or failed gives way to it.
    QPointF at(screenWidth() / 2, screenHeight() / 2);
    if (_code) {
        // The code's position is its top left corner: at y 370 its middle is at 570.
        at = QPointF(_code->x() + CODE_SIZE / 2, _code->y() + CODE_SIZE / 2);
        removeChild(_code.get());
        // Frees the pixels even if someone else still holds the bitmap.
        _code->setBitmapData(QImage());
        _code.reset();
    }
    // Without this an answer still on its way would put a code or a notice on the page beside the
    // confirmation.
    _codeScope.clear();
    removeSpinner();
    if (_noContent) {
        removeChild(_noContent.get());
        _noContent.reset();
    }
    _confirmation = std::make_shared<library::SymbolClip>(kConfirmSymbol);
    _confirmation->setName(kConfirmSymbol);
    _confirmation->setPosition(at.x(), at.y());
    _confirmation->setMouseChildren(false);
    addChild(_confirmation);
    // The turn runs in _scope, so leaving the stage before it ends also drops the page change.
    ConfirmTurn(*_confirmation, kConfirmSymbol).start(_scope, {}, [this] {
        AppEvent e(AppEvent::ACTION_SELECTED, &ActionEnum::MY_KORVELS, true);
        dispatchEvent(e);
    });
}

void LoginPage::removeSpinner() {
    if (!_spinner) return;
    removeChild(_spinner.get());
    _spinner.reset();
}

void LoginPage::onRemovedFromStage() {
    // Both scopes go first: after this neither an answer nor a login can add anything to the page.
    _codeScope.clear();
    _scope.clear();
    if (_header) {
        removeChild(_header.get());
        _header.reset();
    }
    // Only the pixels are dropped; the bitmap stays a child of the page.
    if (_code) _code->setBitmapData(QImage());
}

}  // namespace views
