/*
 * Puts the set-up page on the stage with a fixed set of settings. The application port and the
 * configuration are in place before the page is constructed, so the page can read both from its
 * first line on. The branch list is opened last, once the page has joined the stage.
 */
#include "SnapRegistry.h"

#include "core/ConfigManager.h"
#include "platform/device/launcher/FakeApplicationPort.h"
#include "platform/runtime/Context.h"
#include "views/setup/ConfigPage.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace views;

namespace {

// The set-up page of a kiosk that read its settings file, with the branch
// list open when "open=1" is set.
snap::SnapRegistry::Registration config(
    u"config"_s, u"the set-up page of a kiosk at seat 12 of Probenau (--set open=1: branch list)"_s,
    [](platform::Stage& stage) {
        auto& context = platform::Context::current();
        // Only the application port is named; the other members of the set keep their default
        // values.
        platform::PortSet{.application =
                              std::make_shared<platform::device::FakeApplicationPort>(u"2.0.0"_s)}
            .install(context);
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"version", "2027-01"},
                                                   {"seatNumber", "12"},
                                                   {"prodServer", "https://api.korvels.example"},
                                                   {"devServer", "https://dev-api.korvels.example"},
                                                   {"socketHub", "RuzedazOzi"},
                                                   {"language", "de"},
                                                   {"restaurant", "Probenau"}});
        auto page = std::make_shared<ConfigPage>();
        stage.addChild(page);
        // The match is on the exact text "1", so a value such as "true" leaves the list closed.
        if (context.setting(u"open"_s) == u"1") page->comboRestaurant()->open();
    });

}  // namespace
