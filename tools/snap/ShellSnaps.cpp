/*
 * Shows the parts of the shell that lie over or ahead of the pages: loading screens, the
 * empty-list notice, alerts and a product notice. Overlays are added after the page they cover,
 * since later children are drawn on top. The page below is either the entry page with its fake
 * ports or the plate price list.
 */
#include "EntrySnap.h"
#include "SnapRegistry.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/runtime/Context.h"
#include "views/Pages.h"
#include "views/components/lists/ListEmpty.h"
#include "views/components/loading/LoadingBar.h"
#include "views/components/loading/MainLoadingBar.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;

namespace {

snap::SnapRegistry::Registration mainLoadingBar(
    u"main-loading-bar"_s, u"the start-up loading screen at 42 %"_s, [](platform::Stage& stage) {
        auto bar = std::make_shared<MainLoadingBar>();
        const QString label = L::i18n(Index::LABEL_LOADING_ASSETS).toUpper();
        bar->setInfoText(label);
        stage.addChild(bar);
        // The percentage is written straight into the text field, so the bar shows 42 % with no
        // loading behind it.
        bar->tfInfo()->setText(label + " 42%");
    });

snap::SnapRegistry::Registration loadingCover(
    u"loading-cover"_s, u"the full-screen loading bar of a reload"_s, [](platform::Stage& stage) {
        // The entry page gives the cover something to lie over.
        snap::addEntryPage(stage);
        stage.addChild(
            std::make_shared<LoadingBar>(true, L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper()));
    });

snap::SnapRegistry::Registration listEmpty(u"list-empty"_s, u"the empty-list notice over a page"_s,
                                           [](platform::Stage& stage) {
                                               stage.addChild(std::make_shared<PlatePricesPage>());
                                               auto notice = std::make_shared<ListEmpty>();
                                               // The notice gets its text before it joins the
                                               // stage.
                                               notice->init(L::i18n(Index::LABEL_NO_CONTENT));
                                               stage.addChild(notice);
                                           });

snap::SnapRegistry::Registration nativeAlert(
    u"alert"_s, u"two stacked native alerts over a page"_s, [](platform::Stage& stage) {
        snap::addEntryPage(stage);
        // The port draws on this stage and is installed in the context too, while the local
        // pointer is used to show the alerts.
        auto port = std::make_shared<platform::device::StageAlertPort>(stage);
        platform::PortSet{.alerts = port}.install(platform::Context::current());
        port->show(u"Hinweis"_s, u"Erste Meldung"_s, {}, {});
        // Shown while the first alert is still open, which is what stacks the two.
        port->show(u"Achtung"_s, u"config_dorv.txt konnte nicht geladen werden"_s, {}, {});
    });

}  // namespace

namespace {

snap::SnapRegistry::Registration notIdentified(
    u"product-not-identified"_s,
    u"the notice that a plate's product was not identified, over a page"_s,
    [](platform::Stage& stage) {
        stage.addChild(std::make_shared<PlatePricesPage>());
        auto notice =
            platform::library::Library::instance().createClip(u"mcProductNotIdentified"_s);
        // The text field is looked up by symbol and child name, so both names have to match the
        // library symbol. Its text is replaced before the notice is shown.
        platform::library::childOf<platform::TextField>(*notice, "mcProductNotIdentified", "tfBody")
            ->setText(L::i18n(Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION));
        stage.addChild(notice);
    });

}  // namespace
