// The kiosk's hub adapter against the stand-in hub over WSS, through the real
// Qt HTTP and WebSocket ports, with the back-end's test CA.
#include "support/Https.h"
#include "support/IntegrationFixture.h"

#include "core/ConfigManager.h"
#include "core/event/AppEvent.h"
#include "data/api/ApiUser.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Customer.h"
#include "hub/SignalRManager.h"
#include "hub/signalr/SignalREvent.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

using namespace core;
using namespace data;
using namespace hub;
using namespace std::chrono_literals;

namespace {

// Builds one product record as the hub and ProductModel take it. The id and the price are the
// parameters, so two calls with the same id and different prices stand for a price change.
QJsonObject product(const QString& id, double price) {
    return QJsonObject{{"productId", id}, {"sortKey", 1},       {"plateCategoryid", 0},
                       {"price", price},  {"isDeleted", false}, {"isAvailable", true}};
}

class HubIntegrationTest : public testsupport::IntegrationTest {
protected:
    // The back-end has to run first, because the CA path and the server address used below are
    // taken from it. The ASSERT ends the set-up at once if it does not start, and the test body is
    // then skipped.
    void SetUp() override {
        ASSERT_TRUE(startBackend());
        context.setSetting("caBundle", backend.caPath());
        useQtNetwork();
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", backend.serverBase()},
                                                   {"socketHub", "kioskHub"}});
        // The model starts with p1 at 2.5, so a later change to 4.9 shows up as an update of a
        // known product.
        ProductModel::instance().init({product("p1", 2.5)});
        // A short keep-alive time-out, so a silent server is noticed in seconds.
        hubControl("PUT", "/hub/keepalive-timeout", QJsonObject{{"seconds", 2}});
    }
    // Sends one control request and returns its JSON answer. Any 2xx status passes, as 204 / 100
    // is 2, while 404 / 100 is 4 and is reported with the path. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value. A call that is meant to be refused
    // therefore has to go to backend.control directly.
    QJsonDocument hubControl(const QByteArray& method, const QString& path,
                             const QJsonObject& body = {}) {
        int status = 0;
        auto answer = backend.control(method, path, QJsonDocument(body), &status);
        EXPECT_EQ(status / 100, 2) << path.toStdString();
        return answer;
    }
    QJsonArray invocations() { return hubControl("GET", "/hub/invocations").array(); }
    // Picks the records whose "M" field is the given method. Their order is kept, and every call
    // fetches the list anew, so it can be polled inside waitFor.
    QJsonArray invocationsOf(const QString& method) {
        QJsonArray out;
        for (const auto& v : invocations())
            if (v.toObject().value("M").toString() == method) out.append(v);
        return out;
    }
    QJsonObject connectionRecord() {
        return hubControl("GET", "/hub/connections").array().last().toObject();
    }
    // The stand-in lists its connections in no particular order.
    QJsonObject connectionRecord(const QString& id) {
        for (const auto& c : hubControl("GET", "/hub/connections").array())
            if (c.toObject().value("connectionId").toString() == id) return c.toObject();
        // With an unknown id the object is empty, and its fields read as false, empty or
        // undefined.
        return {};
    }
    SignalRManager& startConnected() {
        auto& manager = SignalRManager::instance();
        EXPECT_TRUE(waitFor([&] { return manager.state() == ConnectionState::CONNECTED; }));
        EXPECT_TRUE(waitFor([&] { return !invocationsOf("registerRestaurant").isEmpty(); }));
        return manager;
    }
    // States are constants compared by pointer, so pass one of the ConnectionState members.
    bool waitForState(SignalRManager& manager, const ConnectionState* state) {
        return waitFor([&] { return manager.state() == state; });
    }
};

TEST_F(HubIntegrationTest, RegistersFirstAndAnswersKeepAlive) {
    startConnected();
    // The two fields removed here are not part of the expected message; the comparison is of whole
    // objects, so any other extra key fails it.
    QJsonObject first = invocations().first().toObject();
    first.remove("connectionId");
    first.remove("receivedAt");
    EXPECT_EQ(first, QJsonObject({{"I", "0"},
                                  {"H", "kioskHub"},
                                  {"M", "registerRestaurant"},
                                  {"A", QJsonArray{"098005"}},
                                  {"S", QJsonObject()}}));
    hubControl("POST", "/hub/call", QJsonObject{{"method", "keepAlive"}, {"data", QJsonValue()}});
    ASSERT_TRUE(waitFor([&] { return !invocationsOf("alive").isEmpty(); }));
    const QJsonObject alive = invocationsOf("alive").first().toObject();
    // Ids count up per connection: the registration took "0", so the first answer is "1".
    EXPECT_EQ(alive.value("I"), "1");
    // The argument is a string that itself holds JSON, hence the second parse.
    const QJsonObject argument =
        QJsonDocument::fromJson(alive.value("A").toArray().at(0).toString().toUtf8()).object();
    EXPECT_EQ(argument.value("issuer"), "098005");
    EXPECT_TRUE(argument.value("timeStamp").toString().endsWith(":00Z"));
}

TEST_F(HubIntegrationTest, ProductChangeReachesTheModelAndABadFrameIsOnlyReported) {
    auto& manager = startConnected();
    int errors = 0;
    manager.connection().addEventListener(SignalREvent::ERROR, [&](platform::Event&) { ++errors; });
    hubControl("POST", "/hub/garbage");
    // The bad frame must have been reported before the good one is sent; only then does the update
    // show that the connection survived it.
    ASSERT_TRUE(waitFor([&] { return errors == 1; }));
    QStringList updated;
    ProductModel::instance().addEventListener(AppEvent::UPDATE_COMPLETE, [&](platform::Event& e) {
        updated << static_cast<AppEvent&>(e).updatedId();
    });
    hubControl("POST", "/hub/call",
               QJsonObject{{"method", "productChanged"}, {"data", QJsonArray{product("p1", 4.9)}}});
    ASSERT_TRUE(waitFor([&] { return !updated.isEmpty(); }));
    EXPECT_EQ(updated, QStringList({"p1"}));
    EXPECT_DOUBLE_EQ(ProductModel::instance().getById("p1")->price, 4.9);
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTED);
}

TEST_F(HubIntegrationTest, ReconnectsWithTokenAndGroupsTokenAfterADroppedSilentSocket) {
    auto& manager = startConnected();
    const QJsonObject before = connectionRecord();
    // Without keep-alives the client hears nothing, and the two-second time-out from the set-up
    // applies.
    hubControl("PUT", "/hub/keepalives", QJsonObject{{"on", false}});
    hubControl("POST", "/hub/drop");
    ASSERT_TRUE(waitForState(manager, ConnectionState::RECONNECTING));
    // Switched on again before waiting, or the reconnected socket would fall silent too.
    hubControl("PUT", "/hub/keepalives", QJsonObject{{"on", true}});
    ASSERT_TRUE(waitForState(manager, ConnectionState::CONNECTED));
    const QJsonObject record = connectionRecord();
    EXPECT_EQ(record.value("connectionId"), before.value("connectionId")) << "the same connection";
    const QJsonObject attempt = record.value("attempts").toArray().last().toObject();
    EXPECT_EQ(attempt.value("path"), "/signalr/reconnect");
    QUrlQuery query(attempt.value("query").toString());
    EXPECT_EQ(query.queryItemValue("transport"), "webSockets");
    // Fully decoded, because the default decoding may leave some characters percent-encoded and
    // the token would not match.
    EXPECT_EQ(query.queryItemValue("groupsToken", QUrl::FullyDecoded),
              record.value("groupsToken").toString());
    EXPECT_FALSE(query.queryItemValue("connectionToken").isEmpty());
    // Invocations go on with the next ids after the reconnect.
    hubControl("POST", "/hub/call", QJsonObject{{"method", "keepAlive"}, {"data", QJsonValue()}});
    ASSERT_TRUE(waitFor([&] { return !invocationsOf("alive").isEmpty(); }));
    EXPECT_EQ(invocationsOf("alive").first().toObject().value("I"), "1");
    EXPECT_EQ(invocationsOf("registerRestaurant").size(), 1) << "no second registration";
}

TEST_F(HubIntegrationTest, RefusedReconnectsEndDisconnectedAfterTheWindow) {
    context.setSetting("hubReconnectWindowMs", "3000");
    auto& manager = startConnected();
    hubControl("PUT", "/hub/keepalives", QJsonObject{{"on", false}});
    // Refusal is set before the drop, so that not even the first attempt can get through.
    hubControl("PUT", "/hub/reconnects", QJsonObject{{"refuse", true}});
    hubControl("POST", "/hub/drop");
    ASSERT_TRUE(waitForState(manager, ConnectionState::RECONNECTING));
    const double lostAt = context.scheduler().now();
    ASSERT_TRUE(waitForState(manager, ConnectionState::DISCONNECTED));
    // The loss is noticed by polling, a little after it happened: seen 40 ms late, a window of
    // 3000 ms measures as 2960. The 100 ms of slack covers this.
    EXPECT_GE(context.scheduler().now() - lostAt, 2900);
    int refused = 0;
    for (const auto& a : connectionRecord().value("attempts").toArray())
        if (a.toObject().value("refused").toBool()) ++refused;
    EXPECT_GE(refused, 2) << "attempt, pause, attempt ...";
}

TEST_F(HubIntegrationTest, DisconnectCommandEndsTheConnection) {
    auto& manager = startConnected();
    hubControl("POST", "/hub/disconnect");
    ASSERT_TRUE(waitForState(manager, ConnectionState::DISCONNECTED));
    // The condition never holds, so the wait lasts its full three seconds before the state is read
    // again.
    context.scheduler().waitFor([] { return false; }, 3000ms);
    EXPECT_EQ(manager.state(), ConnectionState::DISCONNECTED) << "nothing reconnects";
}

// The stand-in's hub is out of reach for longer than the reconnect window: the
// connection ends, and after its pause the kiosk negotiates a fresh one by
// itself and registers the seat again.
TEST_F(HubIntegrationTest, AfterTheHubWasStoppedBeyondTheWindowAFreshConnectionRegisters) {
    context.setSetting("hubReconnectWindowMs", "3000");
    auto& manager = startConnected();
    const QString first = connectionRecord().value("connectionId").toString();
    EXPECT_EQ(hubControl("POST", "/hub/stop").object().value("closed").toInt(), 1);
    ASSERT_TRUE(waitForState(manager, ConnectionState::RECONNECTING));
    ASSERT_TRUE(waitForState(manager, ConnectionState::DISCONNECTED));
    int refused = 0;
    for (const auto& a : connectionRecord(first).value("attempts").toArray())
        if (a.toObject().value("refused").toBool()) ++refused;
    EXPECT_GE(refused, 1) << "reconnects are refused while stopped";
    testsupport::Https https;
    const QString negotiation =
        backend.serverBase() + "/signalr/negotiate?clientProtocol=1.3&connectionData=%5B%5D";
    EXPECT_EQ(https.get(negotiation).status, 503);

    // Cleared before the hub starts again: the old registration would satisfy the wait below, and
    // clearing later could delete the new one.
    hubControl("DELETE", "/hub/invocations");
    hubControl("POST", "/hub/start");
    // The first pause after the end is about 10 s.
    ASSERT_TRUE(waitFor([&] { return manager.state() == ConnectionState::CONNECTED; }, 40000ms));
    ASSERT_TRUE(waitFor([&] { return !invocationsOf("registerRestaurant").isEmpty(); }));
    // The new id comes from the registration itself, since both connections are now listed.
    const QJsonObject registration = invocationsOf("registerRestaurant").first().toObject();
    const QString fresh = registration.value("connectionId").toString();
    EXPECT_NE(fresh, first) << "a fresh connection, not a reconnect";
    EXPECT_TRUE(connectionRecord(fresh).value("open").toBool());
    EXPECT_FALSE(connectionRecord(first).value("open").toBool());
    EXPECT_EQ(registration.value("A").toArray(), QJsonArray{"098005"});
}

// The stand-in plays a guest who scans this seat's code: the login reaches the
// kiosk of that seat only, with a token that the customer request gets through.
TEST_F(HubIntegrationTest, AScannedCodeLogsTheGuestInWithATokenTheServerAccepts) {
    auto& manager = startConnected();
    int logins = 0;
    platform::Scope scope;
    // The scope is declared after the counter and so is destroyed before it.
    manager.addEventListener(scope, AppEvent::SSO_LOGIN, [&](platform::Event&) { ++logins; });

    ApiUser::instance().getQRCode();
    ASSERT_TRUE(waitFor([] { return ApiUser::instance().status() == DorvLoaderStatus::IDLE; }));
    const QString code = ApiUser::instance().object().value("qrCode").toString();
    // The replacement below depends on this text; without it the code would stay unchanged and
    // still name this seat.
    ASSERT_TRUE(code.contains("issuer=098005")) << code.toStdString();

    // Another seat's code reaches nobody here.
    QJsonObject answer =
        hubControl("POST", "/hub/sso-login",
                   {{"qrCode", QString(code).replace("issuer=098005", "issuer=098006")}})
            .object();
    EXPECT_EQ(answer.value("sent").toInt(), 0);
    answer = hubControl("POST", "/hub/sso-login", {{"qrCode", code}, {"customerId", "K-100981"}})
                 .object();
    EXPECT_EQ(answer.value("sent").toInt(), 1);
    EXPECT_EQ(answer.value("firstName").toString(), "Luc");
    ASSERT_TRUE(waitFor([&] { return logins == 1; }));
    ASSERT_TRUE(ConfigManager::instance().customer);

    ApiUser::instance().getCustomer();
    ASSERT_TRUE(waitFor([] { return ApiUser::instance().status() == DorvLoaderStatus::IDLE; }));
    // IDLE only says that the request has ended; the response code tells how.
    EXPECT_EQ(ApiUser::instance().httpResponseCode(), 200u);
    EXPECT_EQ(ApiUser::instance().object().value("lastName").toString(), "Favre");

    // An unknown customer gives 404 and a code without an issuer 400. Neither may raise a login,
    // so the count stays at 1.
    int status = 0;
    backend.control("POST", "/hub/sso-login", QJsonDocument(QJsonObject{{"customerId", "K-0"}}),
                    &status);
    EXPECT_EQ(status, 404);
    backend.control("POST", "/hub/sso-login",
                    QJsonDocument(QJsonObject{{"qrCode", "https://my.korvels.ch/dorv/login"}}),
                    &status);
    EXPECT_EQ(status, 400);
    EXPECT_EQ(logins, 1);
}

}  // namespace
