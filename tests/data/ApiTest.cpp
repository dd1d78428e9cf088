/*
 * Runs the HTTP clients of the data layer against a transport held by the fixture and checks what
 * they send, how answers end and what reaches the models. A typical test calls a client, inspects
 * the request through last(), completes it with answer() or failTransfer(), and then reads the
 * heard events, alerts, log lines or models. Time moves only as the test advances it, which makes
 * idle limits and the change of day exact. The clients are shared instances, so what one load
 * leaves behind, such as the time of the last handled master data, affects the next load within a
 * test.
 */
#include "support/DataFixture.h"

#include "core/enum/LanguageEnum.h"
#include "core/enum/MasterDataModeEnum.h"
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiApplicationMode.h"
#include "data/api/ApiHighScore.h"
#include "data/api/ApiLocations.h"
#include "data/api/ApiMasterData.h"
#include "data/api/ApiOrder.h"
#include "data/api/ApiProduct.h"
#include "data/api/ApiServiceCall.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Product.h"

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using platform::net::HttpLoader;
using testsupport::DataTest;

const QString kMasterData = "https://main.test/api/MasterData?clienttypeid=1&restaurantid=98";

// The four clients of this layer, each with one call.
struct Client {
    // The result table in AnswersEndInTheirOneWayPerClient finds its row by this text, so a name
    // changed here has to change there too.
    const char* name;
    std::function<AbstractApi&()> api;
    std::function<void()> call;
};

// The lambdas spell out AbstractApi& as their return type. A deduced type would drop the reference
// and try to return a copy of the client.
std::vector<Client> clients() {
    return {
        {"ApiMasterData", []() -> AbstractApi& { return ApiMasterData::instance(); },
         [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL); }},
        {"ApiApplicationMode", []() -> AbstractApi& { return ApiApplicationMode::instance(); },
         [] { ApiApplicationMode::instance().fetch(); }},
        {"ApiServiceCall", []() -> AbstractApi& { return ApiServiceCall::instance(); },
         [] {
             ApiServiceCall::instance().call(QJsonObject{{"OpenCall", true}});
         }},
        {"ApiOrder", []() -> AbstractApi& { return ApiOrder::instance(); },
         [] {
             ApiOrder::instance().save(QJsonObject{{"orderItems", QJsonArray{}}});
         }},
    };
}

class ApiTest : public DataTest {
protected:
    // What a listener outside the client hears, in order.
    void listen(AbstractApi& api) {
        // The type is captured by value because the list it comes from is gone once the loop ends,
        // while the listener is called much later. One shared list for all four types is what lets
        // a test compare the order of events and not just their presence.
        for (const QString& type : {AppEvent::LOADING_COMPLETE, AbstractApi::CLEAR,
                                    HttpLoader::COMPLETE, HttpLoader::IO_ERROR})
            api.addEventListener(scope, type, [this, type](platform::Event&) { heard << type; });
    }
    // Clearing the scope drops the listeners registered through it. Tests that go through several
    // clients or cases do so in between; otherwise a client listened to twice, like the high-score
    // client in the idle test, would put each event into the list twice.
    platform::Scope scope;
    QStringList heard;
};

TEST_F(ApiTest, MasterDataForBranch98InFrenchCarriesExactlyItsThreeHeaders) {
    L::instance().setLocale(&LanguageEnum::FR);
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    const auto& request = last().request;
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, kMasterData);
    EXPECT_EQ(last().headerLines(),
              QStringList({"Accept: application/json", "If-Modified-Since: 1900-01",
                           "Accept-Language: fr"}));
    // The other clients' requests do carry this header, so it must not slip into the master data
    // request through something the clients share.
    EXPECT_FALSE(platform::net::hasHeader(request.headers, "X-Dorv-Version"));
    EXPECT_TRUE(request.body.isEmpty());
    EXPECT_EQ(request.idleTimeout, 3000ms);
    EXPECT_TRUE(logContains("*** GET " + kMasterData));
}

TEST_F(ApiTest, EveryRequestCarriesItsHeadersOnceInOrderCallAfterCall) {
    struct Case {
        const char* name;
        std::function<void()> call;
        QString method, url;
        QStringList headers;
        QByteArray body;
        // Most cases keep this default of three seconds; the order overrides it with thirty.
        platform::Millis idleTimeout{3000};
    };
    // The test does not set the clock, so it relies on the fixture starting on this local day.
    // Moving the fixture's start date makes the order's expected header wrong.
    const QString code = AbstractApi::dayCodeFor(QDate(2024, 3, 5));
    // QJsonObject keeps its keys sorted, so the expected bodies do not follow the order in which
    // the fields are written. Capitals sort before small letters: "OpenCall", "Restaurantid", then
    // "seatnumber".
    const std::vector<Case> cases = {
        {"application mode",
         [] { ApiApplicationMode::instance().fetch(); },
         "GET",
         "https://static.test/signal.json",
         {"X-Dorv-Version: 2", "Accept: application/json"},
         {}},
        {"service call",
         [] {
             ApiServiceCall::instance().call(
                 QJsonObject{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", true}});
         },
         "PUT",
         "https://api1.test/api/ServiceCalls",
         {"X-Dorv-Version: 2", "Accept: application/json"},
         R"({"OpenCall":true,"Restaurantid":98,"seatnumber":5})"},
        {"service call withdrawn",
         [] {
             ApiServiceCall::instance().cancel(
                 QJsonObject{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", false}});
         },
         "PUT",
         "https://api1.test/api/ServiceCalls",
         {"X-Dorv-Version: 2", "Accept: application/json"},
         R"({"OpenCall":false,"Restaurantid":98,"seatnumber":5})"},
        {"order",
         [] {
             ApiOrder::instance().save(QJsonObject{{"clientTypeId", 1}});
         },
         "POST",
         "https://main.test/api/Orders",
         {"X-Dorv-Version: 2", "X-Dorv: " + code},
         R"({"clientTypeId":1})",
         30000ms},
        {"master data in German",
         [] { ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL); },
         "GET",
         kMasterData,
         {"Accept: application/json", "If-Modified-Since: 1900-01", "Accept-Language: de"},
         {}},
    };
    // The second round uses the same instances again. A client that added its headers anew to a
    // list it keeps would send them twice here, which a single round could not show.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            c.call();
            const auto& r = last().request;
            EXPECT_EQ(r.method, c.method);
            EXPECT_EQ(r.url, c.url);
            // The list itself holds each header once; nothing is left to de-duplicate.
            EXPECT_EQ(r.headers.size(), c.headers.size());
            EXPECT_EQ(last().headerLines(), c.headers);
            EXPECT_EQ(r.body, c.body);
            EXPECT_EQ(r.contentType, "application/json");
            EXPECT_EQ(r.idleTimeout, c.idleTimeout);
            // Finishing the load lets the next call start from idle instead of abandoning a
            // request that still runs. An empty object is readable for the master data client too,
            // so no failure path is taken.
            answer(200, "{}");
        }
    }
}

TEST_F(ApiTest, AnswersEndInTheirOneWayPerClient) {
    struct Case {
        int status;  // 0: the transfer fails
        QByteArray body;
        QStringList heard;
        bool alert;
    };
    // An accepted answer is announced with LOADING_COMPLETE before the loader's own COMPLETE. An
    // answer that arrived but was not accepted gives COMPLETE alone, and a transfer that failed
    // gives CLEAR and then IO_ERROR, with no COMPLETE at all.
    const QStringList announced = {AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE};
    const QStringList unannounced = {HttpLoader::COMPLETE};
    const QStringList failed = {AbstractApi::CLEAR, HttpLoader::IO_ERROR};
    struct Row {
        const char* client;
        std::vector<Case> cases;
    };
    // The clients differ in what they accept. Master data with status 200 must be a JSON object,
    // so "[1]" is valid JSON and still refused, while 204 and 304 count without their body being
    // read. The application mode and the service call announce even an unreadable 200, and the
    // order does not look at its body. Alerts come from master data and orders; the other two fail
    // quietly for the user.
    const std::vector<Row> rows = {
        {"ApiMasterData",
         {{200, "{}", announced, false},
          {204, "", announced, false},
          {304, "not read", announced, false},
          {200, "not json", unannounced, true},
          {200, "[1]", unannounced, true},
          {404, "{}", unannounced, true},
          {500, "", unannounced, true},
          {0, "", failed, true}}},
        {"ApiApplicationMode",
         {{200, R"({"signal":true})", announced, false},
          {200, "not json", announced, false},
          {204, "", announced, false},
          {302, "", announced, false},
          {404, "", unannounced, false},
          {0, "", failed, false}}},
        {"ApiServiceCall",
         {{200, "{}", announced, false},
          {200, "not json", announced, false},
          {201, "not read", announced, false},
          {400, "", unannounced, false},
          {0, "", failed, false}}},
        {"ApiOrder",
         {{200, "ignored", announced, false},
          {204, "", announced, false},
          {500, "", unannounced, true},
          {0, "", failed, true}}},
    };
    for (const auto& client : clients()) {
        const Row* row = nullptr;
        // One side is made a QString so that the texts are compared; two plain char pointers would
        // be compared by address.
        for (const auto& r : rows)
            if (QString(r.client) == client.name) row = &r;
        ASSERT_TRUE(row);
        listen(client.api());
        for (const auto& c : row->cases) {
            SCOPED_TRACE(std::string(client.name) + " " + std::to_string(c.status) + " " +
                         c.body.toStdString());
            heard.clear();
            platform::device::AlertRecorder::instance().clear();
            client.call();
            // This has to be read before the answer is delivered, since the client is idle again
            // as soon as the load has ended, whichever way it ended.
            EXPECT_EQ(client.api().status(), DorvLoaderStatus::BUSY);
            if (c.status)
                answer(c.status, c.body);
            else
                failTransfer();
            EXPECT_EQ(heard, c.heard);
            EXPECT_EQ(alerts().size(), c.alert ? 1u : 0u);
            EXPECT_EQ(client.api().status(), DorvLoaderStatus::IDLE);
        }
        scope.clear();
    }
    EXPECT_EQ(countLines("*** onError"), 3);  // service call: not JSON, 400, failure
    // The log covers all clients of this test. The one line comes from the signal that is not
    // JSON, which is logged although it is announced like a good one; the empty bodies add none.
    EXPECT_EQ(countLines("*** ERROR parsing https://static.test/signal.json"), 1);
}

TEST_F(ApiTest, AlertsCarryTheirTextsAndTheErrorTitle) {
    const QString title = L::i18n(Index::DIALOG_ERROR_TITLE);
    ApiOrder::instance().save(QJsonObject{});
    answer(500);
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    answer(200, "broken");
    // An ASSERT, because the lines below index into the list and would read past its end if an
    // alert were absent.
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_EQ(alerts()[0].message, L::i18n(Index::DIALOG_ERROR_API_PRODUCT_ORDER));
    EXPECT_EQ(alerts()[1].message, "Fehler beim parsen der MasterData");
    for (const auto& a : alerts()) {
        EXPECT_EQ(a.title, title);
        EXPECT_EQ(a.buttons, QStringList({"OK"}));
    }
}

TEST_F(ApiTest, MasterDataAlertNamesTheLastStatusTheSwitchAndTheAddress) {
    const QString text = L::i18n(Index::DIALOG_ERROR_API_MASTERDATA);
    struct Step {
        std::function<void()> end;
        bool debug;
        QString message;
    };
    // The switch shows up twice in the message, as the word after "debug:" and in the host of the
    // address. The steps run in this order on one client, so that the last failure follows a 503
    // and would reveal a status carried over from it.
    const std::vector<Step> steps = {
        {[this] { failTransfer(); }, false, text + " code: 0 | debug: false | url: " + kMasterData},
        {[this] { answer(503); }, false, text + " code: 503 | debug: false | url: " + kMasterData},
        // A failed transfer has no status of its own, whatever came before.
        {[this] { failTransfer(); }, true,
         text + " code: 0 | debug: true | url: "
                "https://dev.test/api/MasterData?clienttypeid=1&restaurantid=98"},
    };
    for (const auto& step : steps) {
        platform::device::AlertRecorder::instance().clear();
        // The switch has to be set before the fetch, because the request's address is chosen
        // during that call.
        ConfigManager::setDebug(step.debug);
        ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
        step.end();
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].message, step.message);
    }
}

TEST_F(ApiTest, AFailedTransferNamesItsReason) {
    ApiOrder::instance().save(QJsonObject{});
    last().fail("Host korvels.example not found");
    // Advancing by nothing runs what is already due without moving the clock, so the failure is
    // delivered well before any idle limit could end the transfer instead.
    advance(0ms);
    EXPECT_TRUE(
        logContains("*** transfer failed: Host korvels.example not found | POST "
                    "https://main.test/api/Orders"));
}

TEST_F(ApiTest, IfModifiedSinceForFullPartialAndFirstPartialLoads) {
    auto& api = ApiMasterData::instance();
    // It reads the newest request whenever it is called, so it has to be called after the fetch in
    // question.
    auto since = [this] {
        return platform::net::headerValue(last().request.headers, "If-Modified-Since");
    };
    // Before any handled answer a partial load asks for everything: it is
    // applied as a full load.
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    EXPECT_EQ(since(), "1900-01");
    answer(500);
    EXPECT_FALSE(api.modifiedSince());
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    EXPECT_EQ(since(), "1900-01");
    failTransfer();

    setLocalNow(2024, 3, 5, 7, 4, 9);
    api.fetch(MasterDataModeEnum::LOAD_ALL);
    answer(304);  // handled although not read
    ASSERT_TRUE(api.modifiedSince());
    // The minute in between tells two times apart: the header must name the handled load at
    // 07:04:09, not the current time, which is 07:05:09 by now.
    advance(60000ms);
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    EXPECT_EQ(since(), "2024-03-05T07:04:09");
    answer(200, "not json");  // not handled: the time stays
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    EXPECT_EQ(since(), "2024-03-05T07:04:09");
    // A full load forgets the time at its start.
    api.fetch(MasterDataModeEnum::LOAD_ALL);
    EXPECT_EQ(since(), "1900-01");
    EXPECT_FALSE(api.modifiedSince());
    EXPECT_EQ(ApiMasterData::sinceText(QDateTime(QDate(2023, 12, 1), QTime(23, 5, 0))),
              "2023-12-01T23:05:00");
}

TEST_F(ApiTest, MasterDataHoldTheirBodyAsTextUnlessReadAsTheDocument) {
    auto& api = ApiMasterData::instance();
    struct Case {
        int status;
        QByteArray body;
        bool document;
    } cases[] = {
        {200, R"({"categories":[],"products":[]})", true},
        {200, "not json", false},
        {200, "[1,2]", false},  // JSON, but not the document
        {304, "", false},
        {503, "Service Unavailable", false},
    };
    // One client goes through all cases in turn. The readable document comes first, so the later
    // cases also show that a body held as text replaces an earlier parsed document instead of
    // leaving it in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        api.fetch(MasterDataModeEnum::LOAD_ALL);
        answer(c.status, c.body);
        if (c.document) {
            ASSERT_TRUE(api.data.canConvert<QJsonValue>());
            EXPECT_TRUE(api.data.value<QJsonValue>().isObject());
        } else {
            EXPECT_EQ(api.data.toString(), QString::fromUtf8(c.body));
        }
        // The raw bytes are kept whatever the status and whether or not the body could be read.
        EXPECT_EQ(api.bytes, c.body);
    }
}

TEST_F(ApiTest, SilentLoadLogsItsToastAndLoadsAll) {
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_SILENT);
    EXPECT_TRUE(logContains("*** " + L::i18n(Index::LABEL_TOAST_MASTERDATA)));
    // The fixed early date marks a full load: a silent load asks for everything, as LOAD_ALL does.
    EXPECT_EQ(platform::net::headerValue(last().request.headers, "If-Modified-Since"), "1900-01");
}

class MasterDataLoads : public ApiTest {
protected:
    QJsonObject document(const QJsonArray& products, const QJsonArray& categories = {}) {
        return QJsonObject{{"products", products}, {"categories", categories}};
    }
    QJsonObject productRow(const QString& id, double price) {
        return QJsonObject{{"productId", id}, {"price", price}, {"isDeleted", false}};
    }
    // Fetches and answers in one step, so the models already hold the result when it returns. The
    // answer has status 200; tests of failing loads call fetch and answer themselves.
    void load(const MasterDataModeEnum& mode, const QJsonObject& doc) {
        ApiMasterData::instance().fetch(mode);
        answer(200, json(doc));
    }
};

TEST_F(MasterDataLoads, FullLoadReplacesPartialLoadUpdatesInOrder) {
    QJsonObject category{{"categoryId", "c"},
                         {"isDeleted", false},
                         {"products", QJsonArray{QJsonObject{{"productId", "a"}}}}};
    load(MasterDataModeEnum::LOAD_ALL,
         document({productRow("a", 1), productRow("b", 2)}, {category}));
    EXPECT_EQ(ProductModel::instance().products().size(), 2u);
    EXPECT_EQ(CategoryModel::instance().categories().size(), 1u);

    QStringList updated;
    // Registered after the first load, so the list holds just what the partial load reports. The
    // listener receives the base event and has to cast it to reach the updated id.
    ProductModel::instance().addEventListener(
        scope, AppEvent::UPDATE_COMPLETE,
        [&](platform::Event& e) { updated << static_cast<AppEvent&>(e).updatedId(); });
    QJsonObject changedCategory = category;
    changedCategory["sortKey"] = 4;
    // "b" is already known and "c" is new. The partial load changes the first and adds the second,
    // so two products become three, and both ids are reported in the order of the document.
    load(MasterDataModeEnum::LOAD_PARTIAL,
         document({productRow("b", 3), productRow("c", 4)}, {changedCategory}));
    EXPECT_EQ(updated, QStringList({"b", "c"}));
    EXPECT_EQ(ProductModel::instance().getById("b")->price, 3);
    EXPECT_EQ(ProductModel::instance().products().size(), 3u);
    EXPECT_EQ(CategoryModel::instance().categories()[0]->sortKey, 4);
    const QStringList& log = context.logLines();
    // Categories have to be updated before products within one load. The log is where the order
    // can be seen, so both texts are part of what this test depends on.
    EXPECT_LT(log.indexOf("*** updating categories"), log.indexOf("*** updating products"));

    // A partial answer without changed rows changes nothing and logs nothing.
    context.clearLog();
    load(MasterDataModeEnum::LOAD_PARTIAL, QJsonObject{});
    EXPECT_EQ(ProductModel::instance().products().size(), 3u);
    EXPECT_FALSE(logContains("updating"));

    // A full load with a missing list leaves that model empty.
    load(MasterDataModeEnum::LOAD_ALL, QJsonObject{{"products", QJsonArray{productRow("z", 1)}}});
    EXPECT_EQ(ProductModel::instance().products().size(), 1u);
    EXPECT_TRUE(CategoryModel::instance().categories().empty());
}

TEST_F(MasterDataLoads, FailedLoadsKeepTheModelsAndALaterSuccessAnnounces) {
    load(MasterDataModeEnum::LOAD_ALL, document({productRow("a", 1)}));
    int completions = 0;
    ApiMasterData::instance().addEventListener(scope, AppEvent::LOADING_COMPLETE,
                                               [&](platform::Event&) { ++completions; });
    // A full load forgets the time of the last handled answer at its start, and neither of the two
    // failures sets a new one. The partial load further down therefore has no time to refer to and
    // counts as a full load.
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    answer(500);
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    answer(200, "{ broken");
    EXPECT_EQ(ProductModel::instance().products().size(), 1u);
    EXPECT_EQ(completions, 0);
    // The poll after failures is applied as a full load.
    load(MasterDataModeEnum::LOAD_PARTIAL, document({productRow("x", 1), productRow("y", 1)}));
    EXPECT_EQ(completions, 1);
    // Two and not three: "a" from the first load is gone, so "x" and "y" replaced the contents
    // instead of being merged into them.
    EXPECT_EQ(ProductModel::instance().products().size(), 2u);
}

TEST_F(MasterDataLoads, ListsThatAreNotListsAreAnUnreadableDocument) {
    load(MasterDataModeEnum::LOAD_ALL, document({productRow("a", 1), productRow("b", 1)}));
    struct Case {
        const char* what;
        const MasterDataModeEnum& mode;
        QJsonObject doc;
    };
    const Case cases[] = {
        {"categories as text", MasterDataModeEnum::LOAD_ALL, {{"categories", "x"}}},
        {"products as an object",
         MasterDataModeEnum::LOAD_ALL,
         {{"products", QJsonObject{{"a", 1}}}}},
        {"plates as a number", MasterDataModeEnum::LOAD_ALL, {{"plateCategories", 7}}},
        {"an update's products as text", MasterDataModeEnum::LOAD_PARTIAL, {{"products", "y"}}},
    };
    int completions = 0;
    ApiMasterData::instance().addEventListener(scope, AppEvent::LOADING_COMPLETE,
                                               [&](platform::Event&) { ++completions; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Alerts are not cleared between the cases, so the check compares with the count before
        // the load and looks at the newest entry.
        const std::size_t alertsBefore = alerts().size();
        ApiMasterData::instance().fetch(c.mode);
        answer(200, QJsonDocument(c.doc).toJson());
        // Most of these documents have no usable product list, and an accepted full load without
        // one would empty the model. That both products are still there shows that one wrong list
        // turns down the whole document before anything is applied.
        EXPECT_EQ(ProductModel::instance().products().size(), 2u) << "the menu stays";
        ASSERT_EQ(alerts().size(), alertsBefore + 1);
        EXPECT_EQ(alerts().back().message, ApiMasterData::PARSE_ERROR);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(MasterDataLoads, RowsThatAreNotObjectsAreSkipped) {
    // The row number in the log is the position in the array, counted from zero: "junk" stands
    // second and is reported as row 1. The valid rows on either side of the bad ones are still
    // taken over.
    load(MasterDataModeEnum::LOAD_ALL,
         QJsonObject{{"products", QJsonArray{productRow("a", 1), "junk", 3, productRow("b", 1)}}});
    EXPECT_EQ(ProductModel::instance().products().size(), 2u);
    EXPECT_TRUE(logContains("row 1 of \"products\" is not an object, skipped"));
    load(MasterDataModeEnum::LOAD_PARTIAL, QJsonObject{{"products", QJsonArray{QJsonArray{}}}});
    EXPECT_EQ(ProductModel::instance().products().size(), 2u);
    EXPECT_TRUE(logContains("row 0 of \"products\" is not an object, skipped"));
}

TEST_F(MasterDataLoads, NoBranchNoRequest) {
    // The request address contains the branch number, so without a branch there is nothing to ask
    // for. The fetch returns without sending and the client stays idle instead of waiting for an
    // answer.
    ConfigManager::instance().restaurant = nullptr;
    ApiMasterData::instance().fetch(MasterDataModeEnum::LOAD_ALL);
    EXPECT_EQ(http->count(), 0u);
    EXPECT_EQ(ApiMasterData::instance().status(), DorvLoaderStatus::IDLE);
}

TEST_F(ApiTest, ANewRequestAbandonsTheRunningOneWithoutAnyNotice) {
    auto& api = ApiMasterData::instance();
    listen(api);
    api.fetch(MasterDataModeEnum::LOAD_ALL);
    // Kept by reference, because last() moves on to the newer request after the second fetch while
    // the test still has to see that the first one was closed.
    auto& first = last();
    first.respondStatus(200);  // status arrives, the body not yet
    advance(0ms);
    api.fetch(MasterDataModeEnum::LOAD_PARTIAL);
    EXPECT_TRUE(first.closed());
    EXPECT_EQ(api.status(), DorvLoaderStatus::BUSY);
    EXPECT_TRUE(heard.isEmpty());
    answer(200, json(QJsonObject{}));
    // A single pair of events, which belongs to the second request. The abandoned one adds neither
    // a COMPLETE for its early status nor a CLEAR for being cut off.
    EXPECT_EQ(heard, QStringList({AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE}));
    EXPECT_EQ(http->running().size(), 0u);
}

TEST_F(ApiTest, TheProductClientKeepsTheFirstRecordOfItsLastAnswer) {
    struct Case {
        const char* name;
        int status;
        QJsonValue body;
        QString product;
    };
    const QJsonObject miso{{"productId", "p2"}, {"name", "Miso"}};
    // An empty product stands for none. The failed answer carries a perfectly good record in its
    // body, which must not be taken over because of the status, and the last list has entries but
    // no object among them.
    const Case cases[] = {
        {"a list of records", 200, QJsonArray{miso, QJsonObject{{"productId", "p3"}}}, "p2"},
        {"a failed answer", 500, QJsonArray{miso}, {}},
        {"an empty list", 200, QJsonArray{}, {}},
        {"a list without a record", 200, QJsonArray{1, "p2"}, {}},
    };
    auto& api = ApiProduct::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case follows a good answer: what it leaves is its own.
        api.fetch("p2");
        answer(200, json(QJsonArray{miso}));
        ASSERT_TRUE(api.product());
        api.fetch("p2");
        answer(c.status, json(c.body));
        EXPECT_EQ(api.product() ? api.product()->id() : QString(), c.product);
    }
}

TEST_F(ApiTest, CloseEndsWithNoNoticeAndIdle) {
    for (const auto& client : clients()) {
        SCOPED_TRACE(client.name);
        listen(client.api());
        client.call();
        // The answer is already on its way when close() is called, and nothing is delivered until
        // time advances. Closing must therefore also stop an answer that has arrived but not yet
        // been handled.
        last().respond(200, "{}");
        client.api().close();
        advance(10000ms);
        EXPECT_TRUE(heard.isEmpty());
        EXPECT_EQ(client.api().status(), DorvLoaderStatus::IDLE);
        scope.clear();
    }
}

TEST_F(ApiTest, ALoadIsClosedByItsNumberOnlyWhileItRuns) {
    auto& api = ApiLocations::instance();
    // The number identifies one load of this client and grows by one with each fetch. Someone who
    // started a load can keep it and later close that load without touching a newer one begun in
    // the meantime.
    api.fetch();
    const quint64 first = api.loadNumber();
    api.fetch();  // abandons the first
    const quint64 second = api.loadNumber();
    EXPECT_EQ(second, first + 1);
    api.closeLoad(first);
    EXPECT_FALSE(last().closed()) << "an earlier number leaves the later load alone";
    EXPECT_EQ(api.status(), DorvLoaderStatus::BUSY);
    api.closeLoad(second);
    EXPECT_TRUE(last().closed());
    EXPECT_EQ(api.status(), DorvLoaderStatus::IDLE);
    // Closing the same load twice changes nothing, so a caller may do it without first asking
    // whether the load still runs.
    api.closeLoad(second);  // nothing left to close
    EXPECT_EQ(api.status(), DorvLoaderStatus::IDLE);
}

TEST_F(ApiTest, TheClientHasReadTheBodyBeforeOutsideListenersHearComplete) {
    auto& api = ApiApplicationMode::instance();
    bool parsed = false;
    // Both start values are the opposite of what is expected, so the test cannot pass if the
    // listener is never called. By the time it is, the client has parsed the body and is idle
    // again, and a listener may read the document straight away.
    DorvLoaderStatus seen = DorvLoaderStatus::BUSY;
    api.addEventListener(scope, HttpLoader::COMPLETE, [&](platform::Event&) {
        parsed = api.document().value("signal").toBool();
        seen = api.status();
    });
    api.fetch();
    answer(200, R"({"signal": true})");
    EXPECT_TRUE(parsed);
    EXPECT_EQ(seen, DorvLoaderStatus::IDLE);
    EXPECT_EQ(api.httpResponseCode(), 200u);
    EXPECT_TRUE(logContains("*** http status code: 200"));
}

TEST_F(ApiTest, AnIdleTransferFailsAfterThreeSecondsAndASaveAfterThirty) {
    struct Case {
        const char* what;
        AbstractApi& client;
        std::function<void()> send;
        platform::Millis idle;
    };
    // The last case uses the same client as the save before it. The thirty seconds belong to the
    // save alone, so the list that follows must be back at three.
    const Case cases[] = {
        {"service call", ApiServiceCall::instance(),
         [] { ApiServiceCall::instance().call(QJsonObject{}); }, 3000ms},
        {"order", ApiOrder::instance(), [] { ApiOrder::instance().save(QJsonObject{}); }, 30000ms},
        {"high-score save", ApiHighScore::instance(),
         [] { ApiHighScore::instance().save(QJsonObject{}); }, 30000ms},
        {"high-score list after a save", ApiHighScore::instance(),
         [] { ApiHighScore::instance().fetch(4); }, 3000ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        scope.clear();
        listen(c.client);
        c.send();
        // One millisecond short of the limit nothing may be heard; the next one ends the transfer.
        // Together the two steps pin the limit exactly and not just roughly.
        advance(c.idle - 1ms);
        EXPECT_TRUE(heard.isEmpty());
        advance(1ms);
        EXPECT_EQ(heard, QStringList({AbstractApi::CLEAR, HttpLoader::IO_ERROR}));
    }
}

TEST_F(ApiTest, DayCodeChangesAtLocalMidnightAndIsNeverLogged) {
    struct Case {
        QDate date;
        QString code;
    };
    // Sunday first: 2024-03-03 is a Sunday. Defaults: "KQRZBVT" and 7919.
    const std::vector<Case> cases = {
        {QDate(2024, 3, 3), "K" + QString::number(240303ull * 7919)},
        {QDate(2024, 3, 4), "Q" + QString::number(240304ull * 7919)},
        {QDate(2024, 3, 9), "T" + QString::number(240309ull * 7919)},
        {QDate(2009, 1, 2), "V" + QString::number(90102ull * 7919)},  // no leading zero
    };
    for (const auto& c : cases) EXPECT_EQ(AbstractApi::dayCodeFor(c.date), c.code);

    // Sends an order, reads the code from its header and then answers, so that repeated calls do
    // not abandon one another. The code is thus seen as it is really sent, not just as dayCodeFor
    // computes it.
    auto orderCode = [this] {
        ApiOrder::instance().save(QJsonObject{});
        QString code = platform::net::headerValue(last().request.headers, "X-Dorv");
        answer(200);
        return code;
    };
    setLocalNow(2024, 3, 5, 23, 59, 58);
    const QString before = orderCode();
    EXPECT_EQ(orderCode(), before);  // same day, same code
    advance(2000ms);                 // 00:00:00 in Zurich
    const QString after = orderCode();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, AbstractApi::dayCodeFor(QDate(2024, 3, 6)));
    // Midnight is local: at 23:30 UTC it is already the next day in Zurich.
    scheduler().setWallNow(QDateTime(QDate(2024, 3, 6), QTime(23, 30), QTimeZone::utc()));
    // Zurich is one hour ahead of UTC in early March, so 23:30 on the 6th is 00:30 on the 7th
    // there.
    EXPECT_EQ(orderCode(), AbstractApi::dayCodeFor(QDate(2024, 3, 7)));

    // The settings are read anew for the next code. With multiplier 3, Sunday 2024-03-03 gives
    // 240303 * 3 = 720909, preceded by the first letter.
    context.setSetting("dayCodeLetters", "ABCDEFG");
    context.setSetting("dayCodeMultiplier", "3");
    EXPECT_EQ(AbstractApi::dayCodeFor(QDate(2024, 3, 3)), "A720909");
    // The whole log of this test is searched, orders included. Neither a code that was sent nor
    // the values it is made from may appear in it, which also rules out logging the order's
    // headers as they are.
    for (const QString& line : context.logLines()) {
        EXPECT_FALSE(line.contains(before)) << line.toStdString();
        EXPECT_FALSE(line.contains("7919")) << line.toStdString();
        EXPECT_FALSE(line.contains("KQRZBVT")) << line.toStdString();
    }
}

TEST_F(ApiTest, OutsideValuesArePercentEncodedPlainIdsStay) {
    // Letters, digits, hyphens and dots stay, so plain ids look the same in an address. A slash
    // becomes %2F, which keeps "../../Customers" a single path segment, and "&", "=" and "#"
    // cannot begin a new parameter or fragment. Other characters are encoded by their UTF-8 bytes,
    // so "é" becomes the two groups %C3%A9.
    const std::vector<std::pair<QString, QString>> cases = {
        {"15b29b49-8f0a-4b60-a73e-6ba8d9445a3f", "15b29b49-8f0a-4b60-a73e-6ba8d9445a3f"},
        {"04A1B2C3D4", "04A1B2C3D4"},
        {"../../Customers", "..%2F..%2FCustomers"},
        {"a&topCounter=1000#x", "a%26topCounter%3D1000%23x"},
        {"é ?", "%C3%A9%20%3F"},
    };
    for (const auto& [value, encoded] : cases)
        EXPECT_EQ(AbstractApi::encodeComponent(value), encoded);
}

}  // namespace

namespace {

class SingleInstances : public testsupport::DataTest {};

template <class T>
std::string secondConstruction() {
    // The shared instance has to exist first, or the construction below could be the first one and
    // succeed. The error text is returned, not checked here, so a construction that goes through
    // shows up as "no error" in the comparison.
    T::instance();
    try {
        T second;
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(SingleInstances, ASecondClientNamesItsAccessor) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {secondConstruction<ApiMasterData>(), "Singleton... use ApiMasterData.instance"},
        {secondConstruction<ApiApplicationMode>(), "Singleton... use ApiApplicationMode.instance"},
        {secondConstruction<ApiServiceCall>(), "Singleton... use ApiServiceCall.instance"},
        {secondConstruction<ApiOrder>(), "Singleton... use ApiOrder.instance"},
    };
    for (const auto& [error, expected] : cases) EXPECT_EQ(error, expected);
}

TEST_F(SingleInstances, TheServiceCallAddressIsTakenAtFirstUse) {
    // The switch has to be set before the first service call, because that call fixes the address
    // for the instance's later ones. Turning it on afterwards leaves the cancel on the same host,
    // while the order that follows goes to dev.test.
    ConfigManager::setDebug(false);
    ApiServiceCall::instance().call(QJsonObject{{"OpenCall", true}});
    EXPECT_EQ(http->last().request.url, "https://api1.test/api/ServiceCalls");
    ConfigManager::setDebug(true);
    ApiServiceCall::instance().cancel(QJsonObject{{"OpenCall", false}});
    EXPECT_EQ(http->last().request.url, "https://api1.test/api/ServiceCalls");
    // The other clients follow the switch at each call.
    ApiOrder::instance().save(QJsonObject{});
    EXPECT_EQ(http->last().request.url, "https://dev.test/api/Orders");
}

}  // namespace
