#include "support/HubFixture.h"

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace hub;

namespace {

// A connection destroyed in any of its states: whatever it was waiting for
// (the negotiation's answer, the socket's open, failure or close, a frame,
// the heartbeat, the reconnect pause and window, the abort's answer) arrives
// afterwards and reaches nothing of it. Run under the sanitizer, a callback
// that still reaches the connection is a use after free.
class ConnectionLifetimeTest : public HubTest {
protected:
    void renew() {
        connection = std::make_unique<NamedConnection>();
        connection->init(u"https://host/signalr"_s, {}, true);
        connection->logOutput([](const QString&) {});
    }
    void start() { started = connection->start(); }
    void connect() {
        start();
        answerNegotiation();
        socket().serveOpen();
    }

    // Every open request answered and every socket played to its end, then
    // time runs past the reconnect window; with `failing`, each one fails.
    void answerEverything(bool failing) {
        for (auto* call : http->running()) {
            if (failing)
                call->fail();
            else if (call->request.url.contains(u"/negotiate?"_s))
                call->respond(200, negotiation());
            else
                call->respond(200, "{}");
        }
        advance(0ms);
        for (const auto& s : sockets->sockets) {
            if (failing) {
                s->serveFail();
                s->serveIoError(u"reset"_s);
            } else {
                s->serveOpen();
                s->serveText(R"({"C":"c","M":[{"H":"hub","M":"m","A":[]}]})");
                s->serveText(R"({"C":"c","D":1})");
            }
            s->serveClose();
        }
        for (int i = 0; i < 40; ++i) advance(10000ms);
    }

    std::unique_ptr<Connection> connection;
    TaskPtr started;
};

TEST_F(ConnectionLifetimeTest, PendingAnswersReachNothingOfAConnectionThatWent) {
    const std::vector<std::pair<const char*, std::function<void()>>> states{
        {"set up, never started", [] {}},
        {"negotiating", [this] { start(); }},
        {"opening its socket",
         [this] {
             start();
             answerNegotiation();
         }},
        {"connected", [this] { connect(); }},
        {"reconnecting",
         [this] {
             connect();
             advance(22300ms);
         }},
        {"reconnecting, between attempts",
         [this] {
             connect();
             advance(22300ms);
             socket().serveFail();
         }},
        {"stopping",
         [this] {
             connect();
             connection->stop();
         }},
        {"ended by the server in this turn",
         [this] {
             connect();
             socket().serveText(R"({"C":"x","D":1})");
         }},
        {"stopped",
         [this] {
             connect();
             connection->stop();
             socket().serveClose();
         }},
    };
    for (bool failing : {false, true}) {
        for (const auto& [name, reach] : states) {
            SCOPED_TRACE(std::string(name) + (failing ? ", answers failing" : ", answers good"));
            http->clear();
            sockets->sockets.clear();
            renew();
            reach();
            connection.reset();
            answerEverything(failing);
            started.reset();
        }
    }
}

}  // namespace
