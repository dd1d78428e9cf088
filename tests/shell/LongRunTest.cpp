// A seat's whole day in virtual time: the kiosk's Main with fake ports, a
// back-end that answers from the stand-in's sample data and fails in every
// way now and then, a hub that drops and comes back, and a guest who taps and
// drags over whatever is shown, holds plates to the reader, changes the
// language, walks away and resets. Now and then the hub is out of reach for
// longer than the reconnect window, so the kiosk must start fresh connections. After every return
// to the entry page the live objects, listeners, timers and tweens must be back at their level, and
// no request of a page that has gone may still run.
#include "backend/Store.h"

#include "core/ConfigManager.h"
#include "core/IdleManager.h"
#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/L.h"
#include "data/OrderManager.h"
#include "data/api/ApiFavorites.h"
#include "data/api/ApiHighScore.h"
#include "data/api/ApiLocations.h"
#include "data/api/ApiOrder.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/api/ApiServiceCall.h"
#include "data/api/ApiUser.h"
#include "hub/SignalRManager.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/device/alert/StageAlertPort.h"
#include "platform/device/launcher/FakeApplicationPort.h"
#include "platform/device/nfc/DesktopExtensionPort.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/events/EventDispatcher.h"
#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"
#include "platform/tween/Engine.h"
#include "shell/Main.h"
#include "views/Pages.h"
#include "views/components/wheel/MenuButton.h"

#include "support/BackendProcess.h"
#include "support/ContextFixture.h"
#include "support/SeatSettings.h"
#include "support/SourceTree.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <deque>
#include <iostream>
#include <random>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace hub;
using namespace views;
using namespace shell;
using namespace std::chrono_literals;

namespace {

constexpr platform::Millis kDay = std::chrono::hours(24);
// Requests of pages; none may outlive its page.
const QStringList kPageEndpoints{"locations.json", "favorites.json", "/Games/Highscore",
                                 "/QRCode",        "/Customers",     ".mvx"};

QByteArray compact(const QJsonValue& v) {
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Level {
    std::int64_t objects = 0;
    std::int64_t listeners = 0;
    std::int64_t timers = 0;
    std::int64_t frames = 0;
    std::int64_t tweens = 0;
};

class LongRunTest : public testsupport::ContextTest {
protected:
    LongRunTest() {
        context.scheduler().setFrameRate(10);  // a day of frames in seconds
        const QString data = testsupport::sourceDir() + "/tools/backend/data";
        QString error;
        loaded = store.load(data, context.scheduler().wallNow(), &error);
        for (const QJsonValue& t : QJsonDocument::fromJson(readFile(data + "/plates.json")).array())
            if (t.toObject().value("restaurantId").toInt() == 98)
                tags << t.toObject().value("tagId").toString();
        staticDir = data + "/static/";
        products = store.masterData(std::nullopt).value("products").toArray();

        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(0x336699);
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "JPG");

        context.setSetting("staticBase", "https://static.test/");
        context.setSetting("mediaBase", "https://media.test/");
        context.setSetting("probeUrl", "http://probe.test/");
        context.setSetting("prodServerApi1", "https://api1.test");
        context.setSetting("devServerApi1", "https://api1.test");
        context.setSetting("contentModuleKey", testsupport::BackendProcess::moduleKey());
        sockets->openOnConnect = true;
        files->setPermission(io::Permission::Granted);
        files->write(io::Root::Documents, ConfigManager::PATH_CONFIG_FILE(),
                     compact(testsupport::seatSettings()));
        stage = std::make_shared<Stage>();
        alerts = std::make_shared<device::StageAlertPort>(*stage);
        PortSet{.alerts = alerts, .extensions = nfc}.install(context);
    }
    ~LongRunTest() override {
        if (stage) stage->removeChildren();
        main.reset();
    }

    double now() const { return const_cast<LongRunTest*>(this)->scheduler().now(); }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(rng); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // --- the back-end ---

    // What the stand-in would answer, or a fault of some kind.
    void answer(net::FakeHttpCall& call) {
        const QString url = call.request.url;
        ++requests;
        // A failed master-data load during a start-up keeps the loading screen
        // up until a restart (with the hub on); the day goes on without that.
        const bool startingUp = !main || !main->started() || main->mainLoadingBar();
        const bool mayFail =
            !url.startsWith("http://probe.test") &&
            !(startingUp && (url.contains("/MasterData") || url.contains("signal.json")));
        if (mayFail && main && main->started() && chance() < faultRate) {
            ++faults;
            switch (pick(5)) {
                case 0:
                    call.respond(QList<int>{400, 401, 404, 500, 502, 503}[pick(6)], "{}");
                    return;
                case 1:
                    call.respond(200, "<html>not json");
                    return;
                case 2:
                    call.respond(204);
                    return;
                case 3:
                    call.fail("connection reset");
                    return;
                default:
                    return;  // never answered: the idle time-out ends it
            }
        }
        const QUrl u(url);
        const QString path = u.path();
        if (url.startsWith("http://probe.test")) return call.respond(200, "ok");
        if (path.startsWith("/signalr/") && hubDownUntil > now())
            return call.fail("connection refused");
        if (url.startsWith("https://static.test/")) {
            if (path.endsWith("signal.json")) return call.respond(200, R"({"signal":true})");
            const QByteArray body = readFile(staticDir + path.mid(1));
            if (body.isEmpty()) return call.respond(404);
            return call.respond(200, body);
        }
        if (url.startsWith("https://media.test/")) return call.respond(200, picture);
        if (path.startsWith("/signalr/negotiate"))
            return call.respond(200,
                                R"({"Url":"/signalr","ConnectionToken":"tok","ConnectionId":"cid",)"
                                R"("KeepAliveTimeout":20,"DisconnectTimeout":30,)"
                                R"("TryWebSockets":true,"ProtocolVersion":"1.3",)"
                                R"("TransportConnectTimeout":5})");
        if (path.startsWith("/signalr/abort")) return call.respond(200);
        if (path == "/api/MasterData") {
            const QString since = net::headerValue(call.request.headers, "If-Modified-Since");
            std::optional<QDateTime> at;
            if (since != "1900-01") at = QDateTime::fromString(since, Qt::ISODate);
            return call.respond(200, compact(store.masterData(at)));
        }
        if (path.startsWith("/api/KaitenProducts/")) {
            const QString tag = path.section('/', -1);
            auto id = store.productForTag(98, tag);
            auto row = id ? store.productForSale(*id) : std::nullopt;
            return row ? call.respond(200, compact(*row)) : call.respond(204);
        }
        if (path == "/api/Products") {
            auto row = store.product(QUrlQuery(u).queryItemValue("productid"));
            return row ? call.respond(200, compact(QJsonArray{*row})) : call.respond(204);
        }
        if (path.startsWith("/api/Games/Highscore/"))
            return call.respond(200, compact(store.highScores(1, 98, 10)));
        if (path.endsWith("/QRCode")) return call.respond(200, R"({"qrCode":"login-98-5"})");
        if (path == "/api/Customers")
            return call.respond(200, R"({"firstName":"Ada","lastName":"Guest"})");
        call.respond(200, "{}");
    }

    // New requests get an answer after a random latency.
    void serveHttp() {
        const auto& calls = http->calls();
        for (; seenCalls < calls.size(); ++seenCalls) {
            if (QUrl(calls[seenCalls]->request.url).path() == "/signalr/negotiate") ++negotiations;
            due.push_back(
                {now() + std::uniform_real_distribution<double>(5, 900)(rng), calls[seenCalls]});
        }
        std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
        while (!due.empty() && due.front().at <= now()) {
            auto call = due.front().call.lock();
            due.pop_front();
            if (call && call->running()) answer(*call);
        }
    }

    // --- the hub ---

    void serveHub() {
        auto socket = sockets->last();
        if (!socket) return;
        if (hubDownUntil > now()) {
            for (auto& s : sockets->sockets)
                if (s->state() == net::WebSocket::State::Connecting) s->serveFail();
            return;
        }
        if (!sockets->openOnConnect) sockets->openOnConnect = true;
        if (socket->state() == net::WebSocket::State::Connecting) socket->serveOpen();
        if (socket->state() != net::WebSocket::State::Open) return;
        if (now() - lastFrame < 8000) return;
        lastFrame = now();
        const double r = chance();
        if (r < 0.6) return socket->serveText("{}");
        QString method = "keepAlive";
        QJsonValue data;
        if (r < 0.75) {
            QJsonObject row = products.at(pick(products.size())).toObject();
            row["price"] = 1 + pick(900) / 100.0;
            method = "productChanged";
            data = QJsonArray{row};
        } else if (r < 0.9) {
            method = "availabilityUpdate";
            data = QJsonObject{
                {"productId", products.at(pick(products.size())).toObject().value("productId")},
                {"isActive", chance() < 0.5}};
        } else if (r < 0.95) {
            method = "ssoLogin";
            data = QJsonObject{{"at", "guest-token-" + QString::number(pick(1000))}};
        } else if (r < 0.97) {
            socket->serveText("this frame is not JSON {");
            return;
        }
        serveCall(*socket, method, data);
    }
    void serveCall(net::FakeWebSocket& socket, const QString& method, const QJsonValue& data) {
        QJsonObject arg{{"data", data},
                        {"issuer", "098005"},
                        {"timeStamp", context.scheduler().wallNow().toUTC().toString(Qt::ISODate)}};
        QJsonObject call{{"H", "RuzedazOzi"}, {"M", method}, {"A", QJsonArray{arg}}};
        socket.serveText(compact(
            QJsonObject{{"C", "d-cid," + QString::number(++batches)}, {"M", QJsonArray{call}}}));
    }

    // The customer action, as only the login page raises it; mostly the
    // guest's phone confirms the login a little later.
    void customerRoad() {
        if (!main->started() || main->mainLoadingBar()) return;
        ++customerActions;
        main->actionSelected(ActionEnum::MY_KORVELS);
        run(platform::Millis(300 + pick(3000)));
        auto socket = sockets->last();
        if (chance() < 0.7 && socket && socket->state() == net::WebSocket::State::Open)
            serveCall(*socket, "ssoLogin",
                      QJsonObject{{"at", "guest-token-" + QString::number(pick(1000))}});
    }

    // Mostly a short drop that the reconnect bridges; one in five lasts 6 to
    // 20 minutes, beyond the reconnect window, negotiations refused too.
    void dropHub() {
        ++hubDrops;
        sockets->openOnConnect = false;
        const bool longOne = chance() < 0.2;
        const double down = longOne ? std::uniform_real_distribution<double>(360000, 1200000)(rng)
                                    : std::uniform_real_distribution<double>(5000, 180000)(rng);
        hubDownUntil = std::max(hubDownUntil, now() + down);
        if (longOne) {
            ++longOutages;
            awaitingHeal = true;
        }
        if (auto socket = sockets->last(); socket && chance() < 0.5) socket->serveClose("gone");
    }

    // --- the guest ---

    // Everything shown that answers a tap, as stage rectangles.
    void collectTargets(const DisplayObject& object, std::vector<QRectF>& out) {
        if (!object.visible()) return;
        if (object.mouseEnabled() && (object.hasEventListener(MouseEvent::CLICK) ||
                                      object.hasEventListener(MouseEvent::MOUSE_DOWN))) {
            const QRectF r = object.getBounds(stage.get()).intersected(QRectF(0, 0, 1280, 800));
            if (!r.isEmpty()) out.push_back(r);
        }
        auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
        if (!container || !container->mouseChildren()) return;
        for (int i = 0; i < container->numChildren(); ++i)
            collectTargets(*container->getChildAt(i), out);
    }

    QPointF somewhere() {
        std::vector<QRectF> targets;
        collectTargets(*stage, targets);
        if (targets.empty() || chance() < 0.25) return {double(pick(1280)), double(pick(800))};
        const QRectF r = targets[pick(int(targets.size()))];
        return {r.left() + r.width() * chance(), r.top() + r.height() * chance()};
    }

    void tap() {
        const QPointF p = somewhere();
        stage->pointerMove(p);
        stage->pointerDown(p);
        run(platform::Millis(40 + pick(120)));
        stage->pointerUp(p);
        ++taps;
    }

    void drag() {
        QPointF p = somewhere();
        stage->pointerMove(p);
        stage->pointerDown(p);
        const QPointF step(pick(81) - 40, pick(81) - 40);
        for (int i = 0, n = 3 + pick(12); i < n; ++i) {
            run(platform::Millis(16 + pick(30)));
            p += step;
            stage->pointerMove(p);
        }
        stage->pointerUp(p);
        ++drags;
    }

    void changeLanguage() {
        const auto& all = LanguageEnum::values();
        L::instance().setLocale(all[pick(int(all.size()))]);
        L::instance().dispatchChangeEvent();
    }

    void plateTag() {
        const QString tag =
            chance() < 0.8 && !tags.isEmpty() ? tags[pick(tags.size())] : u"0BADBAD"_s;
        nfc->injectTag(tag);
        ++plates;
    }

    // --- time ---

    // Moves time on in small steps, serving the back-end and the hub as it goes.
    void run(platform::Millis span) {
        const double end = now() + span.count();
        while (now() < end) {
            advance(platform::Millis(std::min(100.0, end - now())));
            serveHttp();
            serveHub();
            watchPages();
            watchHeal();
        }
    }

    // Once the hub is in reach again after a long outage, a fresh connection
    // must come within a few of the longest pauses, even if some of its
    // requests meet a fault.
    void watchHeal() {
        if (!awaitingHeal || now() < hubDownUntil) return;
        auto* hub = context.findSingle<SignalRManager>();
        if (hub && hub->state() == ConnectionState::CONNECTED) {
            ++healedOutages;
            awaitingHeal = false;
        } else if (now() - hubDownUntil > 30 * 60000.0) {
            ADD_FAILURE() << "the hub did not come back after a long outage, hour "
                          << now() / 3600000;
            awaitingHeal = false;
        }
    }

    Level level() const {
        return {DisplayObject::liveCount(), EventDispatcher::liveListenerCount(),
                std::int64_t(const_cast<LongRunTest*>(this)->scheduler().pendingCount()),
                std::int64_t(const_cast<LongRunTest*>(this)->scheduler().frameListenerCount()),
                std::int64_t(tween::Engine::instance().activeCount())};
    }

    // A page change: a return to the entry page must have closed every
    // request of the page before.
    void watchPages() {
        const DisplayObject* view = main ? main->visibleView().get() : nullptr;
        if (view == lastView) return;
        lastView = view;
        if (dynamic_cast<const Dashboard*>(view)) ++customerPages;
        if (!dynamic_cast<const EntryPage*>(view)) {
            if (view) lastLeft = QString::fromLatin1(typeid(*view).name());
            return;
        }
        ++entryReturns;
        for (auto* call : http->running())
            for (const QString& e : kPageEndpoints)
                EXPECT_FALSE(call->request.url.contains(e))
                    << "still running after its page went: " << call->request.url.toStdString();
        measureDue = true;
    }

    // Once the entry page stands alone (no alert, product page, notice,
    // cover or menu over it and nothing in flight), the counts are read.
    void measure() {
        measureDue = false;
        run(3000ms);
        while (alerts->pressButton(0)) run(100ms);
        run(4000ms);
        if (!dynamic_cast<const EntryPage*>(main->visibleView().get())) return;
        for (int i = 0; i < stage->numChildren(); ++i) {
            auto child = stage->getChildAt(i);
            if (child.get() == main.get() || child == main->menuButton() ||
                child == alerts->layer())
                continue;
            if (child->visible()) return;  // something still lies over the page
        }
        if (!http->running().empty() || !due.empty()) return;
        // The hub between a drop and its reconnect holds its loop's timers.
        if (hubDownUntil > now() - 60000 || !SignalRManager::instance().state() ||
            SignalRManager::instance().state() != ConnectionState::CONNECTED)
            return;
        auto read = [this] {
            Level l = level();
            // Armed by the last touch, or not after an idle fall-back.
            if (IdleManager::instance().running()) --l.timers;
            return l;
        };
        auto above = [this](const Level& l) {
            return l.objects > baseline.objects || l.listeners > baseline.listeners ||
                   l.timers > baseline.timers || l.frames > baseline.frames ||
                   l.tweens > baseline.tweens;
        };
        Level l = read();
        // An animation that is still ending settles; what leaked stays.
        for (int i = 0; i < 6 && !warmingUp() && above(l); ++i) {
            run(5000ms);
            l = read();
        }
        levels.push_back(l);
        if (std::getenv("DORV_LONG_RUN_TRACE"))
            std::cout << now() / 3600000 << "h: " << l.objects << " " << l.listeners << " "
                      << l.timers << " " << l.frames << " " << l.tweens << " after "
                      << lastLeft.toStdString() << std::endl;
        // A single instance first used after the warm-up (the order client on
        // the day's first order, say) lives for the run: what it holds is no
        // leak, so the level takes it in.
        const bool newSingles = context.singleCount() > singlesAtBaseline;
        singlesAtBaseline = context.singleCount();
        if (warmingUp() || newSingles) {
            baseline.objects = std::max(baseline.objects, l.objects);
            baseline.listeners = std::max(baseline.listeners, l.listeners);
            baseline.timers = std::max(baseline.timers, l.timers);
            baseline.frames = std::max(baseline.frames, l.frames);
            baseline.tweens = std::max(baseline.tweens, l.tweens);
            return;
        }
        const double at = now() / 3600000;
        EXPECT_LE(l.objects, baseline.objects) << "display objects at hour " << at;
        EXPECT_LE(l.listeners, baseline.listeners) << "listeners at hour " << at;
        EXPECT_LE(l.timers, baseline.timers) << "timers at hour " << at;
        EXPECT_LE(l.frames, baseline.frames) << "frame listeners at hour " << at;
        EXPECT_LE(l.tweens, baseline.tweens) << "tweens at hour " << at;
    }

    // Until then every page has been seen and the single instances that
    // live for the run have been made: the highest level of this time is
    // the level of the day.
    static constexpr platform::Millis kWarmUp = std::chrono::hours(4);
    bool warmingUp() const { return platform::Millis(now()) < kWarmUp; }

    backend::Store store;
    bool loaded = false;
    QStringList tags;
    QJsonArray products;
    QString staticDir;
    QByteArray picture;
    std::mt19937 rng{20270101};
    double faultRate = 0.1;

    std::shared_ptr<net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<net::FakeWebSocketPort> sockets = fakes.sockets;
    std::shared_ptr<io::MemoryFileSystem> files = fakes.files;
    std::shared_ptr<device::DesktopExtensionPort> nfc =
        std::make_shared<device::DesktopExtensionPort>(true);
    std::shared_ptr<device::FakeApplicationPort> application = fakes.application;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<device::StageAlertPort> alerts;
    std::shared_ptr<Main> main;

    struct Due {
        double at;
        std::weak_ptr<net::FakeHttpCall> call;
    };
    std::deque<Due> due;
    std::size_t seenCalls = 0;
    double hubDownUntil = 0;
    bool awaitingHeal = false;  // a long outage whose hub has not come back yet
    double lastFrame = 0;
    int batches = 0;

    const DisplayObject* lastView = nullptr;
    QString lastLeft;  // the page before the entry page
    bool measureDue = false;
    Level baseline;
    std::size_t singlesAtBaseline = 0;
    std::vector<Level> levels;
    int requests = 0, faults = 0, taps = 0, drags = 0, plates = 0, hubDrops = 0, idles = 0,
        resets = 0, entryReturns = 0, customerActions = 0, customerPages = 0, longOutages = 0,
        healedOutages = 0, negotiations = 0;
};

TEST_F(LongRunTest, ADayAtTheSeatEndsWhereItBegan) {
    ASSERT_TRUE(loaded);
    main = Main::create(*stage);
    run(60000ms);
    ASSERT_TRUE(main->started()) << "the start-up did not end within a minute";
    // The back-end clients and the basket live for the run once made. Made
    // now, their own listeners are in the level from the start, whichever
    // page of the day happens to need one first.
    ApiHighScore::instance();
    ApiOrder::instance();
    OrderManager::instance();
    ApiLocations::instance();
    ApiFavorites::instance();
    ApiPlate::instance();
    ApiProduct::instance();
    ApiServiceCall::instance();
    ApiUser::instance();

    while (platform::Millis(now()) < kDay) {
        const double r = chance();
        if (r < 0.45)
            tap();
        else if (r < 0.60)
            drag();
        else if (r < 0.64)
            changeLanguage();
        else if (r < 0.70)
            plateTag();
        else if (r < 0.72) {
            ++idles;  // the guest walks away
            run(platform::Millis(241000 + pick(60000)));
        } else if (r < 0.73) {
            ++resets;
            AppEvent reset(AppEvent::RESET);
            stage->dispatchEvent(reset);
        } else if (r < 0.74) {
            dropHub();
        } else if (r < 0.76) {
            customerRoad();
        }
        run(platform::Millis(200 + pick(8000)));
        if (measureDue) measure();
        if (context.logLines().size() > 20000) context.clearLog();
        device::AlertRecorder::instance().clear();
        if (HasFatalFailure()) return;
    }

    RecordProperty("requests", requests);
    RecordProperty("faults", faults);
    std::cout << "a day: " << requests << " requests (" << faults << " faults), " << taps
              << " taps, " << drags << " drags, " << plates << " plates, " << hubDrops
              << " hub drops (" << longOutages << " beyond the reconnect window), "
              << negotiations - 1 << " fresh hub connections started, " << idles
              << " idle fall-backs, " << resets << " resets, " << customerActions
              << " customer actions (" << customerPages << " customer pages), " << entryReturns
              << " returns to the entry page, " << levels.size()
              << " measured; level: " << baseline.objects << " objects, " << baseline.listeners
              << " listeners, " << baseline.timers << " timers, " << baseline.frames
              << " frame listeners, " << baseline.tweens << " tweens" << std::endl;
    EXPECT_GT(entryReturns, 20);
    EXPECT_GT(customerPages, 0) << "the customer road was never walked to its end";
    EXPECT_GT(levels.size(), 20u);
    EXPECT_GT(longOutages, 0);
    // Each long outage ended the connection; only a fresh one brings the hub back.
    EXPECT_GE(negotiations - 1, longOutages);
    EXPECT_GT(healedOutages, 0);
}

}  // namespace
