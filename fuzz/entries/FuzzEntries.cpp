/*
 * Feeds raw bytes through the application's parsers, models and loaders, then calls the getters
 * that screens use. An entry first builds a Run, which installs fake ports and settings that the
 * singletons need before their first fetch. Network input then goes in as the answer to a request,
 * and work waiting on the scheduler runs when the entry advances the virtual clock. Most results
 * are dropped, because the calls themselves are the check: a failure shows as a crash, an escaping
 * exception or an abort. Entries are found by name through the table at the end.
 */
#include "FuzzEntries.h"

#include "core/ConfigManager.h"
#include "core/enum/LanguageEnum.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/i18n/L.h"
#include "data/AssetManager.h"
#include "data/api/ApiFavorites.h"
#include "data/api/ApiIntroConfig.h"
#include "data/api/ApiLocations.h"
#include "data/api/ApiMasterData.h"
#include "data/models/AccordionModel.h"
#include "data/models/AccordionSectionModel.h"
#include "data/models/CategoryModel.h"
#include "data/models/LocationModel.h"
#include "data/models/PlateModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Asset.h"
#include "data/models/vo/Category.h"
#include "data/models/vo/Customer.h"
#include "data/models/vo/Location.h"
#include "data/models/vo/Plate.h"
#include "data/models/vo/Product.h"
#include "hub/SignalRManager.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/display/Stage.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/library/ContentModule.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/ports/PortSet.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/entry/IntroSync.h"
#include "views/periphery/VideoMetadata.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace std::chrono_literals;

namespace fuzz {
namespace {

// One input's world: fake ports, virtual time, branch 98 at seat 5.
struct Run {
    // With the virtual clock, time moves when advance is called, so timeouts and reconnects depend
    // on the input and not on the speed of the machine.
    Context context{std::make_unique<Scheduler>(Scheduler::Clock::Virtual)};
    // This member must stay above the three pointers below. Their initialisers read it, and
    // members are initialised in the order of declaration.
    FakePorts fakes;
    std::shared_ptr<net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<net::FakeWebSocketPort> sockets = fakes.sockets;
    std::shared_ptr<io::MemoryFileSystem> files = fakes.files;

    // With configure false the ports and the two base addresses are still set, but ConfigManager
    // keeps its constructor's values. The settings entry needs that, so that its input is the
    // first object applied.
    explicit Run(bool configure = true) {
        context.setLogToStderr(false);
        fakes.install(context);
        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        if (!configure) return;
        // With debug false the production addresses are used. Branch 98 and seat 5 give the issuer
        // code "098005".
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", "https://main.test"},
                                                   {"devServer", "https://dev.test"},
                                                   {"socketHub", "RuzedazOzi"}});
    }
    void advance(platform::Millis span) { context.scheduler().advance(span); }
    // Answers the newest request with the input.
    void answer(const QByteArray& body, int status = 200) {
        // If no request was made, or the newest has already ended, the input is dropped and the
        // entry goes on with whatever the models hold. The zero advance lets work that is already
        // due run without moving the clock.
        if (!http->count() || !http->last().running()) return;
        http->last().respond(status, body);
        advance(0ms);
    }
};

// What the screens read of the models, in every language.
void readCatalogue() {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        // The locale is global state that the name and description getters depend on, so it is set
        // before the models are read. The last language stays set after the loop.
        L::instance().setLocale(language);
        auto& categories = CategoryModel::instance();
        for (const CategoryPtr& parent : categories.getAllParents()) {
            parent->getName();
            parent->imageUrl();
            for (const CategoryPtr& child : categories.getSubcategories(parent->id()))
                for (const ProductPtr& p : child->getAvailableProducts()) p->getName();
            for (const ProductPtr& p : parent->getAvailableProducts()) p->getUnits();
        }
        for (const ProductPtr& p : ProductModel::instance().products()) {
            p->getName();
            p->getDescription();
            p->getUnits();
            p->getFormattedPrice();
            p->getDetailFileName();
            p->getDetailFileUrl();
            p->foodInfo();
            ProductModel::instance().getById(p->id());
        }
        for (const PlatePtr& plate : PlateModel::instance().plates()) {
            plate->getName();
            plate->imageUrl();
        }
    }
}

// The start-up's picture downloads: every list and detail picture and every
// category's, each answered with bytes that are no picture.
void loadPictures(Run& run) {
    std::vector<Asset> details;
    std::vector<const IAsset*> list;
    const auto& products = ProductModel::instance().products();
    // The list below takes pointers to elements of this vector. Without the reserve, growth would
    // move the elements and leave those pointers dangling.
    details.reserve(products.size());
    for (const ProductPtr& p : products) {
        details.emplace_back(p->id(), p->getDetailFileUrl(), p->getDetailFileName());
        // A product stands for its own list picture, while its detail picture needs the separate
        // Asset built above. Two products therefore give four entries, before the categories are
        // added.
        list.push_back(p.get());
        list.push_back(&details.back());
    }
    for (const CategoryPtr& c : CategoryModel::instance().categories()) list.push_back(c.get());
    auto& assets = AssetManager::instance();
    assets.start(list);
    run.advance(0ms);
    // Answering one batch can start the next, so the running calls are fetched anew in each round.
    // The loop also ends when nothing is running although the manager still reports loading, and
    // the cap stops a download that is retried forever.
    for (int rounds = 0; rounds < 10000 && assets.loading(); ++rounds) {
        auto running = run.http->running();
        if (running.empty()) break;
        for (auto* call : running) call->respond(200, QByteArrayLiteral("not a picture"));
        run.advance(0ms);
    }
    // Loading must be stopped before details goes out of scope, since the list given to the
    // manager points into it.
    assets.cancel();
}

}  // namespace

void masterData(const QByteArray& input) {
    Run run;
    auto& api = ApiMasterData::instance();
    api.fetch(MasterDataModeEnum::LOAD_ALL);
    run.answer(input);
    readCatalogue();
    // The same rows again, as changes of the loaded menu.
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    run.answer(input);
    readCatalogue();
    loadPictures(run);
}

void hubFrames(const QByteArray& input) {
    Run run;
    // The product model starts out empty, so frames that change products meet a menu without rows.
    ProductModel::instance().init({});
    auto& manager = SignalRManager::instance();
    // The newest request at this point must be the manager's negotiation, which is why nothing is
    // fetched in between. The reply sets a keep-alive of 20 seconds and a disconnect timeout of
    // 30, and the 60 seconds advanced at the end run past both.
    run.answer(QByteArrayLiteral(
        "{\"Url\":\"/signalr\",\"ConnectionToken\":\"tok\",\"ConnectionId\":\"cid\","
        "\"KeepAliveTimeout\":20,\"DisconnectTimeout\":30,\"TryWebSockets\":true,"
        "\"ProtocolVersion\":\"1.3\",\"TransportConnectTimeout\":5}"));
    if (auto socket = run.sockets->last()) socket->serveOpen();
    for (const QByteArray& line : input.split('\n')) {
        // The socket is looked up again for each line, because a frame can make the client drop
        // its connection and open another. Lines that meet a socket which is not open are skipped,
        // but the scheduler still runs.
        auto socket = run.sockets->last();
        if (!socket) break;
        if (socket->state() == net::WebSocket::State::Open)
            socket->serveText(QString::fromUtf8(line));
        run.advance(0ms);
    }
    manager.callService(true);
    readCatalogue();
    // The customer pointer is null unless something has set it, such as a login among the frames.
    if (auto& customer = ConfigManager::instance().customer) customer->accessToken();
    // Let the heartbeat and the reconnect loop see what the frames left.
    run.advance(60000ms);
}

void settings(const QByteArray& input) {
    Run run(false);
    auto& config = ConfigManager::instance();
    // ConfigError is the proper outcome for unusable settings. Another exception type leaves the
    // entry and ends the run. Values applied before the throw remain, and the calls below work
    // with them.
    try {
        config.initFromBytes(input);
    } catch (const ConfigError&) {
    }
    // The range includes 0 and 4, which lie outside the known APIs 1 to 3 and must give empty
    // addresses.
    for (unsigned api = 0; api <= 4; ++api) {
        config.getUrl(api);
        config.getSocketUrl(api);
    }
    config.getMediaUrl(u"maki.jpg"_s, 309);
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
}

void locations(const QByteArray& input) {
    Run run;
    ApiLocations::instance().fetch();
    run.answer(input);
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        for (const auto& location : LocationModel::instance().locations()) {
            location->getDescription();
            location->getInfo();
            location->getCategories();
            location->imageUrl();
            LocationModel::instance().getById(location->id());
        }
    }
    auto& assets = AssetManager::instance();
    // The downloads are started and then cancelled without an answer, a path that loadPictures
    // does not take.
    assets.start(LocationModel::instance().locations());
    run.advance(0ms);
    assets.cancel();
}

void favorites(const QByteArray& input) {
    Run run;
    ApiFavorites::instance().fetch();
    run.answer(input);
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        // The model is built after the locale is set and anew for each language, from the same
        // stored document.
        AccordionModel model(ApiFavorites::instance().document());
        // The bound is inclusive, so the last call asks for a section one past the end. With two
        // sections the indices are 0, 1 and 2, and a null result is skipped.
        for (unsigned i = 0; i <= model.length(); ++i) {
            const AccordionSectionModel* section = model.getSectionAt(i);
            if (!section) continue;
            for (const Favorite& f : section->favorites) f.url.toString();
        }
    }
}

void intro(const QByteArray& input) {
    Run run;
    auto& api = ApiIntroConfig::instance();
    api.fetch();
    run.answer(input);
    bool shown = false;
    std::unique_ptr<IntroSync> sync;
    IntroSync::Hooks hooks;
    hooks.download = [&](const QVector<IntroSync::Download>& list) {
        for (const auto& d : list)
            run.files->write(io::Root::Storage, d.file, QByteArrayLiteral("media"));
        // Completion is deferred, so that downloadsDone does not run while IntroSync is still
        // inside the call that asked for the downloads. The lambda refers to the sync variable, so
        // that object must still be there when the scheduler runs it.
        run.context.scheduler().defer([&] { sync->downloadsDone(); });
    };
    hooks.showFolder = [&] { shown = true; };
    // A first run and a second one over the copy the first stored.
    for (int i = 0; i < 2; ++i) {
        // The new object replaces the one from the first round, while run.files keeps what was
        // written. That is how the second round meets the stored copy.
        sync = std::make_unique<IntroSync>(*run.files, hooks);
        sync->answered(api.config());
        run.advance(0ms);
    }
    (void)shown;
}

void videoLinks(const QByteArray& input) {
    Run run(false);
    const QString text = QString::fromUtf8(input);
    const std::optional<VideoData> answer = VideoMetadata::instance().getVideoData(text);
    // An id, when there is one, is never empty.
    if (answer && answer->id && answer->id->isEmpty()) std::abort();
    // An address as the source of an embed snippet is judged as the address.
    // (Not for a text with a quote, an iframe of its own or a line break, which
    // end or change the snippet's source.)
    if (text.contains(u'"') || text.contains(u"<iframe"_s, Qt::CaseInsensitive)) return;
    // A tab (0x09) already ends the check here, as do a line feed, the next-line character 0x85
    // and the two Unicode separators.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x85 || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return;
    const std::optional<VideoData> embedded =
        VideoMetadata::instance().getVideoData(u"<iframe src=\""_s + text + u"\"></iframe>"_s);
    // Both readings must find a video or both must find none. When they do, service and id have to
    // match, so a bare link with id X may not yield Y inside a snippet.
    if (answer.has_value() != embedded.has_value()) std::abort();
    if (answer && (answer->service != embedded->service || answer->id != embedded->id))
        std::abort();
}

void contentModule(const QByteArray& input) {
    Run run(false);
    QString error;
    auto module = library::ContentModule::read(input, &error);
    if (!module) return;
    Stage stage;
    stage.addChild(module);
    // The same module is initialised repeatedly while it is on the stage, so each call has to cope
    // with the content left by the one before.
    for (const LanguageEnum* language : LanguageEnum::values()) module->init(language->code);
    module->init(u"xx"_s);
    run.advance(2000ms);
    module->getBounds(&stage);
}

const std::vector<Target>& targets() {
    // The table is built on the first call, so it does not depend on the order in which statics of
    // other sources are set up. The names are what DORV_FUZZ_TARGET is matched against.
    static const std::vector<Target> all{{"masterdata", masterData}, {"hub", hubFrames},
                                         {"settings", settings},     {"locations", locations},
                                         {"favorites", favorites},   {"intro", intro},
                                         {"videolinks", videoLinks}, {"module", contentModule}};
    return all;
}

// The comparison is exact and respects case: "hub" gives hubFrames, "Hub" gives null, and the
// libFuzzer target aborts on null.
Entry find(const QString& name) {
    for (const Target& t : targets())
        if (name == QLatin1String(t.name)) return t.run;
    return nullptr;
}

}  // namespace fuzz
