/*
 * Tests the service-call button: a tap opens a call, the next one withdraws it, and both are sent
 * over HTTP or over the hub. The button changes at the tap, before an answer is there, and goes
 * back if the request fails. Tests therefore tap, serve an answer through the fake HTTP client or
 * the fake socket, and then compare openCall(), the caption, the bell and the log. The signal
 * switch and the state of the hub connection decide which way a change is sent.
 */
#include "support/WheelFixture.h"

#include "hub/SignalRManager.h"
#include "platform/tween/Timeline.h"

using namespace core;
using namespace hub;
using namespace views;
using namespace std::chrono_literals;

namespace {

// The service-call button on its own, on a stage.
class HelpButtonTest : public testsupport::WheelTest {
protected:
    HelpButtonTest() { stage->addChild(button); }
    QString caption() const { return button->label()->text(); }
    // Makes the hub adapter and lets its connection open; the registration is answered.
    SignalRManager& hubConnected() {
        // The switch comes first, then the manager, whose negotiation has to be answered before
        // its socket can open.
        ConfigManager::setSignal(true);
        auto& manager = SignalRManager::instance();
        answerNegotiation();
        socket().serveOpen();
        socket().serveText(R"({"I":"0"})");
        // Drops what was sent while connecting, so that index 0 is the first frame a test causes
        // itself.
        socket().sent.clear();
        return manager;
    }
    // Unpacks the i-th sent frame. The first entry of "A" is not an object but a string that holds
    // JSON of its own, so it is parsed a second time before "data" can be read.
    QJsonObject hubCall(int i) {
        const QJsonObject frame = QJsonDocument::fromJson(socket().sent.at(i).toUtf8()).object();
        EXPECT_EQ(frame.value("M"), "serviceCall");
        return QJsonDocument::fromJson(frame.value("A").toArray().at(0).toString().toUtf8())
            .object()
            .value("data")
            .toObject();
    }
    std::shared_ptr<HelpButton> button = std::make_shared<HelpButton>();
};

TEST_F(HelpButtonTest, TwoTapsSendACallAndItsWithdrawalOverHttp) {
    EXPECT_EQ(caption(), "SERVICE RUFEN");
    tapHelp();
    EXPECT_TRUE(button->openCall());
    EXPECT_EQ(caption(), "WIR SIND AUF DEM WEG");
    tapHelp();
    EXPECT_FALSE(button->openCall());
    EXPECT_EQ(caption(), "SERVICE RUFEN");
    const auto calls = serviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (QJsonObject{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", true}}));
    EXPECT_EQ(calls[1],
              (QJsonObject{{"seatnumber", 5}, {"Restaurantid", 98}, {"OpenCall", false}}));
    EXPECT_EQ(http->at(0).request.method, "PUT");
    EXPECT_TRUE(http->at(0).request.url.startsWith("https://api1.test/"));
    EXPECT_TRUE(http->at(0).request.url.endsWith("/ServiceCalls"));
}

TEST_F(HelpButtonTest, TheCaptionSizesTheBackgroundAndPlacesTheBell) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open) tapHelp();
        const double w = button->label()->width();
        EXPECT_NEAR(button->background()->width(), w, 1e-6);
        // The button's origin is at its middle: with a label 200 px wide, the label starts at -100
        // and the bell stands at -100 + BELL_INSET. Both must be set again whenever the caption
        // changes, as the open and closed texts differ in length.
        EXPECT_NEAR(button->bell()->x(), -w / 2 + HelpButton::BELL_INSET, 1e-6);
        EXPECT_NEAR(button->label()->x() + w / 2, 0, 1e-6) << "centred on the button";
    }
}

TEST_F(HelpButtonTest, TheBellSwingsForACallAndStopsUprightOnWithdrawal) {
    auto& bell = *button->bell();
    tapHelp();
    advance(600ms);
    EXPECT_NEAR(bell.rotation(), 40, 1);
    advance(700ms);
    EXPECT_NE(bell.rotation(), 0);
    tapHelp();  // in the middle of the swing
    // Upright at once, with no time passing after the tap. The 2 s that follow show that no rest
    // of the old swing turns the bell again.
    EXPECT_EQ(bell.rotation(), 0);
    advance(2000ms);
    EXPECT_EQ(bell.rotation(), 0);
    // The third tap opens a new call, so the swing must be able to start afresh after it was cut
    // short.
    tapHelp();
    advance(4200ms);
    EXPECT_NEAR(bell.rotation(), 0, 1e-6) << "the swing ends upright";
    EXPECT_FALSE(button->bellTimeline()->isActive());
}

TEST_F(HelpButtonTest, ResetSendsOneWithdrawalOnlyWhenACallIsOpen) {
    // With no call open there is nothing to withdraw, so nothing is sent. Later the second of two
    // resets is silent for the same reason, which leaves two requests in all: the call and one
    // withdrawal.
    button->reset();
    EXPECT_TRUE(serviceCalls().empty());
    tapHelp();
    button->reset();
    button->reset();
    const auto calls = serviceCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].value("OpenCall"), false);
    EXPECT_EQ(caption(), "SERVICE RUFEN");
}

TEST_F(HelpButtonTest, ALanguageChangeWhileACallIsOpenShowsTheWithdrawTextInIt) {
    tapHelp();
    struct Case {
        const LanguageEnum* language;
        const char* text;
    };
    for (const Case& c : {Case{&LanguageEnum::FR, "NOUS SOMMES EN ROUTE"},
                          Case{&LanguageEnum::EN, "WE'RE ON THE WAY"},
                          Case{&LanguageEnum::DE, "WIR SIND AUF DEM WEG"}}) {
        L::instance().setLocale(c.language);
        // Has to follow setLocale(). It picks the text by the state of the call as well as by the
        // language, so an open call keeps its withdraw text.
        button->localize();
        EXPECT_EQ(caption(), c.text);
    }
    // Withdraws the call, so the French text expected next is the one for calling.
    tapHelp();
    L::instance().setLocale(&LanguageEnum::FR);
    button->localize();
    EXPECT_EQ(caption(), "APPELER SERVICE");
}

TEST_F(HelpButtonTest, RemovalStopsTheBellAndTheTapsUntilAddedAgain) {
    tapHelp();
    advance(300ms);
    stage->removeChild(button);
    EXPECT_TRUE(logContains("*** remove HelpButton"));
    EXPECT_EQ(button->bell()->rotation(), 0);
    EXPECT_TRUE(button->openCall()) << "the call stays open";
    // Aimed at the place where the button was; the number of requests must stay at 1.
    tapHelp();
    EXPECT_EQ(serviceCalls().size(), 1u);
    stage->addChild(button);
    EXPECT_EQ(caption(), "WIR SIND AUF DEM WEG");
    // The call survived the removal, so this tap withdraws it instead of opening a second one.
    tapHelp();
    EXPECT_EQ(serviceCalls().size(), 2u);
}

// The mended fault: a call or withdrawal that never got through puts the button
// back as it was before the change, with its caption, and says so in the log.
TEST_F(HelpButtonTest, AFailedHttpCallOrWithdrawalPutsTheButtonBack) {
    struct Case {
        const char* name;
        std::function<void(platform::net::FakeHttpCall&)> answer;
        bool fails;
    };
    const std::vector<Case> cases{
        {"status 200", [](auto& c) { c.respond(200, "{}"); }, false},
        {"status 204", [](auto& c) { c.respond(204); }, false},
        {"status 400", [](auto& c) { c.respond(400, "bad"); }, true},
        {"status 503", [](auto& c) { c.respond(503); }, true},
        {"transfer failure", [](auto& c) { c.fail(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // logContains() looks through the whole log, so a message from an earlier case would
        // otherwise count for this one.
        context.clearLog();
        // A call...
        ASSERT_FALSE(button->openCall());
        tapHelp();
        c.answer(http->last());
        // Lets the answer be delivered without moving the clock.
        advance(0ms);
        EXPECT_EQ(button->openCall(), !c.fails);
        EXPECT_EQ(caption(), c.fails ? "SERVICE RUFEN" : "WIR SIND AUF DEM WEG");
        EXPECT_EQ(logContains("HelpButton: the service call failed"), c.fails);
        if (c.fails) {
            EXPECT_EQ(button->bell()->rotation(), 0);
            EXPECT_FALSE(button->bellTimeline()->isActive()) << "the bell stops";
            tapHelp();  // open it for the withdrawal below
            http->last().respond(200, "{}");
            advance(0ms);
        }
        // ...and its withdrawal.
        ASSERT_TRUE(button->openCall());
        tapHelp();
        c.answer(http->last());
        advance(0ms);
        EXPECT_EQ(button->openCall(), c.fails);
        EXPECT_EQ(caption(), c.fails ? "WIR SIND AUF DEM WEG" : "SERVICE RUFEN");
        EXPECT_EQ(logContains("HelpButton: the service withdrawal failed"), c.fails);
        // A failed withdrawal leaves the call open, but the next case starts from a button without
        // one. The reset and its good answer bring it there.
        if (c.fails) {
            button->reset();
            http->last().respond(200, "{}");
            advance(0ms);
        }
    }
}

TEST_F(HelpButtonTest, AFailureOfAnOlderChangeLeavesANewerOneStanding) {
    // Over HTTP the client answers only its latest request: the older one is dropped.
    tapHelp();
    auto& call = http->last();
    tapHelp();
    // Sending the withdrawal closed the older request, so that one can no longer answer and change
    // the button.
    EXPECT_TRUE(call.closed());
    http->last().fail();
    advance(0ms);
    // Going back means the state just before the failed change, which here is the open call and
    // not the button's first state.
    EXPECT_TRUE(button->openCall()) << "the withdrawal failed: the call is open again";
    // Over the hub both are out at once; the call's fault comes after the withdrawal.
    button->reset();
    http->last().respond(200, "{}");
    advance(0ms);
    ASSERT_FALSE(button->openCall());
    hubConnected();
    tapHelp();
    tapHelp();
    ASSERT_EQ(socket().sent.size(), 2);
    // The id of the first invocation, the call. Hub answers are matched by this id, so the error
    // reaches the older change although a newer one has been sent since.
    const QString first =
        QJsonDocument::fromJson(socket().sent.at(0).toUtf8()).object().value("I").toString();
    socket().serveText(QStringLiteral(R"({"I":"%1","E":"late"})").arg(first));
    // The late fault is still logged, but it must not touch the button, whose state belongs to the
    // withdrawal now.
    EXPECT_TRUE(logContains("HelpButton: the service call failed"));
    EXPECT_FALSE(button->openCall()) << "the newer withdrawal stands";
    EXPECT_EQ(caption(), "SERVICE RUFEN");
}

TEST_F(HelpButtonTest, OverTheHubCallsGoAsInvocationsByTheSwitchAtTheTap) {
    hubConnected();
    tapHelp();
    // The switch is read at each tap: the first and third change go over the hub and the second
    // over HTTP, although the connection stays open throughout.
    ConfigManager::setSignal(false);
    tapHelp();
    ConfigManager::setSignal(true);
    tapHelp();
    ASSERT_EQ(socket().sent.size(), 2);
    // The hub expects other keys than the HTTP body does, for the same 98, 5 and state.
    EXPECT_EQ(hubCall(0), (QJsonObject{{"restaurantId", 98}, {"dorvNo", 5}, {"callState", true}}));
    EXPECT_EQ(hubCall(1).value("callState"), true);
    const auto overHttp = serviceCalls();
    ASSERT_EQ(overHttp.size(), 1u);
    EXPECT_EQ(overHttp[0].value("OpenCall"), false);
    EXPECT_TRUE(button->openCall());
}

TEST_F(HelpButtonTest, AHubCallThatFaultsPutsTheButtonBackAndOneTheHubWouldDropGoesOverHttp) {
    // Not connected yet: the call goes over HTTP, so that it reaches the staff.
    ConfigManager::setSignal(true);
    auto& manager = SignalRManager::instance();
    // The negotiation has not been answered yet, and an invocation sent now would be lost.
    ASSERT_EQ(manager.state(), ConnectionState::CONNECTING);
    tapHelp();
    EXPECT_TRUE(button->openCall());
    EXPECT_EQ(caption(), "WIR SIND AUF DEM WEG");
    EXPECT_TRUE(logContains("hub not connected: the service call goes over HTTP"));
    ASSERT_EQ(serviceCalls().size(), 1u);
    EXPECT_EQ(serviceCalls()[0].value("OpenCall"), true);
    http->last().respond(200, "{}");
    advance(0ms);
    EXPECT_TRUE(button->openCall());
    tapHelp();
    http->last().respond(200, "{}");
    advance(0ms);
    ASSERT_FALSE(button->openCall());

    answerNegotiation();
    socket().serveOpen();
    socket().serveText(R"({"I":"0"})");
    socket().sent.clear();
    struct Case {
        const char* name;
        QString answer;  // to invocation id {id}
        bool fails;
    };
    const std::vector<Case> cases{
        {"result", R"({"I":"%1","R":true})", false},
        {"error", R"({"I":"%1","E":"no such seat"})", true},
        {"hub exception", R"({"I":"%1","E":"refused","H":true,"D":{"code":1}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context.clearLog();
        // The cases build on each other. The button starts closed, so "result" tries a call and
        // leaves it open; the two errors then try withdrawals, and both put it back to open.
        const bool before = button->openCall();
        tapHelp();
        ASSERT_FALSE(socket().sent.isEmpty());
        const QString id =
            QJsonDocument::fromJson(socket().sent.last().toUtf8()).object().value("I").toString();
        EXPECT_EQ(button->openCall(), !before) << "flipped while the answer is out";
        socket().serveText(c.answer.arg(id));
        EXPECT_EQ(button->openCall(), c.fails ? before : !before);
        // This beginning is shared by the messages for a failed call and a failed withdrawal, so
        // it fits whichever of the two the case has tried.
        EXPECT_EQ(logContains("HelpButton: the service"), c.fails);
    }
    if (!button->openCall()) {
        tapHelp();
        socket().serveText(QStringLiteral(R"({"I":"%1","R":true})")
                               .arg(QJsonDocument::fromJson(socket().sent.last().toUtf8())
                                        .object()
                                        .value("I")
                                        .toString()));
    }
    ASSERT_TRUE(button->openCall());

    // Reconnecting: the withdrawal goes over HTTP; only its failure puts the
    // button back.
    advance(22300ms);
    // No frame from the hub for 22.3 s has made the manager give up the connection and start a new
    // one.
    ASSERT_EQ(manager.state(), ConnectionState::RECONNECTING);
    // Requests from the first part of the test are still in the list, so only the increase is
    // checked.
    const std::size_t before = serviceCalls().size();
    button->reset();
    ASSERT_EQ(serviceCalls().size(), before + 1);
    EXPECT_EQ(serviceCalls().back().value("OpenCall"), false);
    EXPECT_FALSE(button->openCall());
    // The button already shows the withdrawal as done. The error status takes that back: the call
    // is open again, its caption returns, and the status appears in the log.
    http->last().respond(500, "busy");
    advance(0ms);
    EXPECT_TRUE(button->openCall());
    EXPECT_EQ(caption(), "WIR SIND AUF DEM WEG");
    EXPECT_TRUE(logContains("HelpButton: the service withdrawal failed: HTTP status 500"));
}

}  // namespace
