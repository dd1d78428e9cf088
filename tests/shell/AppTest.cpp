/*
 * Checks how command-line arguments become an options record with collected errors, and how a
 * window whose shape differs from the stage's turns its pixels into stage coordinates. The option
 * tests call the parser directly, with the program name as first entry; only the window test needs
 * the context fixture.
 */
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/window/StageWindow.h"
#include "shell/App.h"

#include "platform/runtime/Settings.h"
#include "support/ContextFixture.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

TEST(AppOptionsTest, ReadsTheFlags) {
    auto o = shell::parseOptions({"dorv-kiosk", "--control", "/tmp/c.sock", "--fullscreen",
                                  "--snap", "out.png", "--snap-after", "1500", "--quit-after-snap",
                                  "--snap-on-entry", "--set", "socketHub=1", "--set",
                                  "probeUrl=http://x/?q=2"});
    EXPECT_TRUE(o.errors.isEmpty());
    EXPECT_EQ(o.controlPath, "/tmp/c.sock");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.snapFile, "out.png");
    EXPECT_EQ(o.snapAfter, 1500ms);
    EXPECT_TRUE(o.quitAfterSnap);
    EXPECT_TRUE(o.snapOnEntry);
    ASSERT_EQ(o.settings.size(), 2u);
    // The value holds an equals sign of its own, so the pair must be split at the first one.
    EXPECT_EQ(o.settings[1].first, "probeUrl");
    EXPECT_EQ(o.settings[1].second, "http://x/?q=2");
}

TEST(AppOptionsTest, ReportsWhatItCannotRead) {
    // One mistake per row: no value, a pause that is no number, a pair without an equals sign, an
    // empty name, staticBase in the wrong case, an unknown flag.
    const QStringList bad[] = {
        {"k", "--control"},   {"k", "--snap-after", "soon"},  {"k", "--set", "novalue"},
        {"k", "--set", "=x"}, {"k", "--set", "staticbase=x"}, {"k", "--bogus"}};
    for (const auto& args : bad)
        EXPECT_FALSE(shell::parseOptions(args).errors.isEmpty()) << args.join(' ').toStdString();
}

TEST(AppOptionsTest, RefusesAnUnknownSettingAndNamesTheKnownOnes) {
    auto o = shell::parseOptions({"k", "--set", "mediaBase=http://m/", "--set", "colour=red"});
    // The bad pair costs one error and is dropped; the good one is kept.
    ASSERT_EQ(o.errors.size(), 1);
    const QString error = o.errors.first();
    EXPECT_TRUE(error.contains("colour")) << error.toStdString();
    for (const QString& name : Settings::names())
        EXPECT_TRUE(error.contains(name)) << name.toStdString();
    ASSERT_EQ(o.settings.size(), 1u);
    EXPECT_EQ(o.settings[0].first, "mediaBase");
}

class WindowTest : public testsupport::ContextTest {};

TEST_F(WindowTest, WindowMapsItsPixelsToDesignCoordinates) {
    auto stage = std::make_shared<Stage>();
    StageWindow window(stage);
    // The height sets the scale, 1000 / 800; 1280 units then take 1600 pixels, leaving (1920 -
    // 1600) / 2 = 160 on each side.
    window.resize(1920, 1000);  // wider: bars left and right, scale 1.25
    QPointF p = window.toStage(QPointF(160 + 1.25 * 100, 1.25 * 200));
    EXPECT_NEAR(p.x(), 100, 1e-9);
    EXPECT_NEAR(p.y(), 200, 1e-9);
}

}  // namespace
