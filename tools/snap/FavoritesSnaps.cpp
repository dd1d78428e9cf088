/*
 * Shows the favourites page filled from a sample document on disk. The page goes on the stage
 * first, so that its requests are running when they are answered, and a tap then opens a section.
 */
#include "SnapRegistry.h"

#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/periphery/BrowserFavoritesPage.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace views;

namespace {

// The favourites of the stand-in's sample document, its first section opened.
snap::SnapRegistry::Registration favorites(
    u"browser-favorites"_s, u"the browser favourites of the sample data, the first section open"_s,
    [](platform::Stage& stage) {
        auto& http = snap::ports().http;
        stage.addChild(std::make_shared<BrowserFavoritesPage>());
        QFile document(QStringLiteral(DORV_SNAP_SOURCE_DIR
                                      "/tools/backend/data/static/dorv2_landscape_assets/"
                                      "favorites.json"));
        // When the document cannot be opened, the requests are still answered with status 200.
        const QByteArray body = document.open(QIODevice::ReadOnly) ? document.readAll() : "";
        for (auto* call : http->running()) call->respond(200, body);
        platform::Context::current().scheduler().advance(0ms);
        // The tap needs the list laid out, so it follows the answer.
        stage.tap({700, 134 + 28});
        platform::Context::current().scheduler().advance(400ms);
    });

}  // namespace
