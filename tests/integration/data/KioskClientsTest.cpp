// The kiosk's own back-end clients over the real Qt HTTP port and HTTPS against
// the stand-in back-end: what the server receives, and how each answer, fault
// and refused certificate ends for the client.
#include "support/IntegrationFixture.h"

#include "core/ConfigManager.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "data/api/ApiApplicationMode.h"
#include "data/api/ApiFavorites.h"
#include "data/api/ApiHighScore.h"
#include "data/api/ApiIntroConfig.h"
#include "data/api/ApiLocations.h"
#include "data/api/ApiMasterData.h"
#include "data/api/ApiOrder.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/api/ApiServiceCall.h"
#include "data/api/ApiUser.h"
#include "data/models/CategoryModel.h"
#include "data/models/LocationModel.h"
#include "data/models/PlateModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Customer.h"
#include "data/models/vo/Product.h"
#include "platform/device/alert/AlertPort.h"
#include "platform/net/HttpLoader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;

namespace {

using platform::net::HttpLoader;

// Rows of the sample data that the tests look up by id.
const QString kSakeNigiri = u"7181de3b-3e97-9259-2b60-3e3a9a1549f7"_s;
const QString kMisoRamen = u"0b661b07-0199-a78d-dd48-38e6e913a7dc"_s;
// The customer token; the backend answers it with the customer whose first name is Anna.
const QString kToken = u"demo-7f3c9a1e5b2d4c6f8a0e1b3d5f7a9c2e"_s;

// Runs the API singletons against a backend process. The usual path is run() to make a call and
// wait for its end, then lastRequest() and the header helpers to see what the server received.
class KioskClientsTest : public testsupport::IntegrationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(backend.start()) << backend.errorText().toStdString();
        pointAt(backend);
    }

    // The kiosk's settings for a stand-in: its addresses, its CA, the Qt port.
    void pointAt(const testsupport::BackendProcess& b) {
        // The server's CA goes into the settings before useQtNetwork() is called; without it the
        // HTTPS handshakes would fail as they do in KioskTlsTest.
        context.setSetting("caBundle", b.caPath());
        context.setSetting("staticBase", b.staticBase());
        context.setSetting("mediaBase", b.mediaBase());
        context.setSetting("probeUrl", b.probeUrl());
        useQtNetwork();
        auto& config = ConfigManager::instance();
        // Both server entries get the same address, so requests reach this backend whichever of
        // the two is chosen. Restaurant and seat come back in the expected URLs: Probenau as 98
        // and the seat as 5, as in /DORV/98/5/QRCode.
        config.init(QJsonObject{{"debug", false},
                                {"restaurant", "Probenau"},
                                {"seatNumber", 5},
                                {"prodServer", b.serverBase()},
                                {"devServer", b.serverBase()},
                                {"socketHub", "RuzedazOzi"}});
        config.prodServerApi1 = b.serverBase();
    }

    // Listens to what an outside listener hears from the client, and runs the call
    // until the exchange has ended (its own COMPLETE or IO_ERROR).
    QStringList run(AbstractApi& api, const std::function<void()>& call) {
        // Names are collected in the order of dispatch, which the fault test compares exactly. The
        // listeners are added before call() so that an early event is not lost, and they end with
        // the local scope.
        QStringList heard;
        platform::Scope scope;
        for (const QString& type : {AppEvent::LOADING_COMPLETE, AbstractApi::CLEAR,
                                    HttpLoader::COMPLETE, HttpLoader::IO_ERROR})
            api.addEventListener(scope, type, [&heard, type](platform::Event&) { heard << type; });
        call();
        // LOADING_COMPLETE is no sign of the end: it does not come after a 500, for example. A
        // time-out is reported with EXPECT, so the caller still gets the events heard until then.
        EXPECT_TRUE(waitFor([&] {
            return heard.contains(HttpLoader::COMPLETE) || heard.contains(HttpLoader::IO_ERROR);
        }));
        return heard;
    }

    // This refers to the recorder's own list, shared by the whole process, so it follows later
    // alerts and clear().
    const std::vector<platform::device::ShownAlert>& alerts() {
        return platform::device::AlertRecorder::instance().shownAlerts();
    }
    QJsonObject lastRequest(const QString& endpoint) {
        const QJsonArray rows = backend.requestsOf(endpoint);
        // With no request recorded the result is an empty object. The comparisons that follow then
        // fail with a message instead of reading past an empty array.
        return rows.isEmpty() ? QJsonObject() : rows.last().toObject();
    }
    // The values of a header in a recorded request (each should stand once).
    static QStringList headerValues(const QJsonObject& request, const QString& name) {
        // Header names are compared without regard to case, as HTTP has it. All values are
        // returned, so a header sent twice gives two entries and fails a comparison with a list of
        // one.
        QStringList values;
        for (const QJsonValue& h : request.value("headers").toArray())
            if (h.toArray()[0].toString().compare(name, Qt::CaseInsensitive) == 0)
                values << h.toArray()[1].toString();
        return values;
    }
    // The position among all recorded headers, including those the transport adds, so it is good
    // for comparing order but not as a fixed number. Gives -1 when the header is absent.
    static qsizetype headerIndex(const QJsonObject& request, const QString& name) {
        const QJsonArray headers = request.value("headers").toArray();
        for (qsizetype i = 0; i < headers.size(); ++i)
            if (headers[i].toArray()[0].toString().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    static QString dayCode() {
        // The day is the local date by the scheduler's clock, not read from the system here.
        return AbstractApi::dayCodeFor(
            platform::Context::current().scheduler().wallNow().toLocalTime().date());
    }
};

TEST_F(KioskClientsTest, FullLoadFillsTheModelsAndAPartialLoadBringsAChange) {
    QStringList heard = run(ApiMasterData::instance(),
                            [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL); });
    EXPECT_TRUE(heard.contains(AppEvent::LOADING_COMPLETE));
    EXPECT_TRUE(alerts().empty());
    EXPECT_EQ(ProductModel::instance().products().size(),
              155u);  // the two deleted rows are left out
    EXPECT_EQ(PlateModel::instance().plates().size(), 7u);
    EXPECT_FALSE(CategoryModel::instance().getAllParents().empty());
    ASSERT_TRUE(ProductModel::instance().getById(kSakeNigiri));
    // Prices are formatted with two decimals: 4.50 here, and 24.5 becomes 24.50 after the change
    // below.
    EXPECT_EQ(ProductModel::instance().getById(kSakeNigiri)->getFormattedPrice(), "4.50");

    const QJsonObject full = lastRequest("MasterData");
    EXPECT_EQ(full.value("url").toString(),
              backend.serverBase() + "/api/MasterData?clienttypeid=1&restaurantid=98");
    EXPECT_EQ(headerValues(full, "Accept"), QStringList{"application/json"});
    // A full load sends this fixed early value; the partial load below sends the time kept from
    // the load before it.
    EXPECT_EQ(headerValues(full, "If-Modified-Since"), QStringList{"1900-01"});
    EXPECT_EQ(headerValues(full, "Accept-Language"), QStringList{"de"});
    // Order counts as well as content: Accept, then If-Modified-Since, then Accept-Language, with
    // room for other headers between them.
    EXPECT_LT(headerIndex(full, "Accept"), headerIndex(full, "If-Modified-Since"));
    EXPECT_LT(headerIndex(full, "If-Modified-Since"), headerIndex(full, "Accept-Language"));
    EXPECT_TRUE(headerValues(full, "X-Dorv-Version").isEmpty());
    EXPECT_TRUE(headerValues(full, "X-Dorv").isEmpty());

    int status = 0;
    // The price is changed on the server after the full load, so the partial load has something
    // new to bring.
    backend.control("POST", "/data/products/" + kMisoRamen,
                    QJsonDocument(QJsonObject{{"price", 24.5}}), &status);
    ASSERT_EQ(status, 200);
    // Read before the partial fetch, since the header must match the value at the time of sending.
    // It may be dereferenced because the full load has completed.
    const QDateTime since = *ApiMasterData::instance().modifiedSince();
    heard = run(ApiMasterData::instance(),
                [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_PARTIAL); });
    EXPECT_TRUE(heard.contains(AppEvent::LOADING_COMPLETE));
    EXPECT_EQ(headerValues(lastRequest("MasterData"), "If-Modified-Since"),
              QStringList{ApiMasterData::sinceText(since)});
    EXPECT_EQ(ProductModel::instance().getById(kMisoRamen)->getFormattedPrice(), "24.50");
    // Still 155 products: the partial answer is merged into the model and does not replace it.
    EXPECT_EQ(ProductModel::instance().products().size(), 155u);
}

TEST_F(KioskClientsTest, EveryClientSendsItsRequestAndReadsTheAnswer) {
    using Header = std::pair<QString, QString>;
    // The value expected in X-Dorv-Version and the one in Accept, shared by the table's rows.
    const QString v = QString::number(2), json = "application/json";
    // The three bodies below are sent by their clients and then compared with what the server
    // recorded.
    const QJsonObject entry{{"gameId", 6},
                            {"restaurantId", 98},
                            {"userName", "Integration"},
                            {"score", 17},
                            {"languageId", 1}};
    const QJsonObject record{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", true}};
    const QJsonObject order{
        {"orderItems", QJsonArray{QJsonObject{{"productId", kSakeNigiri}, {"quantity", 3}}}},
        {"clientTypeId", 1},
        {"restaurantId", 98},
        {"seatNumber", 5},
        {"languageId", 1},
        {"paymentMethodId", 1}};
    struct Case {
        const char* name;
        // A function that gives the client by reference. The lambdas in the table spell out their
        // return type because a deduced one would be a plain value, not a reference to the
        // singleton.
        std::function<AbstractApi&()> api;
        std::function<void()> call;
        QString endpoint;
        QString method;
        QString url;
        std::vector<Header> headers;  // in this order, each once
        // Headers that must not be sent at all. The clients differ here: an order goes without
        // Accept, a plate request without X-Dorv-Version.
        QStringList absent;
        // Left empty when there is no body to compare.
        QJsonObject body;
        // A further look at the client or the model after the answer; may be empty.
        std::function<void()> check;
    };
    const QString api = backend.serverBase() + "/api";
    const QString assets = backend.staticBase() + "dorv2_landscape_assets/";
    const std::vector<Case> cases = {
        {"plate",
         []() -> AbstractApi& { return ApiPlate::instance(); },
         [] { ApiPlate::instance().fetch("043A0000190380"); },
         "KaitenProducts",
         "GET",
         api + "/KaitenProducts/98/043A0000190380",
         {{"Accept", json}, {"X-Dorv", dayCode()}},
         {"X-Dorv-Version"},
         {},
         [] {
             // ASSERT leaves just this lambda, which is enough to keep the next line from
             // following a null product.
             ASSERT_TRUE(ApiPlate::instance().product());
             EXPECT_EQ(ApiPlate::instance().product()->id(), kSakeNigiri);
         }},
        {"product",
         []() -> AbstractApi& { return ApiProduct::instance(); },
         [] { ApiProduct::instance().fetch(kMisoRamen); },
         "Products",
         "GET",
         api + "/Products?clienttypeid=1&restaurantId=98&productid=" + kMisoRamen,
         {{"Accept", json}, {"X-Dorv", dayCode()}},
         {"X-Dorv-Version"},
         {},
         [] { EXPECT_EQ(ApiProduct::instance().productId(), kMisoRamen); }},
        {"application mode",
         []() -> AbstractApi& { return ApiApplicationMode::instance(); },
         [] { ApiApplicationMode::instance().fetch(); },
         "signal",
         "GET",
         backend.staticBase() + "signal.json",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         {},
         {}},
        {"intro configuration",
         []() -> AbstractApi& { return ApiIntroConfig::instance(); },
         [] { ApiIntroConfig::instance().fetch(); },
         "introConfig",
         "GET",
         assets + "img_intro/config.json",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         {},
         {}},
        {"login code",
         []() -> AbstractApi& { return ApiUser::instance(); },
         [] { ApiUser::instance().getQRCode(); },
         "QRCode",
         "GET",
         api + "/DORV/98/5/QRCode",
         {{"Accept", json}, {"X-Dorv", dayCode()}},
         {"X-Dorv-Version"},
         {},
         [] {
             // The code has to carry the configured place: 098005 is restaurant 98 and seat 5,
             // each with three digits.
             EXPECT_TRUE(
                 ApiUser::instance().object().value("qrCode").toString().contains("issuer=098005"));
         }},
        {"customer",
         []() -> AbstractApi& { return ApiUser::instance(); },
         [] {
             // The customer must be set before the call, as the token goes into the Authorization
             // header. Nothing in this test takes it away again, so it is still set for the cases
             // after this one.
             ConfigManager::instance().customer = std::make_shared<Customer>(kToken);
             ApiUser::instance().getCustomer();
         },
         "Customers",
         "GET",
         api + "/Customers",
         {{"Authorization", "bearer " + kToken}, {"Accept", json}, {"X-Dorv", dayCode()}},
         {"X-Dorv-Version"},
         {},
         [] { EXPECT_EQ(ApiUser::instance().object().value("firstName").toString(), "Anna"); }},
        {"high scores",
         []() -> AbstractApi& { return ApiHighScore::instance(); },
         [] { ApiHighScore::instance().fetch(1); },
         "HighscoreList",
         "GET",
         api + "/Games/Highscore/1/98?topCounter=10",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         {},
         [] {
             const auto& rows = ApiHighScore::instance().highScores;
             // Ten rows match topCounter=10 in the URL. The next check asks for the best score
             // first and allows equal ones.
             ASSERT_EQ(rows.size(), 10);
             EXPECT_GE(rows.first().score, rows.last().score);
         }},
        {"high score save",
         []() -> AbstractApi& { return ApiHighScore::instance(); },
         [entry] { ApiHighScore::instance().save(entry); },
         "HighscoreSave",
         "POST",
         api + "/Games/Highscore",
         {{"X-Dorv-Version", v}, {"X-Dorv", dayCode()}},
         {},
         entry,
         {}},
        {"locations",
         []() -> AbstractApi& { return ApiLocations::instance(); },
         [] { ApiLocations::instance().fetch(); },
         "locations",
         "GET",
         assets + "locations.json",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         {},
         [] { EXPECT_EQ(LocationModel::instance().locations().size(), 16u); }},
        {"favourites",
         []() -> AbstractApi& { return ApiFavorites::instance(); },
         [] { ApiFavorites::instance().fetch(); },
         "favorites",
         "GET",
         assets + "favorites.json",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         {},
         [] { EXPECT_TRUE(ApiFavorites::instance().document().toObject().contains("fr")); }},
        {"service call",
         []() -> AbstractApi& { return ApiServiceCall::instance(); },
         [record] { ApiServiceCall::instance().call(record); },
         "ServiceCalls",
         "PUT",
         api + "/ServiceCalls",
         {{"X-Dorv-Version", v}, {"Accept", json}},
         {"X-Dorv"},
         record,
         {}},
        {"order",
         []() -> AbstractApi& { return ApiOrder::instance(); },
         [order] { ApiOrder::instance().save(order); },
         "Orders",
         "POST",
         api + "/Orders",
         {{"X-Dorv-Version", v}, {"X-Dorv", dayCode()}},
         {"Accept"},
         order,
         [this] { EXPECT_EQ(backend.control("GET", "/orders").array().size(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The exchange has ended when run() returns, so the request is in the backend's log and
        // the client has read the answer.
        const QStringList heard = run(c.api(), c.call);
        EXPECT_TRUE(heard.contains(AppEvent::LOADING_COMPLETE));
        EXPECT_TRUE(alerts().empty());
        const QJsonObject request = lastRequest(c.endpoint);
        EXPECT_EQ(request.value("status").toInt(), 200);
        EXPECT_EQ(request.value("method").toString(), c.method);
        EXPECT_EQ(request.value("url").toString(), c.url);
        // Starting at -1 lets the first header stand at position 0, while a missing header, also
        // -1, still fails.
        qsizetype previous = -1;
        for (const Header& h : c.headers) {
            EXPECT_EQ(headerValues(request, h.first), QStringList{h.second})
                << h.first.toStdString();
            const qsizetype at = headerIndex(request, h.first);
            // Each header must stand after the one before it in the table. With Accept at 2 and
            // X-Dorv at 4 the check passes, whatever is at 3; the other way round it fails.
            EXPECT_GT(at, previous) << h.first.toStdString() << " out of order";
            previous = at;
        }
        for (const QString& name : c.absent)
            EXPECT_TRUE(headerValues(request, name).isEmpty()) << name.toStdString();
        if (!c.body.isEmpty()) {
            // Both sides are compared as parsed objects, so key order and spacing in the sent text
            // do not matter.
            EXPECT_EQ(QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object(),
                      c.body);
        }
        // Calling an empty std::function throws, so cases without a check are skipped.
        if (c.check) c.check();
    }
}

TEST_F(KioskClientsTest, FaultsEndTheWayTheClientsHandleThem) {
    struct Case {
        const char* name;
        QJsonObject fault;
        std::function<AbstractApi&()> api;
        std::function<void()> call;
        // Compared as a whole list, so an extra, missing or reordered event fails the case.
        QStringList heard;  // what an outside listener hears, in order
        QString alert;      // a text the one alert holds; empty: no alert
        QString logLine;    // a debug line that must be written
    };
    // The alert for a failed answer has to name this address in full.
    const QString masterDataUrl =
        backend.serverBase() + "/api/MasterData?clienttypeid=1&restaurantid=98";
    // A transfer that brought an answer ends in COMPLETE, even with 500 or 503; one that brought
    // none ends in CLEAR and then IO_ERROR. Clients differ in what they make of a bad body: master
    // data raises an alert and reports no LOADING_COMPLETE, while the application mode reports it
    // and only writes a debug line. The dropped case arms two drops because Qt may send the
    // request a second time on a reused connection.
    const std::vector<Case> cases = {
        {"master data answered 500",
         {{"endpoint", "MasterData"}, {"status", 500}},
         []() -> AbstractApi& { return ApiMasterData::instance(); },
         [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL); },
         {HttpLoader::COMPLETE},
         " code: 500 | debug: false | url: " + masterDataUrl,
         {}},
        {"master data not JSON",
         {{"endpoint", "MasterData"}, {"notJson", true}},
         []() -> AbstractApi& { return ApiMasterData::instance(); },
         [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL); },
         {HttpLoader::COMPLETE},
         ApiMasterData::PARSE_ERROR,
         {}},
        {"plate answered 204",
         {{"endpoint", "KaitenProducts"}, {"status", 204}},
         []() -> AbstractApi& { return ApiPlate::instance(); },
         [] { ApiPlate::instance().fetch("043A0000190380"); },
         {AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE},
         {},
         {}},
        {"locations dropped",
         {{"endpoint", "locations"}, {"drop", true}, {"count", 2}},
         []() -> AbstractApi& { return ApiLocations::instance(); },
         [] { ApiLocations::instance().fetch(); },
         {AbstractApi::CLEAR, HttpLoader::IO_ERROR},
         {},
         {}},
        {"favourites never answered",
         {{"endpoint", "favorites"}, {"noAnswer", true}},
         []() -> AbstractApi& { return ApiFavorites::instance(); },
         [] { ApiFavorites::instance().fetch(); },
         {AbstractApi::CLEAR, HttpLoader::IO_ERROR},
         "?",
         {}},
        {"service call answered 503",
         {{"endpoint", "ServiceCalls"}, {"status", 503}},
         []() -> AbstractApi& { return ApiServiceCall::instance(); },
         [] {
             // The arguments are the same as in the good service call above, so the 503 is the one
             // difference.
             ApiServiceCall::instance().call(
                 QJsonObject{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", true}});
         },
         {HttpLoader::COMPLETE},
         {},
         "*** onError"},
        {"application mode not JSON",
         {{"endpoint", "signal"}, {"notJson", true}},
         []() -> AbstractApi& { return ApiApplicationMode::instance(); },
         [] { ApiApplicationMode::instance().fetch(); },
         {AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE},
         {},
         "*** ERROR parsing " + backend.staticBase() + "signal.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder and the log still hold what earlier cases left. Both are emptied before the
        // call so that what is found below belongs to this case.
        platform::device::AlertRecorder::instance().clear();
        context.clearLog();
        ASSERT_TRUE(backend.armFault(c.fault));
        EXPECT_EQ(run(c.api(), c.call), c.heard);
        if (c.alert.isEmpty()) {
            EXPECT_TRUE(alerts().empty());
        } else {
            // Exactly one alert may appear. ASSERT also guards the access to alerts()[0] below.
            ASSERT_EQ(alerts().size(), 1u);
            // A question mark stands for an alert whose text is not checked.
            if (c.alert != "?") {
                EXPECT_TRUE(alerts()[0].message.contains(c.alert))
                    << alerts()[0].message.toStdString();
            }
        }
        if (!c.logLine.isEmpty()) {
            bool found = false;
            for (const QString& line : context.logLines()) found |= line.contains(c.logLine);
            EXPECT_TRUE(found) << c.logLine.toStdString();
        }
        // Removes what the case did not use up, such as the second drop when Qt sent the request
        // once. Left armed, it would spoil a later request to that endpoint.
        backend.clearFaults();
    }
}

// Adds no SetUp, because the test runs three servers of its own and points the client at each in
// turn.
class KioskTlsTest : public testsupport::IntegrationTest {};

TEST_F(KioskTlsTest, AServerOfAnotherCaOrForAnotherHostIsAFailedTransfer) {
    testsupport::BackendProcess trusted, otherCa, otherHost;
    ASSERT_TRUE(trusted.start()) << trusted.errorText().toStdString();
    ASSERT_TRUE(otherCa.start()) << otherCa.errorText().toStdString();
    // This server takes over the trusted one's TLS folder and so its CA. Just the host name in its
    // certificate is different, which keeps the two reasons for refusal apart.
    ASSERT_TRUE(otherHost.start({"--cert-hosts", "kiosk.korvels.example"}, trusted.tlsDir()))
        << otherHost.errorText().toStdString();
    ASSERT_EQ(otherHost.caPath(), trusted.caPath());  // the same CA, another host name
    // Set once for all the cases: the client trusts this CA throughout, and only the server it
    // talks to changes.
    context.setSetting("caBundle", trusted.caPath());
    useQtNetwork();

    struct Case {
        const char* name;
        // Points to one of the three processes above, which live longer than the table.
        testsupport::BackendProcess* server;
        QStringList heard;
        QString reason;  // in the failure's debug line
    };
    const std::vector<Case> cases = {
        {"trusted", &trusted, {AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE}, {}},
        {"another CA", &otherCa, {AbstractApi::CLEAR, HttpLoader::IO_ERROR}, "untrusted"},
        {"another host name", &otherHost, {AbstractApi::CLEAR, HttpLoader::IO_ERROR}, "host name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address is changed after the network port was installed; the next fetch() already
        // goes to the new server.
        context.setSetting("staticBase", c.server->staticBase());
        QStringList heard;
        // A new scope for each round ends the listeners of the round before, which would otherwise
        // write to a list that is gone.
        platform::Scope scope;
        auto& api = ApiApplicationMode::instance();
        for (const QString& type : {AppEvent::LOADING_COMPLETE, AbstractApi::CLEAR,
                                    HttpLoader::COMPLETE, HttpLoader::IO_ERROR})
            api.addEventListener(scope, type, [&heard, type](platform::Event&) { heard << type; });
        api.fetch();
        ASSERT_TRUE(waitFor([&] {
            return heard.contains(HttpLoader::COMPLETE) || heard.contains(HttpLoader::IO_ERROR);
        }));
        EXPECT_EQ(heard, c.heard);
        // A refused server must not have seen the request at all: the handshake fails before HTTP
        // begins. The trusted one has exactly one.
        EXPECT_EQ(c.server->requestsOf("signal").size(), c.server == &trusted ? 1 : 0);
        if (!c.reason.isEmpty()) {
            // The log is not cleared between the cases, so by the third one the second's failure
            // is in it too. The last matching line is the one that belongs to this case.
            const QStringList lines = context.logLines().filter("transfer failed: ");
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(lines.last().contains(c.reason, Qt::CaseInsensitive))
                << lines.last().toStdString();
        }
    }
}

}  // namespace
