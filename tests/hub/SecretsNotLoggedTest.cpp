// The guest's access token and the day code of the "X-Dorv" header travel in
// requests but never into the debug log, whatever the client or the answer.
#include "hub/SignalRManager.h"
#include "support/HubFixture.h"
#include "support/LogCapture.h"

#include "core/ConfigManager.h"
#include "data/OrderManager.h"
#include "data/api/AbstractApi.h"
#include "data/api/ApiHighScore.h"
#include "data/api/ApiPlate.h"
#include "data/api/ApiProduct.h"
#include "data/api/ApiUser.h"
#include "data/models/vo/Customer.h"

#include <QJsonArray>
#include <QtGlobal>

using namespace Qt::StringLiterals;
using namespace core;
using namespace data;
using namespace hub;
using namespace std::chrono_literals;

namespace {

// Qt's message handler is a plain function without a context argument, so it can reach the
// collected lines only through a variable outside the class.
QStringList qtMessages;

// While installed, it takes the place of the handler that was active before and keeps just the
// text of each message.
void keepQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    qtMessages << text;
}

// Log lines can arrive in two ways, through the test context and through Qt's own messages. The
// class collects both, so a token or code that shows up in either one is found.
class SecretsNotLoggedTest : public HubTest {
protected:
    SecretsNotLoggedTest() {
        // The list outlives a single test, so lines from an earlier one would otherwise be
        // searched again here.
        qtMessages.clear();
        // Installed before the configuration is loaded, so messages written during init() are kept
        // too.
        previousHandler = qInstallMessageHandler(keepQtMessage);
        ConfigManager::instance().init(QJsonObject{{"debug", true},
                                                   {"restaurant", "Probenau"},
                                                   {"seatNumber", 5},
                                                   {"prodServer", "https://main.test"},
                                                   {"devServer", "https://main.test"},
                                                   {"socketHub", "hub"}});
    }
    // The handler applies to the whole process and must be put back, or later tests would still
    // write into this list.
    ~SecretsNotLoggedTest() override { qInstallMessageHandler(previousHandler); }

    void serveLogin(const QString& token) {
        serveCall("ssoLogin", QJsonObject{{"at", token}});
        // Advancing by nothing lets work that is already due run, so the login has been handled
        // when the helper returns.
        advance(0ms);
    }
    // Answers every request still running, as the given status.
    void answerAll(int status, const QByteArray& body = "{}") {
        for (auto* call : http->running()) call->respond(status, body);
        advance(0ms);
    }
    // Every line that reached a log, whatever its way.
    QStringList everyLine() const { return context.logLines() + qtMessages; }

    QtMessageHandler previousHandler = nullptr;
};

TEST_F(SecretsNotLoggedTest, ALoginAndOrdersLeaveNoSecretInTheLog) {
    const QString token = u"sEcReT-aCcEsS-tOkEn-4711"_s;
    SignalRManager::instance();
    answerNegotiation();
    socket().serveOpen();
    serveLogin(token);
    ASSERT_TRUE(ConfigManager::instance().customer);
    ASSERT_EQ(ConfigManager::instance().customer->accessToken(), token);

    // A second guest replaces the first.
    const QString second = u"second-guest-token-0815"_s;
    serveLogin(second);

    QStringList dayCodes;
    // Each day has its code collected for the search at the end. The answers change with the day,
    // so the success and error paths of the user calls all run: 401 on the second day for the
    // customer, 500 on the third for the QR code.
    for (int day = 0; day < 3; ++day) {
        scheduler().setWallNow(QDateTime(QDate(2027, 1, 4 + day), QTime(11, 59, 30)));
        dayCodes << AbstractApi::dayCodeFor(QDate(2027, 1, 4 + day));

        ApiUser::instance().getCustomer();
        // The token must really be in the request. If it were not sent at all, its absence from
        // the log would prove nothing.
        ASSERT_TRUE(
            http->last().request.headers.contains({u"Authorization"_s, "bearer " + second}));
        answerAll(day == 1 ? 401 : 200, R"({"firstName":"Ada"})");
        ApiUser::instance().getQRCode();
        answerAll(day == 2 ? 500 : 200, R"({"qrCode":"x"})");

        // Orders, answered, refused and lost on the way.
        for (int n = 0; n < 3; ++n) {
            OrderManager::instance().add(
                QJsonObject{{"productId", "p" + QString::number(n)}, {"quantity", n + 1}});
            // An order goes out only after the send delay, so the clock is moved just past it
            // before the request is looked at.
            advance(OrderManager::SEND_DELAY + 1ms);
            ASSERT_EQ(platform::net::headerValue(http->last().request.headers, "X-Dorv"),
                      dayCodes.last());
            // The third order of each day gets no answer at all, the first is accepted with 200
            // and the second refused with 503.
            if (n == 2)
                http->last().fail();
            else
                http->last().respond(n == 0 ? 200 : 503);
            advance(0ms);
        }
        ApiPlate::instance().fetch(u"043A0000190380"_s);
        answerAll(404);
        ApiProduct::instance().fetch(u"p1"_s);
        // The status is a success but the body cannot be parsed, which leads to another path that
        // might log the answer.
        answerAll(200, "not json");
        ApiHighScore::instance().save(QJsonObject{{"gameId", 1}, {"score", 7}});
        answerAll(200);
    }
    SignalRManager::instance().callService(true);
    advance(0ms);

    const QStringList lines = everyLine();
    // With no lines captured the search below would pass without having checked anything.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(logContains("*** ApiOrder.save: "));  // the log was captured
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
        EXPECT_FALSE(line.contains(second)) << line.toStdString();
        // Codes of all three days are searched in each line, not just the one of the day on which
        // the line was written.
        for (const QString& code : dayCodes)
            EXPECT_FALSE(line.contains(code)) << line.toStdString();
    }
}

TEST_F(SecretsNotLoggedTest, WithTheConnectionLogOnEveryFrameIsLoggedButNoAccessToken) {
    // The rule turns on a log category that writes the received frames themselves, which is where
    // a token would appear in full.
    testsupport::LogRules rules(u"dorv.hub.connection.debug=true"_s);
    const QString token = u"sEcReT-aCcEsS-tOkEn-4711"_s;
    SignalRManager::instance();
    answerNegotiation();
    socket().serveOpen();
    serveLogin(token);
    ASSERT_EQ(ConfigManager::instance().customer->accessToken(), token);
    // The same token as a JSON text inside the frame, as a server may send it.
    socket().serveText(uR"({"C":"c","M":[{"H":"hub","M":"ssoLogin","A":["{\"data\":{\"at\":\")"_s +
                       token + uR"(\"}}"]}]})"_s);
    advance(0ms);
    int frames = 0;
    for (const QString& line : context.logLines())
        if (line.contains(u"] SignalR: "_s) && line.contains(u"ssoLogin"_s)) ++frames;
    // One frame comes from serveLogin() and one from the raw text, so both were logged and not
    // simply left out to hide the token.
    EXPECT_EQ(frames, 2);
    // The two checks cover the plain and the escaped form. In each only the value is replaced, and
    // the key and its quotes stay readable.
    EXPECT_TRUE(logContains(u"\"at\":\"(hidden)\""_s));
    EXPECT_TRUE(logContains(uR"(\"at\":\"(hidden)\")"_s));
    for (const QString& line : everyLine())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

}  // namespace
