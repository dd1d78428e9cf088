/*
 * Checks the API clients against faked HTTP calls: the exact request each call sends, and how each
 * kind of answer ends in events, loader status, alerts and data kept for callers. A test makes a
 * call, ends it with answer() or failTransfer() and then reads the client. The clients are shared
 * instances, so data and settings from one call are still there at the next, and several tests
 * rely on that. Recorded events and alerts also pile up, which is why the table test empties them
 * before each case.
 */
#include "support/DataFixture.h"

#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiFavorites.h"
#include "data/api/ApiHighScore.h"
#include "data/api/ApiIntroConfig.h"
#include "data/api/ApiLocations.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/api/ApiUser.h"
#include "data/models/LocationModel.h"
#include "data/models/vo/Customer.h"
#include "data/models/vo/Product.h"

using namespace core;
using namespace data;
using namespace std::chrono_literals;

namespace {

using platform::net::HttpLoader;

// A distinctive text, so that a search through the log finds it wherever it appears.
const char* kToken = "secret-token-4711";

class ContentApiTest : public testsupport::DataTest {
protected:
    // Sets a customer that carries just the token; without a customer, getCustomer() sends no
    // request.
    void login() { ConfigManager::instance().customer = std::make_shared<Customer>(kToken); }
    void listen(AbstractApi& api) {
        // The type is captured by copy, because the listeners run long after the loop variable is
        // gone. The events are recorded in the order they arrive.
        for (const QString& type : {AppEvent::LOADING_COMPLETE, AbstractApi::CLEAR,
                                    HttpLoader::COMPLETE, HttpLoader::IO_ERROR})
            api.addEventListener(scope, type, [this, type](platform::Event&) { heard << type; });
    }
    // The alert texts shown since the last call, and forgets them.
    QStringList takeAlerts() {
        QStringList out;
        for (const auto& a : alerts()) out << a.message;
        // Without this, the next call would return the same alerts once more.
        platform::device::AlertRecorder::instance().clear();
        return out;
    }
    QStringList takeHeard() {
        QStringList out = heard;
        heard.clear();
        return out;
    }
    platform::Scope scope;
    QStringList heard;
};

// The three ways a call can end. An accepted answer announces its data before COMPLETE, an answer
// that is not accepted sends COMPLETE alone, and a transfer without an answer sends CLEAR and
// IO_ERROR but no COMPLETE.
const QStringList kAnnounced = {AppEvent::LOADING_COMPLETE, HttpLoader::COMPLETE};
const QStringList kUnannounced = {HttpLoader::COMPLETE};
const QStringList kFailed = {AbstractApi::CLEAR, HttpLoader::IO_ERROR};

TEST_F(ContentApiTest, EachCallSendsItsRowOfTheEndpointTable) {
    // The customer row needs a guest, or its call would send nothing and the checks would look at
    // the request before it.
    login();
    // The header value depends on the day, so it is computed for the fixed day on which the
    // requests are expected to be made.
    const QString code = "X-Dorv: " + AbstractApi::dayCodeFor(QDate(2024, 3, 5));
    const QString version = "X-Dorv-Version: 2", accept = "Accept: application/json";
    struct Case {
        const char* name;
        std::function<void()> call;
        QString method, url;
        QStringList headers;
        QByteArray body;
        // Applies to each row that names no other value; saving a high score is the one row that
        // waits longer, 30 seconds.
        platform::Millis idleTimeout{3000};
    };
    // The tag "a/../b?c" must stay one path segment: its slashes become %2F and its question mark
    // %3F, while the dots are kept. Otherwise it would lead to another address or start a query.
    // The high-score fetch passes 99, yet the address is expected to carry 98.
    const std::vector<Case> cases = {
        {"plate",
         [] { ApiPlate::instance().fetch("04A1B2"); },
         "GET",
         "https://main.test/api/KaitenProducts/98/04A1B2",
         {accept, code},
         {}},
        {"plate with an odd tag",
         [] { ApiPlate::instance().fetch("a/../b?c"); },
         "GET",
         "https://main.test/api/KaitenProducts/98/a%2F..%2Fb%3Fc",
         {accept, code},
         {}},
        {"product",
         [] { ApiProduct::instance().fetch("P1"); },
         "GET",
         "https://main.test/api/Products?clienttypeid=1&restaurantId=98&productid=P1",
         {accept, code},
         {}},
        {"intro",
         [] { ApiIntroConfig::instance().fetch(); },
         "GET",
         "https://static.test/dorv2_landscape_assets/img_intro/config.json",
         {version, accept},
         {}},
        {"login code",
         [] { ApiUser::instance().getQRCode(); },
         "GET",
         "https://main.test/api/DORV/98/5/QRCode",
         {accept, code},
         {}},
        {"customer",
         [] { ApiUser::instance().getCustomer(); },
         "GET",
         "https://main.test/api/Customers",
         {QString("Authorization: bearer ") + kToken, accept, code},
         {}},
        {"high scores",
         [] { ApiHighScore::instance().fetch(4, 99); },
         "GET",
         "https://main.test/api/Games/Highscore/4/98?topCounter=10",
         {version, accept},
         {}},
        {"high-score save",
         [] {
             // QJsonObject keeps its keys sorted, so the expected body and log line have gameId
             // before score whatever the order here.
             ApiHighScore::instance().save(QJsonObject{{"gameId", 4}, {"score", 10}});
         },
         "POST",
         "https://main.test/api/Games/Highscore",
         {version, code},
         R"({"gameId":4,"score":10})",
         30000ms},
        {"locations",
         [] { ApiLocations::instance().fetch(); },
         "GET",
         "https://static.test/dorv2_landscape_assets/locations.json",
         {version, accept},
         {}},
        {"favourites",
         [] { ApiFavorites::instance().fetch(); },
         "GET",
         "https://static.test/dorv2_landscape_assets/favorites.json",
         {version, accept},
         {}},
    };
    // The second round repeats the calls on the same shared clients, which shows that no header or
    // body is carried over from an earlier request.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " round " + std::to_string(round));
            c.call();
            const auto& r = last().request;
            EXPECT_EQ(r.method, c.method);
            EXPECT_EQ(r.url, c.url);
            EXPECT_EQ(last().headerLines(), c.headers);
            // The number is compared as well as the lines, so that an added or repeated header is
            // noticed.
            EXPECT_EQ(r.headers.size(), c.headers.size());
            EXPECT_EQ(r.body, c.body);
            EXPECT_EQ(r.idleTimeout, c.idleTimeout);
            EXPECT_TRUE(logContains("*** " + c.method + " " + c.url));
            // Ends the call so that the next one starts on an idle client. How a client judges
            // this body does not matter here.
            answer(200, "{}");
        }
    }
    EXPECT_TRUE(logContains("*** ApiPlate.fetch: https://main.test/api/KaitenProducts/98/04A1B2"));
    EXPECT_TRUE(logContains("*** ApiProduct.fetch: https://main.test/api/Products?"));
    EXPECT_TRUE(logContains("*** ApiUser.getQRCode: https://main.test/api/DORV/98/5/QRCode"));
    EXPECT_TRUE(logContains("*** ApiUser.getCustomer: https://main.test/api/Customers"));
    EXPECT_TRUE(logContains(R"(*** save highscore: {"gameId":4,"score":10})"));
}

TEST_F(ContentApiTest, TheCustomerRequestKeepsItsContentTypeAndNeverLogsTheToken) {
    ApiUser& user = ApiUser::instance();
    // Comes before login() on purpose, to check the case without a guest.
    user.getCustomer();
    EXPECT_EQ(http->count(), 0u) << "no guest, no request";
    EXPECT_TRUE(logContains("*** ApiUser.getCustomer: no guest logged in"));

    login();
    user.getQRCode();
    EXPECT_EQ(last().request.contentType, "application/json");
    answer(200, R"({"qrCode":"LOGIN-1"})");
    EXPECT_EQ(user.object()["qrCode"].toString(), "LOGIN-1");

    user.getCustomer();
    // The customer call switches the client to a content type with a charset; the login code
    // request above still went out without one.
    EXPECT_EQ(last().request.contentType, "application/json; charset=UTF-8");
    EXPECT_EQ(platform::net::headerValue(last().request.headers, "Authorization"),
              QString("bearer ") + kToken);
    // The request with the token ends in three ways, by an error status, a failed transfer and a
    // good answer, so that the log search below covers what each of them writes.
    answer(500);
    user.getCustomer();
    failTransfer();
    user.getCustomer();
    answer(200, R"({"firstName":"Anna","lastName":"Berg"})");
    // The client only holds the answer; the caller passes it on to the customer.
    ConfigManager::instance().customer->init(user.object());
    EXPECT_EQ(ConfigManager::instance().customer->firstName(), "Anna");

    user.getQRCode();
    // The content type set by getCustomer() stays on the shared client and now applies to the
    // login code request too.
    EXPECT_EQ(last().request.contentType, "application/json; charset=UTF-8");
    // Looks at the whole log of the test, including the lines written for failed calls.
    for (const QString& line : context.logLines())
        EXPECT_FALSE(line.contains(kToken)) << line.toStdString();
}

TEST_F(ContentApiTest, AnswersEndInTheirOneWayPerClient) {
    login();
    struct Case {
        int status;  // 0: the transfer fails
        QByteArray body;
        QStringList heard;
        QString alertId;  // empty: none
    };
    struct Row {
        const char* client;
        // The return type is spelled out in each lambda, since a deduced one would drop the
        // reference and ask for a copy of the client.
        std::function<AbstractApi&()> api;
        std::function<void()> call;
        std::vector<Case> cases;
    };
    // Several clients share a text: the product client reports its failures with the plate text,
    // and the user client with the general loading text.
    const QString loading = Index::DIALOG_ERROR_API_LOADING;
    const QString scores = Index::DIALOG_ERROR_API_HIGHSCORES;
    const QString favourites = Index::DIALOG_ERROR_API_FAVORITES;
    const QString plate = Index::DIALOG_ERROR_API_PLATE;
    // Clients differ most on a 200 with an unreadable body. User and plate do not announce it and
    // show an alert, high scores and favourites announce it and still show an alert, while
    // locations, intro and product announce it without one. Plate is the strictest: valid JSON
    // without a productId, such as [] or {"name":"no id"}, is turned down as well. A 204 counts as
    // a good answer in each row that has one.
    const std::vector<Row> rows = {
        {"ApiUser",
         []() -> AbstractApi& { return ApiUser::instance(); },
         [] { ApiUser::instance().getQRCode(); },
         {{200, R"({"qrCode":"x"})", kAnnounced, {}},
          {204, "", kAnnounced, {}},
          {200, "not json", kUnannounced, loading},
          {401, "", kUnannounced, loading},
          {0, "", kFailed, loading}}},
        {"ApiHighScore",
         []() -> AbstractApi& { return ApiHighScore::instance(); },
         [] { ApiHighScore::instance().fetch(1); },
         {{200, "[]", kAnnounced, {}},
          {200, "{}", kAnnounced, {}},
          {200, "not json", kAnnounced, scores},
          {204, "", kAnnounced, {}},
          {500, "", kUnannounced, scores},
          {0, "", kFailed, scores}}},
        {"ApiLocations",
         []() -> AbstractApi& { return ApiLocations::instance(); },
         [] { ApiLocations::instance().fetch(); },
         {{200, "[]", kAnnounced, {}},
          {200, "not json", kAnnounced, {}},
          {204, "", kAnnounced, {}},
          {404, "", kUnannounced, {}},
          {0, "", kFailed, {}}}},
        {"ApiFavorites",
         []() -> AbstractApi& { return ApiFavorites::instance(); },
         [] { ApiFavorites::instance().fetch(); },
         {{200, "{}", kAnnounced, {}},
          {200, "not json", kAnnounced, favourites},
          {404, "", kUnannounced, favourites},
          {0, "", kFailed, favourites}}},
        {"ApiIntroConfig",
         []() -> AbstractApi& { return ApiIntroConfig::instance(); },
         [] { ApiIntroConfig::instance().fetch(); },
         {{200, R"({"lastUpdate":3})", kAnnounced, {}},
          {200, "not json", kAnnounced, {}},
          {404, "", kUnannounced, {}},
          {0, "", kFailed, {}}}},
        {"ApiPlate",
         []() -> AbstractApi& { return ApiPlate::instance(); },
         [] { ApiPlate::instance().fetch("T1"); },
         {{200, R"({"productId":"P1"})", kAnnounced, {}},
          {204, "", kAnnounced, {}},
          {200, "not json", kUnannounced, plate},
          {200, "[]", kUnannounced, plate},
          {200, R"({"name":"no id"})", kUnannounced, plate},
          {404, "", kUnannounced, plate},
          {500, "", kUnannounced, plate},
          {0, "", kFailed, plate}}},
        {"ApiProduct",
         []() -> AbstractApi& { return ApiProduct::instance(); },
         [] { ApiProduct::instance().fetch("P1"); },
         {{200, R"([{"productId":"P1"}])", kAnnounced, {}},
          {200, "not json", kAnnounced, {}},
          {404, "", kUnannounced, plate},
          {0, "", kFailed, plate}}},
    };
    for (const auto& row : rows) {
        listen(row.api());
        for (const auto& c : row.cases) {
            SCOPED_TRACE(std::string(row.client) + " " + std::to_string(c.status) + " " +
                         c.body.toStdString());
            // Throws away what the case before left behind, so the comparisons below see this call
            // alone.
            takeHeard();
            takeAlerts();
            row.call();
            // The client is busy as soon as the call is made and must be idle again after any
            // ending, failures included.
            EXPECT_EQ(row.api().status(), DorvLoaderStatus::BUSY);
            if (c.status)
                answer(c.status, c.body);
            else
                failTransfer();
            EXPECT_EQ(takeHeard(), c.heard);
            EXPECT_EQ(row.api().status(), DorvLoaderStatus::IDLE);
            // The alert holds the translated text, so the expected id goes through the same
            // lookup. The list form also catches a second alert for one failure.
            EXPECT_EQ(takeAlerts(),
                      c.alertId.isEmpty() ? QStringList() : QStringList({L::i18n(c.alertId)}));
        }
        // Removes this client's listeners before the next row registers its own.
        scope.clear();
    }
    // The intro and product clients show no alert for an unreadable body, so the log line is the
    // one trace of it.
    EXPECT_TRUE(logContains(
        "*** ERROR parsing https://static.test/dorv2_landscape_assets/img_intro/config.json"));
    EXPECT_TRUE(logContains("*** ApiProduct.processResponse -> json parse error"));
}

TEST_F(ContentApiTest, HighScoresAreSortedHighestFirstAndEmptiedBySavesAnd204) {
    ApiHighScore& api = ApiHighScore::instance();
    // Reads the rows anew on each call, as the client changes them between the checks.
    auto scoresOf = [&] {
        QStringList out;
        for (const HighScore& h : api.highScores)
            out << h.userName + "=" + QString::number(h.score);
        return out;
    };
    api.fetch(3);
    answer(200, R"([{"restaurantName":"Probenau","userName":"a","score":5},
                    {"restaurantName":"Probenau","userName":"b","score":40},
                    {"restaurantName":"Vorn","userName":"c","score":12},
                    {"restaurantName":"Vorn","userName":"d","score":12}])");
    // c and d tie at 12 and stay in the order in which the answer listed them.
    EXPECT_EQ(scoresOf(), QStringList({"b=40", "c=12", "d=12", "a=5"}));
    EXPECT_EQ(api.highScores[0].restaurantName, "Probenau");

    api.fetch(3);
    answer(500);
    EXPECT_EQ(scoresOf().size(), 4) << "an error keeps the rows";
    api.fetch(3);
    failTransfer();
    EXPECT_EQ(scoresOf().size(), 4);

    // The answer to a save has the form of a score list, yet it is not taken over. The four rows
    // from before are dropped, so a caller has to fetch again after saving.
    api.save(QJsonObject{{"score", 1}});
    answer(200, R"([{"userName":"x","score":1}])");
    EXPECT_TRUE(api.highScores.isEmpty()) << "a save's answer is not read";

    // Fills the list again, so that the 204 that follows has something to empty.
    api.fetch(3);
    answer(200, R"([{"userName":"a","score":5}])");
    api.fetch(3);
    answer(204);
    EXPECT_TRUE(api.highScores.isEmpty());

    api.fetch(3);
    // An object in place of a list is read as no scores and raises no alert, unlike a body that is
    // not JSON.
    answer(200, "{}");
    EXPECT_TRUE(api.highScores.isEmpty());
    EXPECT_EQ(alerts().size(), 2u) << "only the 500 and the failure";
}

TEST_F(ContentApiTest, LocationsFillTheModelAndBadDocumentsKeepIt) {
    ApiLocations& api = ApiLocations::instance();
    api.fetch();
    answer(200, R"([{"id":1,"sortKey":1},{"id":2,"sortKey":2},{"id":3,"sortKey":10}])");
    QStringList ids;
    for (const auto& l : LocationModel::instance().locations()) ids << l->id();
    // The sort keys are compared as text: "1" comes before "10" and "10" before "2", which gives
    // the ids 1, 3, 2. Compared as numbers, id 3 would not be in the middle.
    EXPECT_EQ(ids, QStringList({"1", "3", "2"}));
    // One body is not JSON and the other is JSON but no list; neither may replace the three
    // locations already loaded.
    for (const QByteArray& bad : {QByteArray("not json"), QByteArray(R"({"id":9})")}) {
        api.fetch();
        answer(200, bad);
        EXPECT_EQ(LocationModel::instance().locations().size(), 3u) << bad.toStdString();
    }
    api.fetch();
    answer(500);
    EXPECT_EQ(LocationModel::instance().locations().size(), 3u);
    // Covers the two bad documents and the 500: the locations client keeps its failures from the
    // guest.
    EXPECT_TRUE(alerts().empty());
}

TEST_F(ContentApiTest, ReadBodiesAreHeldForTheCallers) {
    ApiPlate::instance().fetch("T1");
    answer(200, R"({"productId":"P7","numberOfPieces":2})");
    // Stops the test here if there is no product, since the next line dereferences it.
    ASSERT_TRUE(ApiPlate::instance().product());
    EXPECT_EQ(ApiPlate::instance().product()->id(), "P7");
    ApiPlate::instance().fetch("T2");
    answer(204);
    // A 204 clears the product of the earlier fetch, so callers must check for null before they
    // use it.
    EXPECT_FALSE(ApiPlate::instance().product());

    ApiProduct::instance().fetch("P7");
    answer(200, R"([{"productId":"P7"},{"productId":"P8"}])");
    // The answer is a list, and the id is taken from its first entry.
    EXPECT_EQ(ApiProduct::instance().productId(), "P7");

    ApiIntroConfig::instance().fetch();
    answer(200, R"({"lastUpdate":12,"images":["a.jpg"]})");
    EXPECT_EQ(ApiIntroConfig::instance().config()["lastUpdate"].toInt(), 12);
    ApiIntroConfig::instance().fetch();
    answer(200, "not json");
    // An unreadable document empties the config of the fetch before, where the location model
    // would keep its old content.
    EXPECT_TRUE(ApiIntroConfig::instance().config().isEmpty());

    ApiFavorites::instance().fetch();
    answer(200, R"({"de":[]})");
    EXPECT_TRUE(ApiFavorites::instance().document().isObject());
    ApiFavorites::instance().fetch();
    answer(200, "not json");
    // The parsed document does not keep the earlier object, while data still holds the raw text
    // that came in.
    EXPECT_FALSE(ApiFavorites::instance().document().isObject());
    EXPECT_EQ(ApiFavorites::instance().data.toString(), "not json");
}

}  // namespace
