/*
 * Drives a HubConnection and its hub proxy against a scripted server and checks the JSON frames
 * that go out and the effects of those that come in. A test invokes through the proxy, reads the
 * last text the socket recorded and serves a reply frame, which ends up in a task, a subscription,
 * the proxy's state or an error event. The connection counts as connected after the start, the
 * answered negotiation and the open frame, in that order. Time-outs are reached by advancing the
 * fixture's time, and hub and proxy are shared by the helpers and the test body.
 */
#include "support/HubFixture.h"

#include "hub/signalr/hubs/HubConnection.h"
#include "hub/signalr/hubs/HubException.h"
#include "hub/signalr/utils/Resources.h"
#include "support/AsyncFixture.h"

#include <QJsonArray>

using namespace hub;
using namespace std::chrono_literals;

namespace {

// A payload that keeps a "name" and refuses values without one.
class Named : public ISignalRObject {
public:
    // A value that is no object turns into an empty one in toObject(), so it is refused like an
    // object without the key.
    void parse(const QJsonValue& value) override {
        if (!value.toObject().contains("name")) throw Error("no name");
        name = value.toObject().value("name").toString();
    }
    QString name;
};

// Text that is not a JSON object yields an empty object, so a malformed frame shows up as a failed
// comparison.
QJsonObject sentObject(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

class HubConnectionTest : public HubTest {
protected:
    // The body runs after the member initialisers, so hub is already initialised and has its proxy
    // when it is recorded.
    HubConnectionTest() { record(hub); }
    // Also used to start again after a disconnect. Stopping after start() leaves the hub still
    // connecting, which some tests do on purpose.
    void connect() {
        hub.start();
        answerNegotiation();
        socket().serveOpen();
    }
    // Loses the connection (no frame for the keep-alive time-out) and reopens it.
    void reconnect() {
        advance(22300ms);
        ASSERT_EQ(hub.state(), ConnectionState::RECONNECTING);
        socket().serveOpen();
        ASSERT_EQ(hub.state(), ConnectionState::CONNECTED);
    }
    // Needs at least one frame sent on the current socket, because last() may not be called on an
    // empty list.
    QJsonObject lastSent() { return sentObject(socket().sent.last()); }
    void serve(const QJsonObject& frame) {
        socket().serveText(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    }
    // A batch of client-method calls.
    void serveCalls(const QJsonArray& calls) { serve(QJsonObject{{"C", "c"}, {"M", calls}}); }

    HubConnection hub;
    // The comma expression makes init() run before createHubProxy(). It depends on hub being
    // declared above, since members are initialised in declaration order.
    HubProxy& proxy = (hub.init("https://host/signalr"), hub.createHubProxy("KioskHub"));
};

TEST_F(HubConnectionTest, ProxiesAreMadeOnceAndOnlyBeforeTheStart) {
    // Comparing addresses proves that the second request returns the existing proxy and not an
    // equal copy.
    EXPECT_EQ(&hub.createHubProxy("KioskHub"), &proxy);
    EXPECT_EQ(hub.onSending(), R"([{"name":"KioskHub"}])");
    hub.start();
    // The refusal already applies while the negotiation is unanswered, because start() alone
    // closes the list of proxies.
    EXPECT_EQ(raisedText([&] { hub.createHubProxy("Other"); }),
              Resources::error_ProxiesCannotBeAddedConnectionStarted);
    // The percent-encoded form of the JSON that onSending() returned above: %5B%7B is [{ and %22
    // is a quote.
    EXPECT_TRUE(http->last().request.url.endsWith(
        "&connectionData=%5B%7B%22name%22%3A%22KioskHub%22%7D%5D"));
}

TEST_F(HubConnectionTest, InvocationRecordAndIdsAcrossReconnectsAndRestarts) {
    connect();
    proxy.invoke("registerRestaurant", {"004012"});
    // The id travels as a string, and S is present as an empty object even though no state was
    // set.
    EXPECT_EQ(lastSent(), QJsonObject({{"I", "0"},
                                       {"H", "KioskHub"},
                                       {"M", "registerRestaurant"},
                                       {"A", QJsonArray{"004012"}},
                                       {"S", QJsonObject()}}));
    proxy.invoke("alive", {"x"});
    EXPECT_EQ(lastSent().value("I"), "1");
    reconnect();
    proxy.invoke("alive", {"y"});
    EXPECT_EQ(lastSent().value("I"), "2");
    // A frame with D set to 1 makes the client disconnect at once, without trying to reconnect.
    serve({{"D", 1}});
    ASSERT_EQ(hub.state(), ConnectionState::DISCONNECTED);
    connect();
    proxy.invoke("alive", {"z"});
    EXPECT_EQ(lastSent().value("I"), "3") << "a new start does not reset the counter";
}

TEST_F(HubConnectionTest, InvocationWhileNotConnectedSendsNothingAndUsesNoId) {
    hub.start();
    // The negotiation is still open here, so the call is neither sent nor queued for later, and
    // its task stays unstarted.
    auto task = proxy.invoke("serviceCall", {"a"});
    EXPECT_FALSE(task->isRunning());
    EXPECT_FALSE(task->isCompleted());
    EXPECT_EQ(hub.pendingCallbacks(), 0u);
    answerNegotiation();
    socket().serveOpen();
    advance(22300ms);
    ASSERT_EQ(hub.state(), ConnectionState::RECONNECTING);
    proxy.invoke("serviceCall", {"b"});
    socket().serveOpen();
    proxy.invoke("serviceCall", {"c"});
    // Of the three calls only "c" went out. It carries id 0, so the calls made while connecting
    // and reconnecting used up no number.
    EXPECT_EQ(socket().sent.size(), 1);
    EXPECT_EQ(lastSent().value("I"), "0");
}

TEST_F(HubConnectionTest, ResultsCompleteFaultOrAreOnlyLogged) {
    connect();
    // The calls get the ids 0 to 6 in this order. The replies below come in another order, so each
    // must find its task by id.
    auto plain = proxy.invoke("a");
    auto five = proxy.invoke("b");
    auto hubError = proxy.invoke("c");
    auto otherError = proxy.invoke("d");
    auto empty = proxy.invoke("e");
    auto named = proxy.invoke$T("f", payloadClass<Named>(), false, {});
    auto unfit = proxy.invoke$T("g", payloadClass<Named>(), false, {});
    for (auto t : {hubError, otherError, unfit}) t->catchWith([] {});
    // Id 1 is the second call, "b". R becomes its result, and S is put into the proxy's state.
    serve({{"I", "1"}, {"R", 5}, {"S", QJsonObject{{"k", "v"}}}});
    EXPECT_EQ(five->result().value<QJsonValue>(), QJsonValue(5));
    EXPECT_EQ(proxy.getState("k"), "v");
    serve({{"I", "1"}, {"R", 6}});
    EXPECT_EQ(five->result().value<QJsonValue>(), QJsonValue(5))
        << "a second result is only logged";
    // H set to true makes the fault a HubException that carries D as its data. The next error has
    // no H and becomes an IllegalOperationError.
    serve({{"I", "2"}, {"E", "boom"}, {"H", true}, {"D", QJsonObject{{"why", 1}}}});
    auto exception = std::dynamic_pointer_cast<HubException>(asError(hubError->fault()));
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->errorID(), 1901);
    EXPECT_EQ(exception->message(), "boom");
    EXPECT_EQ(exception->errorData, QJsonValue(QJsonObject{{"why", 1}}));
    serve({{"I", "3"}, {"E", "bad"}});
    EXPECT_TRUE(std::dynamic_pointer_cast<IllegalOperationError>(asError(otherError->fault())));
    // A reply without R still completes the task, with an empty object as the result.
    serve({{"I", "4"}});
    EXPECT_EQ(empty->result().value<QJsonValue>(), QJsonValue(QJsonObject()));
    EXPECT_EQ(proxy.getState("k"), QString()) << "a result without S leaves no state";
    serve({{"I", "0"}, {"R", QJsonArray{1}}});
    EXPECT_EQ(plain->result().value<QJsonValue>(), QJsonValue(QJsonArray{1}));
    serve({{"I", "5"}, {"R", QJsonObject{{"name", "n"}}}});
    auto payload = std::dynamic_pointer_cast<Named>(named->result().value<SignalRObjectPtr>());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->name, "n");
    // The reply arrives, but Named::parse throws on it, so the task faults with that text followed
    // by the hint about the payload class.
    serve({{"I", "6"}, {"R", QJsonObject{{"other", 1}}}});
    EXPECT_EQ(asError(unfit->fault())->message(),
              "no name\nError SignalR: $T must be a class that extends SignalRObject.");
}

TEST_F(HubConnectionTest, StateTravelsWithTheInvocation) {
    EXPECT_EQ(proxy.getState("user"), QString());
    // Set before the start, the value must survive connecting and go out in the S field of the
    // first call.
    proxy.setState("user", "u1");
    connect();
    proxy.invoke("a");
    EXPECT_EQ(lastSent().value("S"), QJsonValue(QJsonObject{{"user", "u1"}}));
}

TEST_F(HubConnectionTest, PendingInvocationsFailOnReconnectingAndOnDisconnect) {
    struct Case {
        const char* name;
        QString text;
    };
    // Both rounds use the same hub, so each has to end disconnected before the next connect().
    for (const Case& c : {Case{"reconnecting", Resources::message_Reconnecting},
                          Case{"disconnected", Resources::message_ConnectionClosed}}) {
        connect();
        auto a = proxy.invoke("a"), b = proxy.invoke("b");
        a->catchWith([] {});
        b->catchWith([] {});
        // Silence past the keep-alive time-out leads to reconnecting, while the D frame closes the
        // connection. Either way both open calls must fail, with the text of their case.
        if (c.text == Resources::message_Reconnecting)
            advance(22300ms);
        else
            serve({{"D", 1}});
        for (auto& t : {a, b}) {
            ASSERT_TRUE(t->isFaulted()) << c.name;
            auto error = std::dynamic_pointer_cast<IllegalOperationError>(asError(t->fault()));
            ASSERT_TRUE(error) << c.name;
            EXPECT_EQ(error->message(), c.text) << c.name;
        }
        EXPECT_EQ(hub.pendingCallbacks(), 0u);
        // Only the first round gets here reconnecting. It is reopened and then closed by a D frame
        // to reach the common end state.
        if (hub.state() == ConnectionState::RECONNECTING) {
            socket().serveOpen();
            serve({{"D", 1}});
        }
        ASSERT_EQ(hub.state(), ConnectionState::DISCONNECTED);
    }
}

TEST_F(HubConnectionTest, ClientCallsReachTheirSubscriptions) {
    connect();
    QVariantList got;
    // Without a payload class the handler gets the raw JSON value.
    proxy.on("single", {}, [&](const QVariant& v) { got << v; });
    proxy.on("typed", payloadClass<Named>(), [&](const QVariant& v) { got << v; });
    // Of these four calls the first and the last are delivered. The last has two arguments, which
    // reach the handler as one list, while a single argument arrives as the bare value.
    serveCalls(
        {QJsonObject{{"H", "KioskHub"}, {"M", "single"}, {"A", QJsonArray{7}}},
         QJsonObject{{"H", "kioskhub"}, {"M", "single"}, {"A", QJsonArray{8}}},
         QJsonObject{{"H", "KioskHub"}, {"M", "nobody"}, {"A", QJsonArray{9}}},
         QJsonObject{{"H", "KioskHub"},
                     {"M", "typed"},
                     {"A", QJsonArray{QJsonObject{{"name", "a"}}, QJsonObject{{"name", "b"}}}}}});
    ASSERT_EQ(got.size(), 2) << "other letter case and unsubscribed methods are dropped";
    EXPECT_EQ(got[0].value<QJsonValue>(), QJsonValue(7));
    QVariantList list = got[1].toList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<Named>(list[1].value<SignalRObjectPtr>())->name, "b");
    proxy.off("single");
    serveCalls({QJsonObject{{"H", "KioskHub"}, {"M", "single"}, {"A", QJsonArray{1}}}});
    EXPECT_EQ(got.size(), 2);
    // The raised text is the name of the refused argument, for an empty event name as well as for
    // a null handler.
    EXPECT_EQ(raisedText([&] { proxy.on("", {}, [](const QVariant&) {}); }), "eventName");
    EXPECT_EQ(raisedText([&] { proxy.on("x", {}, nullptr); }), "onData");
    EXPECT_EQ(raisedText([&] { proxy.subscribe(""); }), "eventName");
}

TEST_F(HubConnectionTest, OneMessagesErrorDoesNotStopTheNext) {
    connect();
    QStringList handled;
    proxy.on("fails", {}, [&](const QVariant&) { throw Error("handler broke"); });
    proxy.on("typed", payloadClass<Named>(), [&](const QVariant& v) {
        handled << std::dynamic_pointer_cast<Named>(v.value<SignalRObjectPtr>())->name;
    });
    QVariantList errors;
    hub.on<SignalRErrorEvent>(SignalREvent::ERROR,
                              [&](SignalRErrorEvent& e) { errors << e.message; });
    // Drops the notices from connecting, so the count at the end covers just this batch.
    notices.clear();
    // The first call fails in its handler and the second in Named::parse, as its object has no
    // name. The third must still be handled.
    serveCalls(
        {QJsonObject{{"H", "KioskHub"}, {"M", "fails"}, {"A", QJsonArray{1}}},
         QJsonObject{{"H", "KioskHub"}, {"M", "typed"}, {"A", QJsonArray{QJsonObject{}}}},
         QJsonObject{
             {"H", "KioskHub"}, {"M", "typed"}, {"A", QJsonArray{QJsonObject{{"name", "ok"}}}}}});
    EXPECT_EQ(handled, QStringList({"ok"}));
    ASSERT_EQ(errors.size(), 2);
    const QString hint = "\nError SignalR: $T must be a class that extends SignalRObject.";
    // The hint is appended to an error thrown by the handler too, not just to one from parsing.
    EXPECT_EQ(asError(errors[0])->message(), "handler broke" + hint);
    EXPECT_EQ(asError(errors[1])->message(), "no name" + hint);
    EXPECT_EQ(count(SignalREvent::RECEIVED) + notices.filter("received:").size(), 1)
        << "only the message that was handled announces its receipt";
}

TEST_F(HubConnectionTest, MessagesArrivingDuringADeliveryWaitTheirTurn) {
    connect();
    QStringList order;
    proxy.on("m", {}, [&](const QVariant& v) {
        int n = v.value<QJsonValue>().toInt();
        order << QString("begin %1").arg(n);
        // A frame that arrives while this message is handled.
        if (n == 1) serveCalls({QJsonObject{{"H", "KioskHub"}, {"M", "m"}, {"A", QJsonArray{2}}}});
        order << QString("end %1").arg(n);
    });
    serveCalls({QJsonObject{{"H", "KioskHub"}, {"M", "m"}, {"A", QJsonArray{1}}}});
    // Nested delivery would give begin 1, begin 2, end 2, end 1. The second frame therefore has to
    // wait until the first handler has returned.
    EXPECT_EQ(order, QStringList({"begin 1", "end 1", "begin 2", "end 2"}));
}

}  // namespace
