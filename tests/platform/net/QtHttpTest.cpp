// The Qt port against a small HTTP server on loopback, on real time.
#include "platform/net/QtHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::net;
using namespace std::chrono_literals;

namespace {

// Records each request whole and answers with a scripted reply (none: keeps
// the connection open and silent).
class LoopbackServer {
public:
    LoopbackServer() {
        // Port 0 lets the system pick a free one, which `url` then reads back.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
            }
        });
    }
    QString url(const QString& path) const {
        // The path is filled in last, so a percent sign followed by digits in it is not taken for
        // a place marker.
        return QString("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    // The request's header lines, without the request line.
    QStringList headerLines(int i) const {
        const QByteArray& r = requests.at(i);
        QStringList lines = QString::fromLatin1(r.left(r.indexOf("\r\n\r\n"))).split("\r\n");
        lines.removeFirst();
        return lines;
    }

    QByteArray reply;
    QList<QByteArray> requests;

private:
    void read(QTcpSocket* s) {
        // A request may arrive in several pieces, so the bytes are gathered for each socket until
        // one is complete.
        buffers[s] += s->readAll();
        QByteArray& b = buffers[s];
        int end = b.indexOf("\r\n\r\n");
        if (end < 0) return;
        int length = 0;
        // Lines are split at the line feed, and `trimmed` removes the carriage return left at
        // their end. 15 is the length of "content-length:". Without that header the length stays 0
        // and the request ends with its blank line.
        for (const QByteArray& line : b.left(end).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a body of 7 bytes,
        // 111 bytes must be there.
        if (b.size() < end + 4 + length) return;
        requests << b.left(end + 4 + length);
        // Bytes beyond this request stay in the buffer for the next call.
        b.remove(0, end + 4 + length);
        if (!reply.isEmpty()) s->write(reply);
    }
    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> buffers;
};

class QtHttpTest : public ::testing::Test {
protected:
    QtHttpTest() : context(std::make_unique<Scheduler>(Scheduler::Clock::Real)) {
        context.setLogToStderr(false);
    }
    // Turns every notice into one entry of `seen`. The status entry ends with the X-Reply header,
    // so a reply without it leaves a trailing space, as in "status 204 ". The failure's text is
    // left out: the tests check only that one came.
    std::unique_ptr<HttpExchange> start(const HttpRequest& r) {
        HttpHandlers h;
        h.onStatus = [this](int status, const HttpHeaderList& headers) {
            seen << QString("status %1 %2").arg(status).arg(headerValue(headers, "X-Reply"));
        };
        h.onComplete = [this](const QByteArray& body) { seen << "complete " + body; };
        h.onFailure = [this](const QString&) { seen << "failure"; };
        return port.start(r, std::move(h));
    }
    // Waits for an entry that is not a status, that is for complete or failure. `seen` has to be
    // cleared before another exchange is started, or the old ending would satisfy the wait at
    // once.
    bool waitForEnd() {
        return context.scheduler().waitFor(
            [this] { return !seen.isEmpty() && !seen.last().startsWith("status"); }, 10000ms);
    }

    // Comes first, so that the context outlives the port and the server.
    Context context;
    QtHttpPort port;
    LoopbackServer server;
    QStringList seen;
};

TEST_F(QtHttpTest, SendsMethodHeadersInOrderOnceAndBodyWithItsType) {
    server.reply =
        "HTTP/1.1 201 Created\r\nX-Reply: yes\r\nSet-Cookie: a=1\r\n"
        "Content-Length: 2\r\nConnection: close\r\n\r\nok";
    HttpRequest r;
    r.method = "PUT";
    // The address is already percent-encoded and must reach the server unchanged, not encoded a
    // second time.
    r.url = server.url("/calls?x=%C3%A9");
    r.contentType = "application/json";
    r.userAgent = "dorv-test";
    // Accept is given twice: one line must go out, at the first one's place but with the later
    // value, "text/plain".
    r.headers = {{"X-Dorv-Version", "2"},
                 {"Accept", "application/json"},
                 {"X-Dorv", "q1"},
                 {"Accept", "text/plain"}};
    r.body = "{\"a\":1}";
    auto exchange = start(r);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(seen, QStringList({"status 201 yes", "complete ok"}));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests[0].startsWith("PUT /calls?x=%C3%A9 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[0].endsWith("\r\n\r\n{\"a\":1}"));
    // Qt adds headers of its own, such as Host, so only the names the test cares about are picked
    // out.
    QStringList ours;
    for (const QString& line : server.headerLines(0)) {
        QString name = line.section(':', 0, 0).toLower();
        if (name == "x-dorv-version" || name == "accept" || name == "x-dorv" ||
            name == "content-type" || name == "user-agent" || name == "cookie")
            ours << line;
    }
    // User agent and content type are set apart from the list, so Qt places them.
    EXPECT_EQ(ours.mid(0, 3),
              QStringList({"X-Dorv-Version: 2", "Accept: text/plain", "X-Dorv: q1"}));
    EXPECT_TRUE(ours.contains("Content-Type: application/json"));
    EXPECT_TRUE(ours.contains("User-Agent: dorv-test"));
    // Three from the list plus content type and user agent. A repeated Accept or a cookie would
    // make it six.
    EXPECT_EQ(ours.size(), 5);

    // The cookie of the first answer is not sent back; a GET without a body
    // still carries the content type its request holds, but no length.
    seen.clear();
    server.reply = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
    r.method = "GET";
    r.body.clear();
    r.headers = {{"Accept", "application/json"}};
    // The new exchange is started before the assignment destroys the old one.
    exchange = start(r);
    ASSERT_TRUE(waitForEnd());
    // An answer without a body still ends in complete, with nothing after it.
    EXPECT_EQ(seen, QStringList({"status 204 ", "complete "}));
    ASSERT_EQ(server.requests.size(), 2);
    for (const QString& line : server.headerLines(1)) {
        EXPECT_FALSE(line.toLower().startsWith("cookie")) << line.toStdString();
        EXPECT_FALSE(line.toLower().startsWith("content-length")) << line.toStdString();
    }
    EXPECT_TRUE(server.headerLines(1).contains("Content-Type: application/json"));
}

TEST_F(QtHttpTest, ErrorStatusesAndRedirectsAreAnswers) {
    for (const char* status : {"500 Internal Server Error", "404 Not Found", "302 Found"}) {
        SCOPED_TRACE(status);
        seen.clear();
        // Each reply carries a Location, but the 302 must be handed over with its own status and
        // body instead of being followed.
        server.reply =
            QByteArray("HTTP/1.1 ") + status +
            "\r\nLocation: /elsewhere\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx";
        HttpRequest r;
        r.url = server.url("/e");
        auto exchange = start(r);
        ASSERT_TRUE(waitForEnd());
        // The first three characters of the status text are the code, such as "500".
        EXPECT_EQ(seen,
                  QStringList({QString("status %1 ").arg(QString(status).left(3)), "complete x"}));
    }
}

TEST_F(QtHttpTest, FailuresIdleTimeOutAndClose) {
    HttpRequest r;
    r.url = server.url("/slow");
    r.idleTimeout = 300ms;
    // `server.reply` is still empty, so the request is read and left unanswered until the 300 ms
    // run out.
    auto exchange = start(r);  // the server never answers
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(seen, QStringList({"failure"}));
    EXPECT_FALSE(exchange->running());

    seen.clear();
    r.url = "http://127.0.0.1:1/refused";
    exchange = start(r);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(seen, QStringList({"failure"}));

    // close() ends the exchange with no notice at all.
    seen.clear();
    r.url = server.url("/closed");
    r.idleTimeout = 200ms;
    exchange = start(r);
    exchange->close();
    EXPECT_FALSE(exchange->running());
    // The condition never holds, so this just lets events run for 500 ms, well past the 200 ms
    // idle limit. A timer left running by `close()` would show up as a failure.
    context.scheduler().waitFor([] { return false; }, 500ms);
    EXPECT_TRUE(seen.isEmpty());
}

}  // namespace
