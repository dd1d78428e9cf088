/*
 * Checks the three ways of writing through Log: a plain line, an alert that is also logged, and a
 * debug message that depends on the ConfigManager switch. The results are read from the context's
 * log lines, from AlertRecorder, which lists the alerts shown, and from the fake alert port, which
 * plays the user's button press.
 */
#include "core/ConfigManager.h"
#include "core/Log.h"
#include "platform/device/alert/FakeAlertPort.h"
#include "support/ContextFixture.h"
#include "support/LogCapture.h"

using namespace core;

using platform::device::AlertRecorder;

class LogTest : public testsupport::ContextTest {
protected:
    const std::vector<platform::device::ShownAlert>& shown() {
        return AlertRecorder::instance().shownAlerts();
    }
};

TEST_F(LogTest, LogWritesOneLineWithThePrefix) {
    Log::log("hello");
    EXPECT_EQ(context.logLines(), QStringList{"*** hello"});
}

TEST_F(LogTest, AlertWithoutPortIsLoggedAndRecordedWithDefaults) {
    // This second context takes the place of the fixture's while it lives and has no alert port,
    // so the alert can only be logged and recorded.
    platform::Context bare(std::make_unique<platform::Scheduler>());
    bare.setLogToStderr(false);
    Log::alert("Keine Verbindung");
    EXPECT_EQ(bare.logLines(), QStringList{"*** Hinweis\nKeine Verbindung"});
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Hinweis");
    EXPECT_EQ(shown()[0].message, "Keine Verbindung");
    EXPECT_EQ(shown()[0].buttons, QStringList{"OK"});
}

TEST_F(LogTest, AlertReachesThePortAndReportsThePressedButton) {
    auto& port = fakes.alerts;
    int pressed = -1;
    platform::Scope scope;
    Log::alert(scope, "Nochmals?", "Achtung", {"Ja", "Nein"}, [&](int i) { pressed = i; });
    Log::alert("Zweites");
    ASSERT_EQ(port->open().size(), 2u);
    EXPECT_EQ(port->open()[0].alert.title, "Achtung");
    EXPECT_EQ(port->open()[0].alert.buttons, (QStringList{"Ja", "Nein"}));
    // With two alerts open, press answers the first in line and returns true; once none is open it
    // returns false. The recorder still counts both, since an answer does not remove them from it.
    EXPECT_TRUE(port->press(1));
    EXPECT_EQ(pressed, 1);
    // The second had no callback: pressing it must not fail.
    EXPECT_TRUE(port->press(0));
    EXPECT_FALSE(port->press(0));
    EXPECT_EQ(shown().size(), 2u);
}

TEST_F(LogTest, AnAnswerAfterItsScopeHasGoneReachesNoOne) {
    auto& port = fakes.alerts;
    int pressed = -1;
    {
        platform::Scope scope;
        Log::alert(scope, "Nochmals?", "Achtung", {"Ja", "Nein"}, [&](int i) { pressed = i; });
    }
    // The alert outlives its scope and can still be pressed, but the callback is dropped, so the
    // reference to pressed is not used.
    EXPECT_TRUE(port->press(0));
    EXPECT_EQ(pressed, -1);
}

TEST_F(LogTest, DebugShowsOnlyWhileTheDebugSwitchIsOn) {
    struct Case {
        bool debug;
        QString title;
        QStringList lines;
        size_t alerts;
    };
    // The log line shows the title in capitals while the alert keeps it as given. With the switch
    // off there is neither a line nor an alert.
    const Case cases[] = {
        {true, "Debug", {"*** DEBUG\nmsg"}, 1},
        {true, "Stats", {"*** STATS\nmsg"}, 1},
        {false, "Debug", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + (c.debug ? " on" : " off"));
        context.clearLog();
        AlertRecorder::instance().clear();
        ConfigManager::setDebug(c.debug);
        // The one-argument call is what tests the default title.
        if (c.title == "Debug")
            Log::debug("msg");
        else
            Log::debug("msg", c.title);
        EXPECT_EQ(context.logLines(), c.lines);
        ASSERT_EQ(shown().size(), c.alerts);
        if (c.alerts) {
            EXPECT_EQ(shown()[0].title, c.title);
            EXPECT_EQ(shown()[0].buttons, QStringList{"OK"});
        }
    }
}

TEST_F(LogTest, EachLineIsOfTheCallersAreaNotOfTheLogsOwn) {
    context.setLogToStderr(true);
    ConfigManager::setDebug(true);
    // This file lies outside src (area dorv): the core's and the platform's rules miss it.
    testsupport::LogRules rules("dorv.core.debug=false\ndorv.platform.debug=false");
    testsupport::StderrCapture err;
    Log::log("one");
    Log::alert("two", "Achtung");
    Log::debug("three");
    EXPECT_EQ(err.text(), "*** one\n*** Achtung\ntwo\n*** DEBUG\nthree\n");
}
