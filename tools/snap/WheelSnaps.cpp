/*
 * Registers stills of the entry page with navigation on top: the wheel in German and French, and
 * the menu button partway through its ripple. openWheel only builds a renderable; its body runs
 * when main calls it with a stage. Each renderable adds the entry page first, so that what follows
 * lies over it. The wheel stills count on --advance for their time to open, whereas the ripple is
 * put on a fixed frame.
 */
#include "EntrySnap.h"
#include "SnapRegistry.h"

#include "core/ConfigManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/i18n/L.h"
#include "views/components/wheel/HelpButton.h"
#include "views/components/wheel/MenuButton.h"
#include "views/proxies/NavigationProxy.h"

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;

namespace {

// The entry page with the wheel open over it in `language`, the order arm marked.
snap::Renderable openWheel(const LanguageEnum& language) {
    // The capture is a reference, so the language object must outlive the registry entry that
    // holds this renderable.
    return [&language](platform::Stage& stage) {
        ConfigManager::setSignal(false);
        // Set before the entry page is built, so its texts can already use this language.
        L::instance().setLocale(&language);
        snap::addEntryPage(stage);
        auto& nav = NavigationProxy::instance();
        nav.selectActionButton(ActionEnum::ORDER);
        stage.addChild(nav.view());
    };
}

snap::SnapRegistry::Registration wheelDe(u"wheel-de"_s,
                                         u"the open wheel menu in German (--advance 2500)"_s,
                                         openWheel(LanguageEnum::DE));
snap::SnapRegistry::Registration wheelFr(u"wheel-fr"_s,
                                         u"the open wheel menu in French (--advance 2500)"_s,
                                         openWheel(LanguageEnum::FR));

snap::SnapRegistry::Registration menuButton(u"menu-button"_s,
                                            u"the entry page with the menu button mid-ripple"_s,
                                            [](platform::Stage& stage) {
                                                snap::addEntryPage(stage);
                                                auto button = std::make_shared<MenuButton>();
                                                button->setPosition(NavigationProxy::XPOS,
                                                                    NavigationProxy::YPOS);
                                                stage.addChild(button);
                                                button->ripple()->gotoAndStop(30);
                                            });

}  // namespace
