/*
 * Shows the locations page in its failed state, by failing its latest request after the page has
 * joined the stage.
 */
#include "SnapRegistry.h"

#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "views/periphery/LocationsPage.h"

using namespace Qt::StringLiterals;
using namespace views;

namespace {

snap::SnapRegistry::Registration locationsFailed(
    u"locations-no-content"_s, u"the locations page after its document failed to load"_s,
    [](platform::Stage& stage) {
        stage.addChild(std::make_shared<LocationsPage>());
        snap::ports().http->last().fail();
    });

}  // namespace
