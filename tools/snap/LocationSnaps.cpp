#include "SnapRegistry.h"

#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "views/LocationsPage.h"

using namespace Qt::StringLiterals;
using namespace views;

namespace {

snap::SnapRegistry::Registration locationsFailed(
    u"locations-no-content"_s, u"the locations page after its document failed to load"_s,
    [](platform::Stage& stage) {
        auto& context = platform::Context::current();
        auto http = std::make_shared<platform::net::FakeHttpPort>();
        context.setPort<platform::io::FileSystem>(
            std::make_shared<platform::io::MemoryFileSystem>());
        context.setPort<platform::net::HttpPort>(http);
        stage.addChild(std::make_shared<LocationsPage>());
        http->last().fail();
    });

}  // namespace
