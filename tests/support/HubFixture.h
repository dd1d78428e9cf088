#pragma once

#include "hub/signalr/Connection.h"
#include "hub/signalr/SignalREvent.h"

#include "platform/net/FakeHttp.h"
#include "platform/net/FakeWebSocket.h"

#include "support/ContextFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// A connection that names one hub, as the hub layer does.
class NamedConnection : public hub::Connection {
public:
    QString onSending() override { return QStringLiteral("[{\"name\":\"kiosk\"}]"); }
};

// A Context with the fake HTTP and socket ports, and helpers that play the
// server's part of the negotiation and the socket.
class HubTest : public testsupport::ContextTest {
protected:
    static QByteArray negotiation(double keepAlive = 20, const QString& token = "tok+1",
                                  double disconnectTimeout = 30) {
        QJsonObject o{{"Url", "/signalr"},
                      {"ConnectionToken", token},
                      {"ConnectionId", "cid-1"},
                      {"KeepAliveTimeout", keepAlive},
                      {"DisconnectTimeout", disconnectTimeout},
                      {"TryWebSockets", true},
                      {"ProtocolVersion", "1.3"},
                      {"TransportConnectTimeout", 5}};
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // Answers the newest negotiation request still open and lets the socket
    // attempt begin.
    void answerNegotiation(const QByteArray& body = negotiation()) {
        for (auto* call : http->running())
            if (call->request.url.contains("/negotiate?")) negotiationCall = call;
        ASSERT_TRUE(negotiationCall) << "no negotiation is open";
        negotiationCall->respond(200, body);
        negotiationCall = nullptr;
        advance(platform::Millis(0));
    }
    platform::net::FakeHttpCall* negotiationCall = nullptr;
    platform::net::FakeWebSocket& socket() { return *sockets->last(); }
    // The server calls a client method of the hub "hub" with the kiosk's one
    // argument: "data", "issuer" and (unless undefined) "timeStamp".
    void serveCall(const QString& method, const QJsonValue& data,
                   const QJsonValue& stamp = "2027-01-04T12:00:00Z") {
        QJsonObject arg{{"data", data}, {"issuer", "server"}};
        if (!stamp.isUndefined()) arg["timeStamp"] = stamp;
        QJsonObject call{{"H", "hub"}, {"M", method}, {"A", QJsonArray{arg}}};
        QJsonObject frame{{"C", "c"}, {"M", QJsonArray{call}}};
        socket().serveText(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    }
    // Records the connection's notices by type (state changes with the new state).
    void record(hub::Connection& connection) {
        for (const auto& type :
             {hub::SignalREvent::STATE_CHANGED, hub::SignalREvent::CONNECTED,
              hub::SignalREvent::RECONNECTING, hub::SignalREvent::RECONNECTED,
              hub::SignalREvent::CONNECTION_SLOW, hub::SignalREvent::DISCONNECTED,
              hub::SignalREvent::CLOSED, hub::SignalREvent::ERROR, hub::SignalREvent::RECEIVED}) {
            connection.addEventListener(type, [this](platform::Event& e) {
                if (auto* s = dynamic_cast<hub::SignalRStateChangedEvent*>(&e))
                    notices << "state:" + hub::stateText(s->newState);
                else if (auto* r = dynamic_cast<hub::SignalRReceivedEvent*>(&e))
                    notices << "received:" + QString::fromUtf8(QJsonDocument(r->message.toObject())
                                                                   .toJson(QJsonDocument::Compact));
                else
                    notices << e.type();
            });
        }
    }
    int count(const QString& notice) const { return int(notices.count(notice)); }

    std::shared_ptr<platform::net::FakeHttpPort> http = fakes.http;
    std::shared_ptr<platform::net::FakeWebSocketPort> sockets = fakes.sockets;
    QStringList notices;
};
