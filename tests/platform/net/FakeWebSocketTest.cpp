/*
 * Walks one fake WebSocket through its life, with the test playing both the client and the server,
 * and checks the events and the records it keeps.
 */
#include "platform/net/FakeWebSocket.h"

#include "support/ContextFixture.h"

using namespace platform::net;
using namespace std::chrono_literals;

namespace {

TEST(FakeWebSocketTest, PlaysTheServersPartAndRecordsTheClients) {
    FakeWebSocketPort port;
    auto socket =
        std::static_pointer_cast<FakeWebSocket>(port.create(QUrl("wss://h/x"), "*", 5000ms));
    QStringList seen;
    for (const auto& type :
         {WebSocket::OPENED, WebSocket::CLOSED, WebSocket::CONNECTION_FAILED, WebSocket::MESSAGE})
        socket->on<WebSocketEvent>(type,
                                   [&](WebSocketEvent& e) { seen << e.type() + ":" + e.text; });
    // Dropped without an error: `sent` holds only "a" at the end.
    socket->sendText("before open");
    socket->serveOpen();  // not connecting yet: nothing
    socket->connect();
    socket->serveOpen();
    socket->sendText("a");
    socket->serveText("b");
    // This only moves the socket to Closing; the closed event waits for the server's part,
    // `serveClose`.
    socket->close(true);
    EXPECT_EQ(socket->state(), WebSocket::State::Closing);
    socket->serveClose("done");
    EXPECT_EQ(seen, QStringList({"opened:", "message:b", "closed:done"}));
    EXPECT_EQ(socket->sent, QStringList({"a"}));
    EXPECT_EQ(socket->closes, std::vector<bool>({true}));
    EXPECT_EQ(port.last(), socket);
    EXPECT_EQ(socket->timeout(), 5000ms);
}

}  // namespace
