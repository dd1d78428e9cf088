/*
 * Drives the one SignalRManager through test doubles for HTTP and sockets and a scheduler the test
 * moves by hand, then checks its state, the texts it sends and the models it changes. A run starts
 * by asking for the instance, which begins to negotiate; the test answers that and opens the
 * socket, and with the open socket the registration goes out. From there server messages go in
 * through serveText or serveCall, and the answers are read back from the current socket. The
 * outage tests add a loop that refuses connections while the clock moves, and count requests over
 * the whole test.
 */
#include "hub/SignalRManager.h"

#include "support/AsyncFixture.h"
#include "support/HubFixture.h"
#include "support/LogCapture.h"

#include "core/ConfigManager.h"
#include "core/event/AppEvent.h"
#include "data/PullingManager.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Customer.h"

#include <QJsonArray>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace core;
using namespace data;
using namespace hub;
using namespace std::chrono_literals;

namespace {

// Category, sort key and the deleted flag are fixed, so products in these tests differ just in id,
// price and availability.
QJsonObject product(const QString& id, double price, bool available = true) {
    return QJsonObject{{"productId", id}, {"sortKey", 1},       {"plateCategoryid", 0},
                       {"price", price},  {"isDeleted", false}, {"isAvailable", available}};
}

// Branch 98 at seat 5 against https://main.test, hub "hub".
class SignalRManagerTest : public HubTest {
protected:
    // The settings go in before a test first asks for the adapter: its negotiate URL starts with
    // prodServer, and its registration carries branch and seat.
    SignalRManagerTest() {
        ConfigManager::instance().init(QJsonObject{{"debug", false},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", "https://main.test"},
                                                   {"socketHub", "hub"}});
        ProductModel::instance().init({product("p1", 2), product("p2", 3)});
        // Records the updated ids in the order the model announces them, so a test can check the
        // sequence and also that no notice came.
        ProductModel::instance().addEventListener(
            AppEvent::UPDATE_COMPLETE,
            [this](platform::Event& e) { updates << static_cast<AppEvent&>(e).updatedId(); });
    }
    // Makes the adapter and lets its connection open.
    SignalRManager& startConnected() {
        // The first call makes the adapter and starts the negotiation, so it has to come before
        // the answer; the socket can be opened only after that.
        auto& manager = SignalRManager::instance();
        answerNegotiation();
        socket().serveOpen();
        return manager;
    }
    // Reads the text at index i on the current socket, counted from 0. The index must exist, which
    // is why callers assert the size first.
    QJsonObject sent(int i) {
        return QJsonDocument::fromJson(socket().sent.at(i).toUtf8()).object();
    }
    // The first argument of such a call is itself a JSON text inside the JSON message, so it is
    // parsed a second time. If it is not a string, the result is an empty object and the caller's
    // comparison fails.
    QJsonObject sentArgument(int i) {
        return QJsonDocument::fromJson(sent(i).value("A").toArray().at(0).toString().toUtf8())
            .object();
    }
    QStringList updates;
};

TEST_F(SignalRManagerTest, ConnectsAndRegistersTheIssuerCodeFirst) {
    auto& manager = SignalRManager::instance();
    EXPECT_TRUE(logContains("*** SignalR onStateChange: Disconnected"));
    EXPECT_TRUE(logContains("*** SignalR onStateChange: Connecting"));
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTING);
    // Decoded, connectionData reads [{"name":"hub"}], built from the socketHub setting.
    EXPECT_EQ(http->last().request.url,
              "https://main.test/signalr/negotiate?clientProtocol=1.3&connectionData=%5B%7B%22name%"
              "22%3A%22hub%22%7D%5D");
    answerNegotiation();
    socket().serveOpen();
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTED);
    ASSERT_EQ(socket().sent.size(), 1);
    // Branch 98 and seat 5 are each padded to three digits, which gives "098005". "I" numbers the
    // calls from 0; the server's answer quotes it.
    EXPECT_EQ(sent(0), QJsonObject({{"I", "0"},
                                    {"H", "hub"},
                                    {"M", "registerRestaurant"},
                                    {"A", QJsonArray{"098005"}},
                                    {"S", QJsonObject()}}));
    try {
        SignalRManager second;
        FAIL() << "a second adapter was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton... use SignalManager.instance");
    }
    // A reconnect keeps the token: an answered registration is not repeated.
    socket().serveText(R"({"I":"0"})");
    // No traffic for 22300 ms makes the manager give up the silent socket and make another.
    // socket() then means the new one, so the size below counts just what was sent after the
    // reconnect.
    advance(22300ms);
    socket().serveOpen();
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTED);
    EXPECT_EQ(socket().sent.size(), 0);
}

// The first socket is refused although the manager reports CONNECTED, so the registration has no
// way out. After the reconnect it goes out as call "1", not "0": it is made as a new call once a
// socket is open.
TEST_F(SignalRManagerTest, RegistrationThatWentNowhereIsSentOnceASocketOpens) {
    auto& manager = SignalRManager::instance();
    answerNegotiation();
    socket().serveFail("refused");
    ASSERT_EQ(manager.state(), ConnectionState::CONNECTED) << "no socket, but connected";
    EXPECT_TRUE(socket().sent.isEmpty());
    advance(22300ms);
    ASSERT_EQ(manager.state(), ConnectionState::RECONNECTING);
    socket().serveOpen();
    ASSERT_EQ(socket().sent.size(), 1);
    EXPECT_EQ(sent(0).value("M"), "registerRestaurant");
    EXPECT_EQ(sent(0).value("I"), "1");
    EXPECT_EQ(sent(0).value("A"), QJsonArray({"098005"}));
}

// The hub unreachable: every negotiation fails and every socket is refused.
class HubOutageTest : public SignalRManagerTest {
protected:
    // Plays the outage for the span; returns the start times of the negotiations.
    std::vector<double> down(platform::Millis span) {
        // Time moves in steps of 100 ms, so a negotiation is noticed, and its start recorded, up
        // to 100 ms late. Callers that compare pauses have to allow for that.
        std::vector<double> negotiations;
        const double end = scheduler().now() + span.count();
        while (scheduler().now() < end) {
            // Requests to other addresses, such as the polls for master data, are left as they
            // are.
            for (auto* call : http->running())
                if (call->request.url.contains("/negotiate?")) {
                    negotiations.push_back(scheduler().now());
                    call->fail("Host main.test not found");
                }
            // Begins at the first socket not yet handled, so none is failed twice. The size is
            // read again on each pass, which also covers a socket made while another is being
            // refused.
            for (std::size_t i = servedSockets; i < sockets->sockets.size(); ++i)
                sockets->sockets[i]->serveFail("Connection refused");
            servedSockets = sockets->sockets.size();
            advance(100ms);
        }
        return negotiations;
    }
    // Looks through all sockets of the test, not just the current one, so the count goes on across
    // reconnects and fresh connections. Each matching text adds 1.
    std::size_t registrations() const {
        std::size_t n = 0;
        for (const auto& socket : sockets->sockets)
            for (const QString& text : socket->sent) n += text.contains("registerRestaurant");
        return n;
    }
    // Useful as a difference: the outage test notes the count before the hub returns and compares
    // with it afterwards.
    std::size_t masterDataRequests() const {
        std::size_t n = 0;
        for (const auto& call : http->calls()) n += call->request.url.contains("/MasterData");
        return n;
    }
    // Index of the first socket that down() may refuse. A test raises it to spare a socket that is
    // already open.
    std::size_t servedSockets = 0;
};

TEST_F(HubOutageTest, ABootWithoutNetworkStartsAgainWithAGrowingPause) {
    auto& manager = SignalRManager::instance();
    // With pauses of about 10, 20 and 40 s the starts fall near 0, 10, 30 and 70 s, so a span of
    // 120 s holds four.
    const std::vector<double> starts = down(120000ms);
    // At 0, then about 10, 20, 40 s later (a fifth either way).
    ASSERT_EQ(starts.size(), 4u);
    // For the first pause the limits are 0.8 * 10000 - 100 = 7900 ms and 1.2 * 10000 + 100 = 12100
    // ms; the 100 is the step of down().
    const double pauses[] = {10000, 20000, 40000};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(starts[i + 1] - starts[i], 0.8 * pauses[i] - 100);
        EXPECT_LE(starts[i + 1] - starts[i], 1.2 * pauses[i] + 100);
    }
    EXPECT_TRUE(logContains("*** SignalR: starting a fresh connection"));
    EXPECT_FALSE(PullingManager::instance().polling()) << "down for less than the window";

    // The network is there at last: the next start connects and registers.
    ASSERT_TRUE(scheduler().advanceUntil([&] { return !http->running().empty(); }, 120000ms));
    answerNegotiation();
    socket().serveOpen();
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTED);
    EXPECT_EQ(registrations(), 1u);
}

TEST_F(HubOutageTest, AnOutageBeyondTheWindowPollsUntilTheHubIsBackAndCatchesUpOnce) {
    // Set before the adapter is made. A window of 60 s is far shorter than the ten minutes of
    // outage below, so the fallback to polling has to start.
    context.setSetting("hubReconnectWindowMs", "60000");
    auto& manager = startConnected();
    socket().serveText(R"({"I":"0"})");
    ASSERT_EQ(registrations(), 1u);
    for (int i = 0; i < 120; ++i) {  // a connection that holds, kept alive
        advance(1000ms);
        socket().serveText("{}");
    }
    ASSERT_EQ(manager.state(), ConnectionState::CONNECTED);
    // The network goes: no keep-alive any more, and nothing answers.
    servedSockets = sockets->sockets.size();
    down(10min);
    EXPECT_TRUE(logContains("*** SignalR: the connection has ended; a fresh one in"));
    EXPECT_TRUE(PullingManager::instance().polling()) << "down for longer than the window";
    EXPECT_TRUE(logContains("hub down for longer than its reconnect window: polling"));
    // Taken after the outage, so the polls made during it do not count towards the single one
    // expected on return.
    const std::size_t polls = masterDataRequests();

    // The wait must outlast the longest pause: 300000 ms plus a fifth is 360000 ms, below the
    // 400000 allowed here.
    ASSERT_TRUE(scheduler().advanceUntil([&] { return !http->running().empty(); }, 400000ms));
    answerNegotiation();
    socket().serveOpen();
    EXPECT_EQ(manager.state(), ConnectionState::CONNECTED);
    EXPECT_EQ(registrations(), 2u) << "a fresh connection registers again";
    EXPECT_EQ(masterDataRequests(), polls + 1) << "one poll catches up";
    EXPECT_FALSE(PullingManager::instance().polling());
    // 960 steps of one second make 16 minutes. One single jump would starve the connection of
    // traffic and bring on another outage, with polls of its own.
    for (int i = 0; i < 16 * 60; ++i) {  // past a poll's interval, kept alive
        advance(1000ms);
        socket().serveText("{}");
    }
    EXPECT_EQ(masterDataRequests(), polls + 1) << "and the polling has stopped";
}

TEST_F(HubOutageTest, AfterTheServersDisconnectCommandTheLongestPause) {
    auto& manager = startConnected();
    const std::size_t negotiations = http->count();
    // After this message the manager is DISCONNECTED at once and does not try to reconnect. The
    // pause is 300000 ms give or take a fifth: at 239000 ms there must be no new request, by
    // 361000 ms exactly one.
    socket().serveText(R"({"D":1})");
    ASSERT_EQ(manager.state(), ConnectionState::DISCONNECTED);
    EXPECT_TRUE(logContains("by the server's command"));
    advance(0.8 * 300000ms - 1000ms);
    EXPECT_EQ(http->count(), negotiations);
    advance(0.4 * 300000ms + 2000ms);
    EXPECT_EQ(http->count(), negotiations + 1) << "a fresh start after about five minutes";
}

TEST_F(SignalRManagerTest, KeepAliveIsAnsweredWithAUtcTimeStamp) {
    // Local time is already the next year.
    struct LocalZone {
        // Initialised before the constructor body changes TZ, so it holds the old value. Null
        // means the variable was not set, which the destructor tells apart from an empty one.
        QByteArray before = qgetenv("TZ");
        LocalZone() { setenv("TZ", "Pacific/Kiritimati", 1), tzset(); }
        ~LocalZone() {
            // The comma binds last, so tzset() runs after either branch. As this is a destructor,
            // the zone is also restored when an ASSERT leaves the test early.
            before.isNull() ? unsetenv("TZ") : setenv("TZ", before.constData(), 1), tzset();
        }
    } zone;
    startConnected();
    // In the zone set above, 14 hours ahead of UTC, this is 13:59:41 on 1 January 2028. A stamp in
    // local time would show the wrong year, and one rounded up instead of cut to the minute would
    // too.
    scheduler().setWallNow(QDateTime(QDate(2027, 12, 31), QTime(23, 59, 41), QTimeZone::utc()));
    serveCall("keepAlive", QJsonValue());
    ASSERT_EQ(socket().sent.size(), 2);
    EXPECT_EQ(sent(1).value("M"), "alive");
    EXPECT_TRUE(sent(1).value("A").toArray().at(0).isString()) << "the argument is a JSON text";
    EXPECT_EQ(sentArgument(1),
              QJsonObject({{"timeStamp", "2027-12-31T23:59:00Z"}, {"issuer", "098005"}}));
    // Month, day, hour and minute below ten check the leading zeros.
    scheduler().setWallNow(QDateTime(QDate(2027, 3, 5), QTime(9, 7, 41), QTimeZone::utc()));
    EXPECT_EQ(SignalRManager::timeStamp(), "2027-03-05T09:07:00Z");
}

TEST_F(SignalRManagerTest, TheConnectionLogIsOffUntilItsAreaIsSwitchedOnWhileRunning) {
    context.setLogToStderr(true);
    // Picks the lines of the connection's own log area by their "] SignalR: " mark. The "***
    // SignalR" state lines do not match and appear even while the area is off.
    const auto connectionLines = [this] {
        QStringList out;
        for (const QString& line : context.logLines())
            if (line.startsWith(u'[') && line.contains("] SignalR: ")) out << line;
        return out;
    };
    {
        // This capture ends with the block, before the second one begins.
        testsupport::StderrCapture err;
        startConnected();
        serveCall("keepAlive", QJsonValue());
        EXPECT_TRUE(logContains("*** SignalR onStateChange: Connected"));
        EXPECT_EQ(connectionLines(), QStringList{});
        EXPECT_FALSE(err.text().contains("] SignalR: "));
    }
    testsupport::LogRules rules("dorv.hub.connection.debug=true");
    testsupport::StderrCapture err;
    serveCall("keepAlive", QJsonValue());
    const QStringList lines = connectionLines();
    // One keepAlive gives two lines, in this order: the message received and the answer sent.
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("] SignalR: {\"C\":\"c\""));
    EXPECT_TRUE(lines[1].contains("] SignalR: SEND DATA: {"));
    for (const QString& line : lines) EXPECT_TRUE(err.text().contains(line + '\n'));
}

TEST_F(SignalRManagerTest, MenuChangesReachTheModelsAndBadDataIsDroppedAlone) {
    startConnected();
    QVariantList errors;
    SignalRManager::instance().connection().on<SignalRErrorEvent>(
        SignalREvent::ERROR, [&](SignalRErrorEvent& e) { errors << e.message; });
    // p2 comes first in the list, so its notice must come first too: the updates follow the
    // message, not the order in which the model was filled.
    serveCall("productChanged", QJsonArray{product("p2", 9), product("p1", 8)});
    EXPECT_EQ(updates, QStringList({"p2", "p1"}));
    EXPECT_EQ(ProductModel::instance().getById("p1")->price, 8);
    EXPECT_TRUE(logContains("*** SignalR onProductChange"));
    updates.clear();
    // An object where a list is expected raises the one error counted below. The calls after it
    // still take effect, so bad data costs only its own message.
    serveCall("productChanged", QJsonObject{{"not", "a list"}});
    serveCall("availabilityUpdate", QJsonObject{{"productId", "p1"}, {"isActive", true}});
    EXPECT_TRUE(updates.isEmpty()) << "availability unchanged: no notice";
    serveCall("availabilityUpdate", QJsonObject{{"productId", "p1"}, {"isActive", false}});
    EXPECT_EQ(updates, QStringList({"p1"}));
    EXPECT_FALSE(ProductModel::instance().getById("p1")->isAvailable);
    EXPECT_EQ(errors.size(), 1);
    serveCall("categoryChanged", QJsonArray{QJsonObject{{"categoryId", "c9"},
                                                        {"sortKey", 1},
                                                        {"isDeleted", false},
                                                        {"products", QJsonArray{}}}});
    EXPECT_TRUE(logContains("*** SignalR onCategoryChange"));
    EXPECT_TRUE(CategoryModel::instance().getById("c9"));
}

TEST_F(SignalRManagerTest, MalformedTimeStampsAndUnsubscribedMethodsHaveNoEffect) {
    startConnected();
    int errors = 0;
    SignalRManager::instance().connection().addEventListener(SignalREvent::ERROR,
                                                             [&](platform::Event&) { ++errors; });
    // The last argument replaces the time stamp. Both calls would make p1 unavailable if accepted,
    // so its unchanged state shows that they were dropped.
    serveCall("availabilityUpdate", QJsonObject{{"productId", "p1"}, {"isActive", false}}, "soon");
    serveCall("availabilityUpdate", QJsonObject{{"productId", "p1"}, {"isActive", false}},
              QJsonValue());
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(ProductModel::instance().getById("p1")->isAvailable);
    // A method without a subscriber is ignored: no further error, and the registration stays the
    // only text sent.
    serveCall("resetCounter", QJsonObject{});
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(socket().sent.size(), 1);
}

TEST_F(SignalRManagerTest, SsoLoginSetsTheGuestAndNeverLogsTheToken) {
    auto& manager = startConnected();
    int logins = 0;
    manager.addEventListener(AppEvent::SSO_LOGIN, [&](platform::Event& e) {
        EXPECT_FALSE(e.bubbles());
        ++logins;
    });
    serveCall("ssoLogin", QJsonObject{{"at", "secret-token-1"}});
    ASSERT_TRUE(ConfigManager::instance().customer);
    EXPECT_EQ(ConfigManager::instance().customer->accessToken(), "secret-token-1");
    // A second login replaces the customer's token and is announced again. Both tokens begin
    // alike, so one search of the log covers the two.
    serveCall("ssoLogin", QJsonObject{{"at", "secret-token-2"}});
    EXPECT_EQ(ConfigManager::instance().customer->accessToken(), "secret-token-2");
    EXPECT_EQ(logins, 2);
    EXPECT_FALSE(logContains("secret-token"));
}

TEST_F(SignalRManagerTest, ServiceCallsGoOnlyWhileConnected) {
    auto& manager = startConnected();
    // Without this answer the registration would be sent again on the reopened socket, and the
    // final check for an empty list could not single out the service call.
    socket().serveText(R"({"I":"0"})");  // the registration arrived
    scheduler().setWallNow(QDateTime(QDate(2027, 1, 4), QTime(12, 30, 5), QTimeZone::utc()));
    manager.callService(true);
    ASSERT_EQ(socket().sent.size(), 2);
    EXPECT_EQ(sent(1).value("M"), "serviceCall");
    EXPECT_EQ(
        sentArgument(1),
        QJsonObject(
            {{"timeStamp", "2027-01-04T12:30:00Z"},
             {"issuer", "098005"},
             {"data", QJsonObject{{"restaurantId", 98}, {"dorvNo", 5}, {"callState", true}}}}));
    advance(22300ms);
    ASSERT_EQ(manager.state(), ConnectionState::RECONNECTING);
    // Made while reconnecting, the call is not kept for later: the socket that opens next sends
    // nothing.
    manager.callService(false);
    socket().serveOpen();
    EXPECT_TRUE(socket().sent.isEmpty()) << "dropped while reconnecting";
}

}  // namespace
