/*
 * Checks that --set arguments are taken out of the command line and stored as settings, while the
 * program name and the other arguments stay in order.
 */
#include "platform/runtime/CommandLine.h"
#include "support/ContextFixture.h"

class CommandLineTest : public testsupport::ContextTest {};

TEST_F(CommandLineTest, SetArgumentsBecomeSettings) {
    // Both --set NAME=VALUE and --set=NAME=VALUE are taken. The first equals sign splits, so a=b=c
    // stores b=c under a; an empty value counts as set, but an empty name is refused. The last
    // --set has nothing after it.
    const QStringList rest = platform::applySetArguments(
        context, {"dorv-kiosk", "--set", "staticBase=http://127.0.0.1:9/s/", "--fullscreen",
                  "--set=accessCode=MMMM", "--set", "accessCode=RRRR", "--set", "empty=", "--set",
                  "a=b=c", "--set", "noequals", "--set", "=x", "--set"});
    EXPECT_EQ(rest, (QStringList{"dorv-kiosk", "--fullscreen"}));
    EXPECT_EQ(context.setting("staticBase"), "http://127.0.0.1:9/s/");
    EXPECT_EQ(context.setting("accessCode"), "RRRR") << "later ones win";
    EXPECT_TRUE(context.hasSetting("empty"));
    EXPECT_EQ(context.setting("a"), "b=c");
    EXPECT_FALSE(context.hasSetting("noequals"));
    EXPECT_FALSE(context.hasSetting(""));
    EXPECT_TRUE(logContains("--set needs NAME=VALUE, got: noequals"));
    EXPECT_TRUE(logContains("--set needs NAME=VALUE"));
}
