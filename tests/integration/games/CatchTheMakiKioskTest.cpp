// Catch the maki in the kiosk binary against the stand-in back-end, driven
// through the control channel: the games action, the game's tile, Start, a
// guest who moves the bowl under the falling makis until some are caught, then
// lets the rest fall until the game ends and the high-score step follows.
#include "support/KioskFixture.h"

using namespace std::chrono_literals;

namespace {

using CatchTheMakiKioskTest = testsupport::KioskTest;

TEST_F(CatchTheMakiKioskTest, TheGameIsStartedFromTheGamesListAndMakisAreCaught) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(startGame(0));  // catch the maki's tile
    ASSERT_TRUE(waitForNode(named("ctm_gameset")));
    EXPECT_EQ(text(root(), "level_txt"), "1");
    EXPECT_EQ(text(root(), "punkte_txt"), "0");

    // The bowl goes under the lowest maki still above the catch zone, until
    // three makis are caught.
    int caught = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            const QJsonObject tree = root();
            const auto makis = collect(tree, "ctm_maki");
            caught = 0;
            const Node* lowest = nullptr;
            for (const Node& maki : makis) {
                if (maki.node.value("caught").toBool()) {
                    ++caught;
                    continue;
                }
                if (maki.stage.y() < 560 && (!lowest || maki.stage.y() > lowest->stage.y()))
                    lowest = &maki;
            }
            if (lowest) tap({lowest->stage.x() + 55, 400});
            return caught >= 3;
        },
        90000ms));
    const QJsonObject tree = root();
    EXPECT_GE(text(tree, "punkte_txt").toInt(), 150);
    const auto bowl = find(tree, named("ctm_schale_mc"));
    ASSERT_TRUE(bowl);
    EXPECT_EQ(bowl->node.value("y").toDouble(), 620);

    // Left alone, the game misses its makis and ends; the score goes on to the
    // high-score step.
    ASSERT_TRUE(waitFor(
        [&] {
            const QJsonObject now = root();
            return find(now, typed("HighScoreForm")) || find(now, typed("GameOver"));
        },
        120000ms));
    EXPECT_FALSE(find(root(), named("ctm_gameset")));
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
