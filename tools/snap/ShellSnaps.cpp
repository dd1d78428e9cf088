#include "EntrySnap.h"
#include "SnapRegistry.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/device/StageAlertPort.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Context.h"
#include "views/Pages.h"
#include "views/components/ListEmpty.h"
#include "views/components/LoadingBar.h"
#include "views/components/MainLoadingBar.h"

using namespace core;
using namespace views;

namespace {

snap::SnapRegistry::Registration mainLoadingBar(
    QStringLiteral("main-loading-bar"), QStringLiteral("the start-up loading screen at 42 %"),
    [](platform::Stage& stage) {
        auto bar = std::make_shared<MainLoadingBar>();
        const QString label = L::i18n(Index::LABEL_LOADING_ASSETS).toUpper();
        bar->setInfoText(label);
        stage.addChild(bar);
        bar->tfInfo()->setText(label + " 42%");
    });

snap::SnapRegistry::Registration loadingCover(
    QStringLiteral("loading-cover"), QStringLiteral("the full-screen loading bar of a reload"),
    [](platform::Stage& stage) {
        snap::addEntryPage(stage);
        stage.addChild(
            std::make_shared<LoadingBar>(true, L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper()));
    });

snap::SnapRegistry::Registration listEmpty(QStringLiteral("list-empty"),
                                           QStringLiteral("the empty-list notice over a page"),
                                           [](platform::Stage& stage) {
                                               stage.addChild(std::make_shared<PlatePricesPage>());
                                               auto notice = std::make_shared<ListEmpty>();
                                               notice->init(L::i18n(Index::LABEL_NO_CONTENT));
                                               stage.addChild(notice);
                                           });

snap::SnapRegistry::Registration nativeAlert(
    QStringLiteral("alert"), QStringLiteral("two stacked native alerts over a page"),
    [](platform::Stage& stage) {
        snap::addEntryPage(stage);
        auto port = std::make_shared<platform::device::StageAlertPort>(stage);
        platform::Context::current().setPort<platform::device::AlertPort>(port);
        port->show(QStringLiteral("Hinweis"), QStringLiteral("Erste Meldung"), {}, {});
        port->show(QStringLiteral("Achtung"),
                   QStringLiteral("config_dorv.txt konnte nicht geladen werden"), {}, {});
    });

}  // namespace

namespace {

snap::SnapRegistry::Registration notIdentified(
    QStringLiteral("product-not-identified"),
    QStringLiteral("the notice that a plate's product was not identified, over a page"),
    [](platform::Stage& stage) {
        stage.addChild(std::make_shared<PlatePricesPage>());
        auto notice = platform::library::Library::instance().createClip(
            QStringLiteral("mcProductNotIdentified"));
        platform::library::childOf<platform::TextField>(*notice, "mcProductNotIdentified", "tfBody")
            ->setText(L::i18n(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION));
        stage.addChild(notice);
    });

}  // namespace
