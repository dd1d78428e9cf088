/*
 * Drives a whole connection against fake HTTP calls, fake sockets and a clock that only the tests
 * move. The usual path is init, start, an answered negotiation and an opened socket; from there
 * frames, silence, socket failures or stop lead to reconnecting or to the disconnected state. Each
 * step needs the one before it, since the socket is only created once the negotiation has been
 * answered. Expected events are compared in order through the recorded notices, and log lines
 * through logLines. Many waits are sized for the default keep-alive time-out of 20 s and its check
 * every 2.2 s.
 */
#include "support/HubFixture.h"

#include "hub/signalr/HeartbeatMonitor.h"
#include "hub/signalr/NegotiationResponse.h"
#include "hub/signalr/tasks/TaskCommands.h"
#include "hub/signalr/transports/TransportHelpers.h"
#include "hub/signalr/transports/WebSocketTransport.h"
#include "hub/signalr/utils/Resources.h"
#include "support/AsyncFixture.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using namespace hub;
using namespace std::chrono_literals;

namespace {

class ConnectionTest : public HubTest {
protected:
    ConnectionTest() {
        // Recording has to begin before init, because init itself already raises the first state
        // notice.
        record(connection);
        connection.logOutput([this](const QString& line) { logLines << line; });
    }
    // The last argument switches the log lines on; without it logLines would stay empty.
    void init(const QString& url = "https://host/signalr") { connection.init(url, {}, true); }
    // Init, start, negotiate and open the socket.
    void connect(double keepAlive = 20) {
        init();
        startTask = connection.start();
        answerNegotiation(negotiation(keepAlive));
        socket().serveOpen();
    }
    bool logged(const QString& needle) const {
        for (const auto& l : logLines)
            if (l.contains(needle)) return true;
        return false;
    }
    NamedConnection connection;
    TaskPtr startTask;
    QStringList logLines;
};

TEST_F(ConnectionTest, InitAppendsSlashRefusesQueryAndAnnouncesDisconnected) {
    EXPECT_EQ(raisedText([&] { connection.init("https://host/signalr?x=1"); }),
              Resources::error_UrlCantContainQueryStringDirectly);
    // An empty address is refused with the argument's name as the whole message.
    EXPECT_EQ(raisedText([&] { connection.init(""); }), "url");
    init();
    EXPECT_EQ(connection.url().toString(), "https://host/signalr/");
    EXPECT_EQ(connection.state(), ConnectionState::DISCONNECTED);
    EXPECT_EQ(notices, QStringList({"state:Disconnected"}));
    EXPECT_EQ(connection.protocol().toString(), "1.3");
    // There is no window until a negotiation has been answered.
    EXPECT_EQ(connection.reconnectWindow(), 0ms);
}

TEST(ValueTablesTest, StatesVersionsAndKeepAliveTimes) {
    EXPECT_EQ(ConnectionState::CONNECTED->ordinal(), 0);
    EXPECT_EQ(ConnectionState::CONNECTING->ordinal(), 1);
    EXPECT_EQ(ConnectionState::DISCONNECTED->ordinal(), 2);
    EXPECT_EQ(ConnectionState::RECONNECTING->ordinal(), 3);
    QStringList texts;
    for (auto* s : ConnectionState::values()) texts << s->toString();
    EXPECT_EQ(texts, QStringList({"Connected", "Connecting", "Disconnected", "Reconnecting"}));
    // The lookup by text ignores the leading blank and the upper case of the stored name.
    EXPECT_EQ(AbstractEnumerable::stringRetrieveValue(" reconnecting", ConnectionState::values()),
              ConnectionState::RECONNECTING);
    EXPECT_EQ(AbstractEnumerable::retrieveValue(1, ConnectionState::values()),
              ConnectionState::CONNECTING);
    EXPECT_EQ(Version(1, 3).toString(), "1.3");
    EXPECT_EQ(Version(2, 0, 1, 38).toString(), "2.0.1.38");
    KeepAliveData data(20s);
    EXPECT_EQ(data.timeout, 20000ms);
    // The warning falls at two thirds of the time-out, 20000 * 2 / 3 = 13333.3 ms, and the check
    // interval is a ninth of it, 20000 / 9 = 2222.2 ms. A warning or a loss is thus noticed up to
    // one interval late, and the waits in the heartbeat tests add 2300 ms to cover that.
    EXPECT_NEAR(data.timeoutWarning.count(), 13333.3, 0.1);
    EXPECT_NEAR(data.checkInterval.count(), 2222.2, 0.1);
}

TEST(NegotiationResponseTest, KeysBecomeFieldsAndNumbersAreRead) {
    // Keys lose their leading capital on the way in. Numbers may come as text, so "20" is read as
    // 20, while null and an empty text both give 0.
    auto r = NegotiationResponse::fromText(
        R"({"ConnectionToken":"007","KeepAliveTimeout":"20","DisconnectTimeout":null,)"
        R"("TryWebSockets":true,"TransportConnectTimeout":"","Extra":"x"})");
    // Read as a number it would shrink to 7 and no longer match the server's token.
    EXPECT_EQ(r.connectionToken, "007") << "a token keeps its text";
    EXPECT_EQ(r.keepAliveTimeout, 20s);
    EXPECT_EQ(r.disconnectTimeout, 0s);
    EXPECT_TRUE(r.tryWebSockets);
    EXPECT_EQ(r.transportConnectTimeout, 0s);
    EXPECT_EQ(r.fields.value("extra").toString(), "x");
    EXPECT_EQ(r.fields.value("keepAliveTimeout").toDouble(), 20);
    EXPECT_THROW(NegotiationResponse::fromText("not json"), Error);
    // Valid JSON is not enough: the answer has to be an object.
    EXPECT_THROW(NegotiationResponse::fromText("[1]"), Error);
}

TEST_F(ConnectionTest, NegotiationAndConnectAddresses) {
    init();
    startTask = connection.start();
    EXPECT_EQ(connection.state(), ConnectionState::CONNECTING);
    ASSERT_EQ(http->count(), 1u);
    EXPECT_EQ(http->last().request.method, "GET");
    EXPECT_EQ(http->last().request.url,
              "https://host/signalr/negotiate?clientProtocol=1.3&connectionData=%5B%7B%22name%22%"
              "3A%22kiosk%22%7D%5D");
    EXPECT_EQ(http->last().request.idleTimeout, 10000ms);
    answerNegotiation();
    ASSERT_EQ(sockets->sockets.size(), 1u);
    QString address = socket().address().toString(QUrl::FullyEncoded);
    // The plus sign in the token has to travel as %2B, since a bare plus in a query can be read as
    // a blank.
    EXPECT_TRUE(address.startsWith(
        "wss://host/signalr/connect?transport=webSockets&connectionToken=tok%2B1&connectionData=%"
        "5B%7B%22name%22%3A%22kiosk%22%7D%5D&tid=0."))
        << address.toStdString();
    // The server has not sent a groups token yet, so the parameter is left out rather than sent
    // empty.
    EXPECT_FALSE(address.contains("groupsToken"));
    EXPECT_EQ(socket().origin(), "*");
    EXPECT_EQ(socket().timeout(), 5000ms);
    EXPECT_EQ(socket().connects, 1);
    EXPECT_EQ(connection.connectionId(), "cid-1");
    EXPECT_EQ(connection.reconnectWindow(), 300000ms) << "the disconnect time-out plays no part";
    EXPECT_EQ(connection.disconnectTimeout(), 30000ms);
    EXPECT_EQ(connection.transportConnectTimeout(), 5000ms);
}

TEST_F(ConnectionTest, SchemeDecidesWsOrWss) {
    struct Case {
        const char* endpoint;
        const char* prefix;
    };
    // The scheme is matched whatever its case, and a port in the endpoint must survive the change
    // to ws.
    for (const Case& c : {Case{"http://host:8080/signalr", "ws://host:8080/signalr/connect?"},
                          Case{"HTTPS://host/signalr", "wss://host/signalr/connect?"}}) {
        NamedConnection other;
        other.init(c.endpoint);
        other.start();
        answerNegotiation();
        EXPECT_TRUE(socket().address().toString().startsWith(c.prefix))
            << socket().address().toString().toStdString();
    }
}

TEST_F(ConnectionTest, AHugeKeepAliveTimeOutIsBoundedForTheSocket) {
    init();
    connection.start();
    answerNegotiation(negotiation(1e12));
    ASSERT_EQ(sockets->sockets.size(), 1u);
    // 1e12 s is 1e15 ms, far beyond a signed 32-bit integer, so the time-out stops at the largest
    // value that type can hold.
    EXPECT_EQ(socket().timeout(), 2147483647ms);
}

TEST_F(ConnectionTest, SecondStartGivesTheFirstTask) {
    init();
    auto first = connection.start();
    // Asked while the negotiation is still open, and again below once connected: both give the
    // same task, and only one request goes out.
    EXPECT_EQ(connection.start(), first);
    answerNegotiation();
    socket().serveOpen();
    EXPECT_EQ(connection.start(), first);
    EXPECT_EQ(http->count(), 1u);
}

TEST_F(ConnectionTest, StateBecomesConnectedWhenTheAttemptEndsEitherWay) {
    init();
    startTask = connection.start();
    bool continued = false;
    // Reads the state from inside the continuation, which proves that CONNECTED is set before the
    // start task settles and not after it.
    startTask->await([&] { continued = connection.state() == ConnectionState::CONNECTED; });
    answerNegotiation();
    EXPECT_EQ(connection.state(), ConnectionState::CONNECTING);
    // Even a refused socket ends the attempt as CONNECTED with the monitor running. Reaching that
    // state therefore doesn't prove that a socket is open.
    socket().serveFail("refused");
    EXPECT_TRUE(continued) << "the start task's continuations run in the failure notice";
    EXPECT_TRUE(connection.monitor()->running());
    // Only the first four notices are compared; what the failure brings after them is left open
    // here.
    EXPECT_EQ(notices.mid(0, 4), QStringList({"state:Disconnected", "state:Connecting",
                                              "state:Connected", "signalR_connected"}));
}

TEST_F(ConnectionTest, UnusableNegotiationsEndDisconnected) {
    struct Case {
        const char* name;
        std::function<void(platform::net::FakeHttpCall&)> answer;
    };
    std::vector<Case> cases{
        {"no keep-alive", [](auto& c) { c.respond(200, negotiation(0)); }},
        {"null keep-alive",
         [](auto& c) { c.respond(200, R"({"ConnectionToken":"t","KeepAliveTimeout":null})"); }},
        {"not json", [](auto& c) { c.respond(200, "<html>"); }},
        {"error status", [](auto& c) { c.respond(503, "busy"); }},
        {"transfer failure", [](auto& c) { c.fail("refused"); }},
    };
    for (auto& c : cases) {
        NamedConnection other;
        other.init("https://host/signalr");
        auto task = other.start();
        // Each start adds a request of its own, so the newest call belongs to this case's
        // connection.
        c.answer(http->last());
        advance(0ms);
        EXPECT_EQ(other.state(), ConnectionState::DISCONNECTED) << c.name;
        // The start task completes although the connection failed. Callers have to look at the
        // state to tell the two apart.
        EXPECT_TRUE(task->isCompleted()) << c.name;
    }
    // Ten seconds without data also ends it.
    NamedConnection silent;
    silent.init("https://host/signalr");
    silent.start();
    // The negotiation's idle time-out is 10000 ms: at 9999 it still waits, at 10001 it has given
    // up.
    advance(9999ms);
    EXPECT_EQ(silent.state(), ConnectionState::CONNECTING);
    advance(2ms);
    EXPECT_EQ(silent.state(), ConnectionState::DISCONNECTED);
}

TEST_F(ConnectionTest, SlowWarningOncePerGapAndLossAtTheTimeOut) {
    connect();
    double t0 = scheduler().now();
    // Below the warning mark of 13333 ms, so no check may have warned yet.
    advance(13000ms);
    EXPECT_EQ(count("signalR_onConnectionSlow"), 0);
    advance(2600ms);  // the first tick past two thirds of 20 s
    EXPECT_EQ(count("signalR_onConnectionSlow"), 1);
    // Now 17900 ms into the gap, with another check passed, and the warning must not repeat.
    advance(2300ms);
    EXPECT_EQ(count("signalR_onConnectionSlow"), 1) << "one warning per gap";
    // A new gap starts here, at 17900 ms after t0. The next check finds fresh data and the warned
    // flag is false again.
    socket().serveText("{}");
    advance(2300ms);
    EXPECT_FALSE(connection.monitor()->hasBeenWarned()) << "a frame in time rearms";
    // With the 2300 ms above, this gap is now 17933 ms long: past the warning mark but short of
    // the 20000 ms that mean loss.
    advance(13333ms + 2300ms);
    EXPECT_EQ(count("signalR_onConnectionSlow"), 2);
    // Nothing more came: the connection is lost one time-out after the last frame.
    double lastFrame = t0 + 13000 + 2600 + 2300;
    EXPECT_EQ(connection.state(), ConnectionState::CONNECTED);
    // Runs to 2300 ms past the time-out, because the loss is only noticed at a check and those are
    // 2222 ms apart.
    advance(platform::Millis(lastFrame + 20000 + 2300 - scheduler().now()));
    EXPECT_EQ(connection.state(), ConnectionState::RECONNECTING);
    EXPECT_EQ(count("signalR_onReconnecting"), 1);
    EXPECT_TRUE(
        logged("Keep alive timed out.  Notifying transport that connection has been lost."));
}

TEST_F(ConnectionTest, LossClosesWithoutWaitingAndReconnectsWithTheGroupsToken) {
    connect();
    // Kept by hand, since socket() will mean the reconnect's socket once the loss is noticed.
    auto first = sockets->last();
    first->serveText(R"({"C":"c1","G":"grp/1","M":[]})");
    EXPECT_EQ(connection.groupsToken(), "grp/1");
    // The 20000 ms time-out plus a little more than one check interval.
    advance(22300ms);
    ASSERT_EQ(connection.state(), ConnectionState::RECONNECTING);
    // A single close with false. A stop by the user closes with true and then waits for the reply;
    // a lost socket may never send one.
    EXPECT_EQ(first->closes, std::vector<bool>({false}));
    ASSERT_EQ(sockets->sockets.size(), 2u) << "the first reconnect attempt starts at once";
    QString address = socket().address().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(
        address.startsWith("wss://host/signalr/reconnect?transport=webSockets&"
                           "connectionToken=tok%2B1&connectionData="));
    // The token from the frame above goes along, with its slash encoded as %2F.
    EXPECT_TRUE(address.contains("&groupsToken=grp%2F1&tid=")) << address.toStdString();
    socket().serveOpen();
    EXPECT_EQ(connection.state(), ConnectionState::CONNECTED);
    EXPECT_EQ(notices.mid(notices.size() - 3),
              QStringList({"state:Connected", "signalR_connected", "signalR_onReconnected"}));
    EXPECT_EQ(count("signalR_onReconnected"), 1);
    EXPECT_TRUE(connection.monitor()->running());
    // The window timer went with the success.
    advance(300000ms);
    socket().serveText("{}");
    EXPECT_NE(connection.state(), ConnectionState::DISCONNECTED);
}

TEST_F(ConnectionTest, ReconnectLoopPausesAndEndsAfterTheWindow) {
    connect();
    double lostAt = -1;
    connection.addEventListener(SignalREvent::RECONNECTING,
                                [&](platform::Event&) { lostAt = scheduler().now(); });
    advance(22300ms);
    ASSERT_EQ(connection.state(), ConnectionState::RECONNECTING);
    EXPECT_GE(lostAt, 20000);
    // Each failure is followed by a pause of a quarter of the keep-alive time-out.
    std::vector<double> attempts{scheduler().now()};
    std::size_t seen = sockets->sockets.size();
    // The time limit only matters if the window never ends: the loop then stops and the state
    // check fails instead of hanging.
    while (connection.state() == ConnectionState::RECONNECTING &&
           scheduler().now() < lostAt + 400000) {
        if (sockets->sockets.size() > seen) {
            seen = sockets->sockets.size();
            attempts.push_back(scheduler().now());
        }
        // Also hits a socket that has already failed while the loop waits out the pause. These
        // repeats must not start extra attempts.
        socket().serveFail("refused");
        // New sockets are noticed in steps of 100 ms, hence the tolerance of 100 in the checks
        // below.
        advance(100ms);
    }
    EXPECT_EQ(connection.state(), ConnectionState::DISCONNECTED);
    EXPECT_NEAR(scheduler().now() - lostAt, 300000, 100);
    ASSERT_GT(attempts.size(), 3u);
    // The state was RECONNECTING when the loss was noticed, a tick after 20 s.
    EXPECT_NEAR(attempts[2] - attempts[1], 5000, 100);
    EXPECT_EQ(count("signalR_onDisconnected"), 1);
    EXPECT_EQ(connection.connectionToken(), "");
}

TEST_F(ConnectionTest, FramesAndBatches) {
    connect();
    double before = connection.lastMessageAt();
    advance(1000ms);
    // Even an object without any content counts as a sign of life and moves lastMessageAt.
    socket().serveText("{}");
    EXPECT_EQ(connection.lastMessageAt(), before + 1000);
    notices.clear();
    socket().serveText("");
    EXPECT_TRUE(logged("no response"));
    socket().serveText(R"({"I":"0","R":5})");
    // C becomes the message id and each entry of M is announced on its own, in order. The frame
    // before it has no M and is passed on whole.
    socket().serveText(R"({"C":"d-7","M":[{"n":1},{"n":2},{"n":3}]})");
    EXPECT_EQ(notices, QStringList({R"(received:{"I":"0","R":5})", R"(received:{"n":1})",
                                    R"(received:{"n":2})", R"(received:{"n":3})"}));
    EXPECT_EQ(connection.messageId(), "d-7");
    socket().serveDebug("WebSocket closed abnormally: reset");
    EXPECT_TRUE(logContains("WebSocket closed abnormally: reset"));
    EXPECT_FALSE(logContains("*** WebSocket")) << "no app prefix";
    socket().serveBytes("\x01");
    // Text that can't be parsed ends in an error notice, and the connection goes on reading.
    socket().serveText("not json");
    EXPECT_EQ(notices.last(), SignalREvent::ERROR);
    socket().serveText(R"({"C":"d-8","M":[{"n":4}]})");
    EXPECT_EQ(notices.last(), R"(received:{"n":4})") << "a bad frame does not stop the next";
}

TEST_F(ConnectionTest, DisconnectCommandDropsTheBatchAndEndsTheConnection) {
    connect();
    notices.clear();
    // D wins over M in the same frame: the entry is never announced, and the id "x" is gone again
    // after the disconnect.
    socket().serveText(R"({"C":"x","D":1,"M":[{"n":1}]})");
    EXPECT_EQ(connection.state(), ConnectionState::DISCONNECTED);
    EXPECT_EQ(notices,
              QStringList({"state:Disconnected", "signalR_onDisconnected", "signalR_onClosed"}));
    EXPECT_TRUE(sockets->last()->closes.empty()) << "disconnect itself closes nothing";
    EXPECT_EQ(connection.connectionId(), "");
    EXPECT_EQ(connection.connectionToken(), "");
    EXPECT_EQ(connection.groupsToken(), "");
    EXPECT_EQ(connection.messageId(), "");
    connection.disconnect();
    EXPECT_EQ(count("signalR_onClosed"), 1) << "a second disconnect does nothing";
    // Longer than the keep-alive time-out and several reconnect pauses, so a timer left running
    // would have opened a second socket.
    advance(100000ms);
    EXPECT_EQ(sockets->sockets.size(), 1u) << "nothing reconnects after the command";
}

TEST_F(ConnectionTest, FramesOfTheDisconnectsTurnAreDropped) {
    connect();
    notices.clear();
    socket().serveText(R"({"C":"x","D":1})");
    // No time passes between these frames, so they arrive in the same turn as the command. Neither
    // may reach a listener once the connection has ended.
    socket().serveText(R"({"C":"y","M":[{"n":2}]})");
    socket().serveText(R"({"I":"0","R":5})");
    advance(0ms);
    EXPECT_EQ(notices,
              QStringList({"state:Disconnected", "signalR_onDisconnected", "signalR_onClosed"}));
}

TEST_F(ConnectionTest, SendDependsOnTheState) {
    init();
    EXPECT_EQ(raisedText([&] {
                  connection.send(QJsonObject{{"a", 1}});
              }),
              "You can't send data on a connection that is disconnected.");
    connection.start();
    // While connecting, the value is dropped and not queued: the list of sent texts below starts
    // with the 2. The returned task is neither running nor completed, so waiting for it leads
    // nowhere.
    auto dropped = connection.send(QJsonObject{{"a", 1}});
    EXPECT_FALSE(dropped->isRunning());
    EXPECT_FALSE(dropped->isCompleted());
    answerNegotiation();
    socket().serveOpen();
    connection.send(QJsonObject{{"a", 2}});
    // A bare string goes out with its quotes and escapes, as a JSON value and not as raw text.
    connection.send(QJsonValue("say \"hi\""));
    connection.send(QJsonArray{1, "b"});
    EXPECT_EQ(socket().sent, QStringList({R"({"a":2})", R"("say \"hi\"")", R"([1,"b"])"}))
        << "every value goes as JSON text";
    // This call takes finished JSON text and checks it first. "1,2" fails because it holds two
    // values without an array around them.
    for (const char* notJson : {"not json", "1,2", ""})
        EXPECT_TRUE(raisedText([&] {
                        TaskCommands::sendDataToWebSocket(sockets->last(), notJson);
                    }).startsWith("SyntaxError"))
            << notJson;
    EXPECT_EQ(socket().sent.size(), 3);
}

TEST_F(ConnectionTest, NegotiateConnectAndAbortEncodeThePathAlike) {
    // The blank in the path has to come out as %20 in all three addresses, though they go through
    // HTTP and the socket alike.
    init("https://host/kiosk hub/signalr");
    startTask = connection.start();
    ASSERT_EQ(http->count(), 1u);
    EXPECT_TRUE(http->last().request.url.startsWith(
        "https://host/kiosk%20hub/signalr/negotiate?clientProtocol=1.3&"))
        << http->last().request.url.toStdString();
    answerNegotiation();
    EXPECT_TRUE(socket()
                    .address()
                    .toString(QUrl::FullyEncoded)
                    .startsWith("wss://host/kiosk%20hub/signalr/connect?transport=webSockets&"));
    socket().serveOpen();
    connection.stop();
    ASSERT_EQ(http->count(), 2u);
    EXPECT_TRUE(http->last().request.url.startsWith(
        "https://host/kiosk%20hub/signalr/abort?transport=webSockets&"))
        << http->last().request.url.toStdString();
}

TEST_F(ConnectionTest, StopAbortsOnceClosesAndThenDisconnects) {
    connect();
    connection.stop();
    ASSERT_EQ(http->count(), 2u);
    auto& abort = http->last().request;
    EXPECT_EQ(abort.method, "POST");
    EXPECT_EQ(abort.url,
              "https://host/signalr/abort?transport=webSockets&connectionData=%5B%7B%22name%22%3A%"
              "22kiosk%22%7D%5D&connectionToken=tok%2B1");
    EXPECT_TRUE(abort.userAgent.startsWith("SignalR.Client.Quarn/2.0.1.38 ("));
    // Closed with true: the state stays as it is until the close reply comes in.
    EXPECT_EQ(socket().closes, std::vector<bool>({true}));
    EXPECT_EQ(connection.state(), ConnectionState::CONNECTED) << "waits for the close reply";
    socket().serveClose();
    EXPECT_EQ(connection.state(), ConnectionState::DISCONNECTED);
    // The abort's answer arrives after the connection has ended, and its failure changes nothing.
    http->last().fail("ignored");
    advance(0ms);

    startTask = connection.start();
    answerNegotiation();
    socket().serveOpen();
    connection.stop();
    // The three are the first negotiation, the abort and the second negotiation.
    EXPECT_EQ(http->count(), 3u) << "a second stop in the run sends no second abort";
    connection.stop();
    socket().serveClose();
    // The close reply has ended the connection by now, so this stop only leaves a log line.
    connection.stop();
    EXPECT_TRUE(logged("Connection already disconnected"));
}

TEST_F(ConnectionTest, StalledHeartbeatStopsTheConnection) {
    connect();
    // Lets some time pass normally before the wall clock jumps.
    advance(1000ms);
    // The device slept five minutes: the wall clock jumps, and a frame comes first.
    scheduler().setWallNow(scheduler().wallNow().addMSecs(300000));
    // The frame makes the last message look fresh, so the keep-alive check alone would find
    // nothing wrong. The next check still has to notice the jump of the wall clock.
    socket().serveText("{}");
    advance(2300ms);
    EXPECT_TRUE(
        logged("There has not been an active server connection for an extended period "
               "of time. Stopping connection."));
    // The negotiation was the first request. An abort as the second shows that the connection is
    // stopped and not reconnected.
    EXPECT_EQ(http->count(), 2u) << "the abort request";
    EXPECT_EQ(socket().closes, std::vector<bool>({true}));
    socket().serveClose();
    EXPECT_EQ(connection.state(), ConnectionState::DISCONNECTED);
}

TEST_F(ConnectionTest, LogLinesCarryTheDateAndAreOffByDefault) {
    connect();
    ASSERT_FALSE(logLines.isEmpty());
    EXPECT_TRUE(logLines.first().startsWith("["));
    // The old state is blank because nothing was set before init announced Disconnected.
    EXPECT_TRUE(logLines.first().contains("] SignalR: ChangeState(, Disconnected)"));
    EXPECT_TRUE(logged("SignalR: Negotiating Connection to https://host/signalr/negotiate?"));
    NamedConnection quiet;
    QStringList quietLines;
    quiet.logOutput([&](const QString& l) { quietLines << l; });
    // The log argument is left out, so the sink gets nothing although it was set before init.
    quiet.init("https://host/signalr");
    quiet.start();
    EXPECT_TRUE(quietLines.isEmpty());
}

}  // namespace
