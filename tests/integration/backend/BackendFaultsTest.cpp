// Faults armed on the control port reach the client as the real network would
// bring them; the stand-in's TLS is verified like a real server's.
#include "support/Https.h"
#include "support/IntegrationFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using testsupport::Https;
using testsupport::Reply;

// A failed ASSERT in SetUp keeps the test body from running, so the tests below can take a started
// backend for granted. They arm faults through backend and look at the outcome through https.
class BackendFaultsTest : public testsupport::IntegrationTest {
protected:
    void SetUp() override { ASSERT_TRUE(startBackend()); }

    // The plate the sample data knows: unfaulted, it answers 200 with the productId that the first
    // test compares after each fault.
    QString plateUrl() const {
        return backend.serverBase() + "/api/KaitenProducts/98/043A0000190380";
    }

    Https https;
};

TEST_F(BackendFaultsTest, ArmedFaultsHitTheNextRequestsOfTheirEndpointOnly) {
    struct Case {
        const char* name;
        QJsonObject fault;
        std::function<void(const Reply&)> check;
        // How many requests the server spoils before the fault is used up.
        int count = 2;
        // How many transfers the client makes to use the fault up. It differs from count when Qt
        // resends by itself: the dropped connection has count 2 but requests 1.
        int requests = 2;
    };
    // The order matters: the log checks at the end expect the status 500 case first and the
    // dropped and cut-off cases as the last two.
    const std::vector<Case> cases = {
        {"status 500",
         {{"status", 500}},
         [](const Reply& r) {
             EXPECT_EQ(r.status, 500);
             EXPECT_EQ(r.error, QNetworkReply::InternalServerError);
         }},
        {"status 204",
         {{"status", 204}},
         [](const Reply& r) {
             EXPECT_EQ(r.status, 204);
             EXPECT_TRUE(r.body.isEmpty());
         }},
        {"a body that is not JSON",
         {{"notJson", true}},
         [](const Reply& r) {
             EXPECT_EQ(r.status, 200);
             // A null document together with a body that is not empty tells unparsable text from a
             // missing answer.
             EXPECT_TRUE(r.json().isNull());
             EXPECT_FALSE(r.body.isEmpty());
         }},
        {"a body of one's own",
         {{"status", 200}, {"body", "{}"}},
         [](const Reply& r) { EXPECT_EQ(r.body, "{}"); }},
        // Qt sends a request again, once, when a reused connection closes without an
        // answer: two drops make one failed transfer.
        {"a dropped connection",
         {{"drop", true}},
         [](const Reply& r) {
             // Status 0 means that no HTTP status reached the client; the error alone says why.
             EXPECT_EQ(r.status, 0);
             EXPECT_EQ(r.error, QNetworkReply::RemoteHostClosedError);
         },
         2,
         1},
        {"an answer cut off",
         {{"truncate", true}},
         [](const Reply& r) {
             // The status line arrived before the connection closed, so the status is 200 although
             // the transfer failed. Checking the status alone would take this for a success.
             EXPECT_EQ(r.status, 200);
             EXPECT_EQ(r.error, QNetworkReply::RemoteHostClosedError);
         },
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is const, so the fault is copied before the endpoint and the count are added.
        QJsonObject fault = c.fault;
        fault.insert("endpoint", "KaitenProducts");
        fault.insert("count", c.count);
        ASSERT_TRUE(backend.armFault(fault));
        // another endpoint is untouched
        EXPECT_EQ(https.get(backend.staticBase() + "signal.json").status, 200);
        for (int i = 0; i < c.requests; ++i) {
            const Reply r = https.get(plateUrl());
            ASSERT_TRUE(r.finished);
            c.check(r);
        }
        // The fault must be spent by now: one request more gets the real product. This also fails
        // if the client used up fewer faults than count.
        const Reply after = https.get(plateUrl());
        EXPECT_EQ(after.status, 200);
        EXPECT_EQ(after.json().object().value("productId").toString(),
                  "7181de3b-3e97-9259-2b60-3e3a9a1549f7");
    }
    // every request is in the log with what it got
    const QJsonArray log = backend.requestsOf("KaitenProducts");
    qsizetype expected = 0;
    // The log counts what reached the server, so count is summed and not requests, plus the one
    // good request after each case: 2+2+2+2+2+1 faulted and 6 good make 17. The signal.json
    // requests belong to another endpoint and are not in this list.
    for (const Case& c : cases) expected += c.count + 1;
    ASSERT_EQ(log.size(), expected);
    EXPECT_EQ(log[0].toObject().value("status").toInt(), 500);
    EXPECT_TRUE(log[0].toObject().contains("fault"));
    // Counted from the end of 17 rows: 16 is the good request after the cut-off, 15 the cut-off
    // itself, 14 the good request after the drops, and 13 the second drop.
    EXPECT_EQ(log[log.size() - 2].toObject().value("outcome").toString(), "cut off");
    EXPECT_EQ(log[log.size() - 4].toObject().value("outcome").toString(), "dropped");
}

TEST_F(BackendFaultsTest, NoAnswerEndsInTheClientsTimeOut) {
    ASSERT_TRUE(backend.armFault({{"endpoint", "MasterData"}, {"noAnswer", true}}));
    // The 300 ms limit is the client's own. Without an answer nothing else would end the transfer,
    // and the test would hang on it for longer.
    const Reply r =
        https.send("GET", backend.serverBase() + "/api/MasterData?clienttypeid=1&restaurantid=98",
                   {}, {}, 300ms);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QNetworkReply::OperationCanceledError);  // Qt's transfer time-out
    EXPECT_EQ(backend.requestsOf("MasterData")[0].toObject().value("outcome").toString(),
              "no answer");
}

TEST_F(BackendFaultsTest, DelayedAnswerComesLateButWhole) {
    ASSERT_TRUE(backend.armFault({{"endpoint", "locations"}, {"delayMs", 400}}));
    QElapsedTimer clock;
    // The clock starts before the request goes out, so the elapsed time covers the whole 400 ms
    // delay.
    clock.start();
    const Reply r = https.get(backend.staticBase() + "dorv2_landscape_assets/locations.json");
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.json().array().size(), 16);
}

TEST_F(BackendFaultsTest, FaultsForUnknownEndpointsOrWithoutEffectAreRefused) {
    int status = 0;
    // An endpoint name the backend does not know is refused with 400.
    backend.control("POST", "/faults",
                    QJsonDocument(QJsonObject{{"endpoint", "Nope"}, {"status", 500}}), &status);
    EXPECT_EQ(status, 400);
    // Orders is a known endpoint, but this fault names no effect, so it is refused as well.
    backend.control("POST", "/faults", QJsonDocument(QJsonObject{{"endpoint", "Orders"}}), &status);
    EXPECT_EQ(status, 400);
    ASSERT_TRUE(backend.armFault({{"endpoint", "Orders"}, {"status", 503}, {"count", -1}}));
    // A count of -1 is accepted. The single entry also shows that the two refused faults left
    // nothing behind.
    EXPECT_EQ(backend.control("GET", "/faults").array().size(), 1);
    backend.clearFaults();
    EXPECT_TRUE(backend.control("GET", "/faults").array().isEmpty());
}

// A file that cannot be opened gives an empty array, just as an empty file does. Where equality is
// the point, check first that the bytes are not empty, as ASecondStartFindsTheCaItMade does.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds no SetUp: each test starts the backend itself, because one of them needs its own
// certificate arguments.
class BackendTlsTest : public testsupport::IntegrationTest {};

TEST_F(BackendTlsTest, CertificateOfAnotherCaIsRefused) {
    ASSERT_TRUE(startBackend());
    testsupport::BackendProcess other;
    ASSERT_TRUE(other.start()) << other.errorText().toStdString();
    // Both backends made a CA of their own. If the two were equal, the refusal below would prove
    // nothing.
    ASSERT_NE(fileBytes(other.caPath()), fileBytes(backend.caPath()));
    Https https;
    // The counter-check: the same client does reach the backend whose CA it trusts.
    EXPECT_EQ(https.get(backend.staticBase() + "signal.json").status, 200);
    const Reply r = https.get(other.staticBase() + "signal.json");
    // The handshake fails before any HTTP is sent, hence status 0 and an empty request list on the
    // other server.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(other.requests().isEmpty());  // nothing got through
}

TEST_F(BackendTlsTest, CertificateForAnotherHostIsRefused) {
    // The CA is the backend's own, so the host name in the certificate is what makes the handshake
    // fail.
    ASSERT_TRUE(startBackend({"--cert-hosts", "kiosk.korvels.example"}));
    Https https;
    const Reply r = https.get(backend.staticBase() + "signal.json");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, QNetworkReply::SslHandshakeFailedError);
}

TEST_F(BackendTlsTest, LocalhostAndTheLoopbackAddressAreBothNamed) {
    ASSERT_TRUE(startBackend());
    Https https;
    // One certificate has to cover both spellings, since the name check compares the host as it is
    // written in the URL.
    for (const QString& host : {u"127.0.0.1"_s, u"localhost"_s}) {
        const QString url =
            u"https://%1:%2/static/signal.json"_s.arg(host).arg(backend.httpsPort());
        EXPECT_EQ(https.get(url).status, 200) << host.toStdString();
    }
}

TEST_F(BackendTlsTest, ASecondStartFindsTheCaItMade) {
    ASSERT_TRUE(startBackend());
    const QByteArray first = fileBytes(backend.caPath());
    ASSERT_FALSE(first.isEmpty());
    testsupport::BackendProcess again;
    // The second process gets the first one's TLS folder and must reuse the CA there. A newly made
    // CA would change the bytes and break clients that already trust the first.
    ASSERT_TRUE(again.start({}, backend.tlsDir())) << again.errorText().toStdString();
    EXPECT_EQ(again.caPath(), backend.caPath());
    EXPECT_EQ(fileBytes(again.caPath()), first);
    Https https;
    EXPECT_EQ(https.get(again.staticBase() + "signal.json").status, 200);
}

}  // namespace
