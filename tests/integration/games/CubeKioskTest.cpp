// The cube puzzle in the kiosk binary against the stand-in back-end, driven
// through the control channel: the games action, the cube's tile, Start, level
// 1 rolled through to its target, the level select again, the save button
// handing the score to the high-score form, and the entry sent without a name.
#include "support/KioskFixture.h"

#include <cmath>
#include <numbers>

namespace {

class CubeKioskTest : public testsupport::KioskTest {
protected:
    QString text(const QString& name) { return KioskTest::text(root(), name); }
    // The cube is placed, faded in and at rest on its "stand" frame.
    bool cubeAtRest() {
        const auto block = find(root(), named("myBlock"));
        return block && block->node.value("currentFrame").toInt() == 1 &&
               block->node.value("alpha").toDouble() == 1;
    }
    // A point on an arrow of the pad: its buttons stand 74 px out along the
    // board's row and column directions.
    QPointF arrow(const Node& pad, double dx, double dy) {
        const double angle = std::atan2(dy, dx);
        return pad.stage + QPointF(74 * std::cos(angle), 74 * std::sin(angle));
    }
};

TEST_F(CubeKioskTest, TheCubeIsStartedFromTheGamesListAndPlayed) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(startGame(3));  // the cube's tile
    const auto gameset = waitForNode(named("cu_gameset"));
    ASSERT_TRUE(gameset);
    ASSERT_TRUE(waitForNode(named("levelContainer")));
    std::vector<Node> places;
    collect(root(), "selectLevelMc", {}, places);
    EXPECT_EQ(places.size(), 22u);

    // Level 1: a line of five plates from the start to the target, to the right.
    ASSERT_TRUE(tap(gameset->stage + QPointF(400, 400)));
    ASSERT_TRUE(waitFor([&] { return cubeAtRest(); })) << tree().toStdString();
    const auto pad = find(root(), named("steuerung"));
    ASSERT_TRUE(pad);
    const QPointF right = arrow(*pad, 39.8, -7.4);
    const QPointF left = arrow(*pad, -39.8, 7.4);

    ASSERT_TRUE(tap(left));  // a hole: refused
    ASSERT_TRUE(waitFor([&] { return cubeAtRest(); }));
    EXPECT_EQ(text("score_txt"), "0");
    for (int move = 1; move <= 5; ++move) {
        ASSERT_TRUE(tap(right));
        ASSERT_TRUE(waitFor([&] {
            return text("score_txt") == QString::number(20 * move) && cubeAtRest();
        })) << "move "
            << move;
    }
    ASSERT_TRUE(tap(right));  // into the target
    ASSERT_TRUE(waitForNode(named("levelContainer")));
    EXPECT_EQ(text("score_txt"), "620");
    EXPECT_EQ(text("level_txt"), "1");
    EXPECT_FALSE(find(root(), named("gameSprite")));

    const auto save = find(root(), named("backBtn_btn"));
    ASSERT_TRUE(save);
    ASSERT_TRUE(tap(save->stage + QPointF(130, 36)));
    // The score goes to the high-score step: with ten entries fetched, 620
    // enters the list. The form stands over the level select.
    const auto form = waitForNode(typed("HighScoreForm"));
    ASSERT_TRUE(form) << tree().toStdString();
    EXPECT_TRUE(find(root(), named("levelContainer")));
    ask("wait 500");  // its fade-in

    // Sent without a name: the entry is saved with an empty user name.
    auto send = find(form->node, named("btnSend"));
    ASSERT_TRUE(send);
    ASSERT_TRUE(tap(form->stage + send->stage + QPointF(150, 40)));
    QJsonArray saved;
    ASSERT_TRUE(waitFor([&] {
        saved = backend.control("GET", "/highscores").array();
        return !saved.isEmpty();
    }));
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject entry = saved[0].toObject();
    EXPECT_EQ(entry.value("gameId").toInt(), 4);
    EXPECT_EQ(entry.value("score").toInt(), 620);
    EXPECT_TRUE(entry.value("userName").isString());
    EXPECT_EQ(entry.value("userName").toString(), "");
    EXPECT_TRUE(waitFor([&] { return !find(root(), typed("HighScoreForm")); }));
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
