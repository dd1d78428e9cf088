/*
 * Checks how a log line gets its area from the path of the source file that wrote it, and what the
 * logging rules do with that area. A line goes two ways: into the context's in-memory log whatever
 * the rules say, and to stderr when its area is enabled. The tests therefore set rules, capture
 * stderr and compare both. Qt's filter rules are process-wide, so the tests that change them hold
 * a LogRules object.
 */
#include "platform/runtime/Log.h"
#include "platform/runtime/Settings.h"

#include "support/ContextFixture.h"
#include "support/LogCapture.h"

using testsupport::LogRules;
using testsupport::StderrCapture;

namespace {

class LogAreaTest : public testsupport::ContextTest {
protected:
    LogAreaTest() { context.setLogToStderr(true); }
    static const QLoggingCategory& area(const char* file) { return platform::logArea(file); }
};

TEST_F(LogAreaTest, ALinesAreaIsTheFolderOfItsFile) {
    // The first folder under src names the area; in these rows net and api add a second level,
    // while display, i18n and signalr do not. A folder name must match whole, so platformer is not
    // platform. In the tests path under /home/me/src the last src is followed by kiosk, which is
    // no known folder, and the area falls back to dorv.
    const std::pair<const char*, const char*> cases[] = {
        {"/work/kiosk/src/views/EntryPage.cpp", "dorv.views"},
        {"../src/platform/net/QtHttp.cpp", "dorv.platform.net"},
        {"src/platform/display/MovieClip.cpp", "dorv.platform"},
        {"/k/src/data/api/AbstractApi.cpp", "dorv.data.api"},
        {"/k/src/data/AssetManager.cpp", "dorv.data"},
        {"/k/src/core/i18n/L.cpp", "dorv.core"},
        {"/k/src/hub/signalr/Connection.cpp", "dorv.hub"},
        {"/k/src/games/cube/Cube.cpp", "dorv.games"},
        {"/k/src/shell/Main.cpp", "dorv.shell"},
        // The last src folder counts: a checkout may itself lie under a src folder.
        {"/home/me/src/kiosk/src/views/components/CachedPicture.cpp", "dorv.views"},
        {"/home/me/src/kiosk/tests/views/WidgetsTest.cpp", "dorv"},
        {"/k/src/platformer/Thing.cpp", "dorv"},
        {"/k/tools/snap/main.cpp", "dorv"},
        {"", "dorv"},
    };
    for (const auto& [file, name] : cases) {
        SCOPED_TRACE(file);
        EXPECT_STREQ(area(file).categoryName(), name);
    }
}

TEST_F(LogAreaTest, TheRulesSwitchAnAreasStderrAndTheInMemoryLogKeepsEveryLine) {
    struct Case {
        const char* rules;
        // Views, back-end requests, the hub connection: on stderr.
        bool views, api, connection;
    };
    // With no rules the hub connection is off and the other two are on. Later rules override
    // earlier ones, which is how the third row keeps data.api while dorv.* turns the rest off.
    const Case cases[] = {
        {"", true, true, false},
        {"dorv.views.debug=false", false, true, false},
        {"dorv.*.debug=false\ndorv.data.api.debug=true", false, true, false},
        {"dorv.hub.connection.debug=true", true, true, true},
        {"dorv.*.debug=false", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        LogRules rules(c.rules);
        context.clearLog();
        StderrCapture err;
        platform::debugLine(area("/k/src/views/A.cpp"), "*** a view");
        platform::debugLine(area("/k/src/data/api/B.cpp"), "GET https://api/x");
        platform::debugLine(platform::hubConnectionArea(), "[1.1.27 12:00:00] SignalR: Stop");
        EXPECT_EQ(context.logLines(), (QStringList{"*** a view", "GET https://api/x",
                                                   "[1.1.27 12:00:00] SignalR: Stop"}));
        const QString out = err.text();
        EXPECT_EQ(out.contains("*** a view\n"), c.views);
        EXPECT_EQ(out.contains("GET https://api/x\n"), c.api);
        EXPECT_EQ(out.contains("SignalR: Stop\n"), c.connection);
    }
}

TEST_F(LogAreaTest, ALineIsOfTheCallersAreaNotOfTheLogsOwn) {
    // This file lies outside src: area dorv, though debugLine is the platform's.
    const std::pair<const char*, bool> cases[] = {
        {"dorv.debug=false", false},
        {"dorv.debug=true\ndorv.platform.debug=false", true},
    };
    // In the second pass the platform area is off and the line must still appear, which would fail
    // if debugLine used the area of its own source file.
    for (const auto& [ruleText, onStderr] : cases) {
        SCOPED_TRACE(ruleText);
        LogRules rules(ruleText);
        context.clearLog();
        StderrCapture err;
        platform::debugLine("from a test");
        EXPECT_EQ(context.logLines(), QStringList{"from a test"});
        EXPECT_EQ(err.text(), onStderr ? "from a test\n" : "");
    }
}

TEST_F(LogAreaTest, TheSettingSwitchesAreasAndABadRuleIsLeftOutWithALine) {
    LogRules restore("");
    context.setLogToStderr(false);
    // Rules are split at semicolons, and blanks around names and values are dropped. The two bad
    // ones are refused singly, so the good ones still apply and games stays enabled; the escape
    // character is logged as visible text.
    context.setSetting("logRules",
                       " dorv.views.debug = false ;dorv.hub.connection.debug=true;"
                       "dorv.games.debug=maybe;\x1b[2Jnonsense");
    platform::applyLogRules(platform::Settings::logRules());
    EXPECT_FALSE(area("/k/src/views/A.cpp").isDebugEnabled());
    EXPECT_TRUE(platform::hubConnectionArea().isDebugEnabled());
    EXPECT_TRUE(area("/k/src/games/A.cpp").isDebugEnabled());
    EXPECT_EQ(context.logLines(),
              (QStringList{"*** logging rule not understood, left out: dorv.games.debug=maybe",
                           "*** logging rule not understood, left out: \\x1b[2Jnonsense"}));
    // No rules at all leave the ones in force.
    platform::applyLogRules("");
    EXPECT_FALSE(area("/k/src/views/A.cpp").isDebugEnabled());
}

}  // namespace
