/*
 * Downloads a content module together with its signature, checks it and runs it as a child of the
 * page. Two loaders run side by side and both report to onPartLoaded(), which passes the bytes on
 * once both have succeeded. A failed download, check or read ends in onError(), which puts up the
 * no-content panel. Download notices hang on _downloadScope, apart from the language listener in
 * _scope, so they can be ended early while the page goes on following the language.
 */
#include "views/periphery/AbstractExternalContent.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/enum/ExternalMvxEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/library/ContentModule.h"
#include "platform/library/ModuleSignature.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/NoContent.h"

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

using platform::library::ContentModule;
using platform::library::ModuleSignature;
using platform::net::HttpLoader;

AbstractExternalContent::AbstractExternalContent(const ExternalMvxEnum& module) : _module(module) {
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED,
                                   [this](platform::Event&) { onLanguageChanged(); });

    _spinner = std::make_shared<LoadingBar>(false, QString(), LoadingBar::SMALL);
    _spinner->setPosition(ConfigManager::SCREEN.width() / 2.0,
                          ConfigManager::SCREEN.height() / 2.0);
    addChild(_spinner);

    const QString url = ConfigManager::URL_MVX_ASSETS() + module.toString();
    fetch(_mvx, url);
    // The signature lies beside the module, under the same name with .sig added. Either of the two
    // may finish first.
    fetch(_signature, url + u".sig"_s);
}

// The loaders close their exchanges as they go.
AbstractExternalContent::~AbstractExternalContent() = default;

void AbstractExternalContent::fetch(Download& download, const QString& url) {
    platform::net::HttpRequest request;
    request.url = url;
    request.noCache = true;
    request.idleTimeout = IDLE_TIMEOUT;
    // The status arrives apart from completion and is kept for onPartLoaded(). It starts at 0, so
    // a completion without any status counts as a failure. The reference captured here stays valid
    // because both downloads are members of the page.
    download.loader.on<platform::net::HttpStatusEvent>(
        _downloadScope, HttpLoader::HTTP_RESPONSE_STATUS,
        [&download](platform::net::HttpStatusEvent& e) { download.status = e.status; });
    download.loader.addEventListener(_downloadScope, HttpLoader::COMPLETE,
                                     [this, &download](platform::Event&) {
                                         download.done = true;
                                         onPartLoaded();
                                     });
    download.loader.on<platform::net::HttpErrorEvent>(
        _downloadScope, HttpLoader::IO_ERROR, [this, url](platform::net::HttpErrorEvent& e) {
            endDownloads();
            onError(url + u": "_s + e.text);
        });
    Log::log(request.method + u" "_s + url);
    download.loader.load(request);
}

void AbstractExternalContent::onPartLoaded() {
    for (const Download* d : {&_mvx, &_signature}) {
        // A bad status is reported as soon as its own part is done. If the signature completes
        // with 404 while the module is still loading, both downloads end and the panel appears at
        // once.
        if (d->done && (d->status < 200 || d->status >= 300)) {
            const int status = d->status;
            endDownloads();
            onError(u"http status code: "_s + QString::number(status));
            return;
        }
    }
    // The first good completion stops here, and the second carries on with both parts.
    if (!_mvx.done || !_signature.done) return;
    endDownloads();
    // The bytes are read after the loaders were closed, so close() has to leave them in place.
    onMvxLoaded(_mvx.loader.bytes, _signature.loader.bytes);
}

void AbstractExternalContent::endDownloads() {
    // Cleared before the loaders are closed, so closing them raises no notice here and one failure
    // is not followed by a second from the other download.
    _downloadScope.clear();
    _mvx.loader.close();
    _signature.loader.close();
}

void AbstractExternalContent::onMvxLoaded(const QByteArray& module, const QByteArray& signature) {
    if (_spinner) removeChild(_spinner.get());
    _spinner.reset();
    // Nothing of the bytes is read before the signature holds.
    const ModuleSignature::Result check = ModuleSignature::verify(
        _module.toString(), module, signature, ConfigManager::contentModuleKey());
    // Any result but Verified ends here, before ContentModule::read() parses the bytes.
    if (check != ModuleSignature::Result::Verified) {
        onError(_module.toString() + u": "_s + ModuleSignature::describe(check));
        return;
    }
    QString error;
    std::shared_ptr<ContentModule> content = ContentModule::read(module, &error);
    if (!content) {
        onError(_module.toString() + u" is no module: "_s + error);
        return;
    }
    _content = content;
    addChild(_content);
    // The module is given the current language here and again by onLanguageChanged(), so its
    // init() must allow repeated calls.
    _content->init(L::instance().locale()->code);
}

void AbstractExternalContent::onError(const QString& why) {
    Log::log(u"content module not shown, "_s + why);
    // The spinner is still there after a failed download but already gone when onMvxLoaded()
    // reports the failure, hence the test.
    if (_spinner) removeChild(_spinner.get());
    _spinner.reset();
    _noContent = std::make_shared<NoContent>(L::i18n(Index::LABEL_NO_CONTENT));
    // Centred across the screen at its top edge: a screen 1000 wide and a panel 400 wide give x =
    // 300.
    _noContent->setPosition((ConfigManager::SCREEN.width() - NoContent::WIDTH) / 2, 0);
    addChild(_noContent);
}

void AbstractExternalContent::onLanguageChanged() {
    // With no module running there is nothing to tell. A change during the download is not lost,
    // as onMvxLoaded() reads the locale when it starts the module.
    if (_content) _content->init(L::instance().locale()->code);
}

void AbstractExternalContent::onRemovedFromStage() {
    _scope.clear();
    // The downloads may have ended long before, so endDownloads() has to bear being called again.
    endDownloads();
}

}  // namespace views
