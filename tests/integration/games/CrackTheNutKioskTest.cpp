// Crack the nut in the kiosk binary against the stand-in back-end, driven
// through the control channel: the games action, the game's tile, Start, the
// squares that light up in the show sequence found by the guest, the "Done"
// banner and level 2, then a wrong square, "Game Over" and the high-score step.
#include "support/KioskFixture.h"

#include <set>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class CrackTheNutKioskTest : public testsupport::KioskTest {
protected:
    std::vector<Node> squares() { return collect(root(), "cn_square"); }
    // Watches the show sequence of the level shown: the squares that light up,
    // until they have gone dark again and the grid takes taps.
    std::set<QString> watchSequence(int toFind) {
        std::set<QString> lit;
        waitFor(
            [&] {
                bool anyLit = false;
                for (const Node& s : squares())
                    if (s.node.value("lit").toBool()) {
                        anyLit = true;
                        lit.insert(s.node.value("name").toString());
                    }
                return int(lit.size()) == toFind && !anyLit;
            },
            60000ms);
        ask("wait 500");  // past the darkening: the grid takes taps
        return lit;
    }
    bool tapSquare(const QString& name) {
        for (const Node& s : squares())
            if (s.node.value("name").toString() == name) {
                const double side = 100 * s.node.value("scaleX").toDouble(1);
                return tap(s.stage + QPointF(side / 2, side / 2));
            }
        return false;
    }
};

TEST_F(CrackTheNutKioskTest, TheGameIsStartedFromTheGamesListAndPlayedUntilAWrongSquare) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(chooseFromWheel(2));
    ASSERT_TRUE(waitForNode(typed("EntertainmentPage"), 60000ms));
    settle();
    // Crack the nut's tile, the last, lies below the screen's edge: the list
    // is dragged up and left to come to rest first.
    ASSERT_TRUE(ask("press 640 650").value("ok").toBool());
    for (int y = 620; y >= 350; y -= 30) ask(u"move 640 %1"_s.arg(y));
    ask("wait 300");
    ask("release 640 350");
    settle();
    const auto tiles = collect(root(), "GameItem");
    ASSERT_EQ(tiles.size(), 5u);
    ASSERT_LT(tiles[4].stage.y() + 60, 780) << "the list did not scroll";
    ASSERT_TRUE(tap(tiles[4].stage + QPointF(200, 50)));

    const auto start = waitForNode(named("btnStart"));
    ASSERT_TRUE(start);
    ASSERT_TRUE(tap(start->stage + QPointF(60, 30)));
    ASSERT_TRUE(waitForNode(named("cn_gameset")));
    EXPECT_EQ(text(root(), "level_txt"), "1");
    ASSERT_EQ(squares().size(), 16u);

    const auto first = watchSequence(4);
    ASSERT_EQ(first.size(), 4u) << tree().toStdString();
    for (const QString& name : first) ASSERT_TRUE(tapSquare(name));
    EXPECT_TRUE(waitFor([&] { return text(root(), "score_txt") == "40"; }));
    EXPECT_EQ(text(root(), "TXT"), "+10");
    ASSERT_TRUE(waitFor([&] { return text(root(), "level_txt") == "2"; }, 30000ms));

    // Level 2: a square that did not light up ends the game.
    const auto second = watchSequence(4);
    ASSERT_EQ(second.size(), 4u);
    QString wrong;
    for (const Node& s : squares())
        if (!second.count(s.node.value("name").toString())) {
            wrong = s.node.value("name").toString();
            break;
        }
    ASSERT_TRUE(tapSquare(wrong));
    ASSERT_TRUE(waitFor([&] {
        const QJsonObject now = root();
        return find(now, typed("HighScoreForm")) || find(now, typed("GameOver"));
    }));
    EXPECT_FALSE(find(root(), named("cn_gameset")));
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
