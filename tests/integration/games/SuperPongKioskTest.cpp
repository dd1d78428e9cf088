// Super pong in the kiosk binary against the stand-in back-end, driven through
// the control channel: the games action, the game's tile, Start, the "Runde 1"
// screen, a while of play with the finger following the ball, then the finger
// keeping the paddle away until the computer has won the round and the score
// goes to the high-score step.
#include "support/KioskFixture.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class SuperPongKioskTest : public testsupport::KioskTest {
protected:
    static std::optional<Node> ballInPlay(const QJsonObject& tree) {
        auto ball = find(tree, named("Ball"));
        if (!ball || !ball->node.value("visible").toBool()) return std::nullopt;
        return ball;
    }
    bool move(QPointF p) { return ask(u"move %1 %2"_s.arg(p.x()).arg(p.y())).value("ok").toBool(); }
};

TEST_F(SuperPongKioskTest, SuperPongIsStartedFromTheGamesListAndPlayed) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(startGame(2));  // super pong's tile
    ASSERT_TRUE(waitForNode(named("maincontainer")));
    EXPECT_EQ(text(root(), "matchupTxt"), "Runde 1");
    EXPECT_EQ(text(root(), "level_txt"), "1");

    // The finger on the glass, as a guest's would be.
    ASSERT_TRUE(ask("press 1100 300").value("ok").toBool());
    ASSERT_TRUE(waitFor([&] { return ballInPlay(root()).has_value(); }, 30000ms))
        << tree().toStdString();

    // A while of play: the finger follows the ball until a point is decided.
    double lowestPaddle = 1e9, highestPaddle = -1e9;
    double firstBallX = 0;
    bool ballMoved = false;
    const bool decided = waitFor(
        [&] {
            const QJsonObject tree = root();
            const auto ball = ballInPlay(tree);
            if (const auto paddle = find(tree, named("playerPaddle"))) {
                lowestPaddle = std::min(lowestPaddle, paddle->node.value("y").toDouble());
                highestPaddle = std::max(highestPaddle, paddle->node.value("y").toDouble());
            }
            if (ball) {
                if (firstBallX == 0) firstBallX = ball->stage.x();
                ballMoved = ballMoved || ball->stage.x() != firstBallX;
                move({1100, ball->stage.y() + 10});
            }
            return text(tree, "playerscoreTxt") != "0" || text(tree, "oppscoreTxt") != "0";
        },
        60000ms);
    ASSERT_TRUE(decided) << tree().toStdString();
    EXPECT_TRUE(ballMoved);
    EXPECT_LT(lowestPaddle, highestPaddle) << "the guest's paddle followed the finger";
    ASSERT_TRUE(waitForNode(named("pointwonScreen")));

    // Now the finger keeps the paddle away from the ball: the computer wins the
    // round, and the game's end leads to the high-score step.
    const auto field = find(root(), named("gameScreen"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(waitFor(
        [&] {
            const QJsonObject tree = root();
            if (const auto ball = ballInPlay(tree))
                move(field->stage +
                     QPointF(1100, ball->node.value("y").toDouble() < 281 ? 530 : 30));
            return find(tree, typed("HighScoreForm")) || find(tree, typed("GameOver"));
        },
        240000ms))
        << tree().toStdString();
    ask("release 1100 300");
    EXPECT_FALSE(find(root(), named("maincontainer"))) << "the game's view is gone";
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
