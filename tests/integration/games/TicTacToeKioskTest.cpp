// The games end to end: the kiosk binary against the stand-in back-end,
// driven through its control channel. A guest opens the games list, starts
// tic-tac-toe, plays it to its end against the computer, enters a name and
// sends it; the stand-in records the entry.
#include "support/KioskFixture.h"

#include <QRegularExpression>

#include <array>

using namespace std::chrono_literals;

namespace {

class TicTacToeKioskTest : public testsupport::KioskTest {
protected:
    // The marks of the board's nine tiles: 'X', 'O' or ' ', and their stage points.
    struct Board {
        std::array<char, 9> marks{};
        std::array<QPointF, 9> centres{};
        bool glowing = false;
    };
    static bool visibleChild(const QJsonObject& tile, const QString& name) {
        auto c = find(tile, named(name));
        return c && c->node.value("visible").toBool();
    }
    std::optional<Board> board(const QJsonObject& root) {
        Board b;
        for (int n = 1; n <= 9; ++n) {
            auto tile = find(root, named("tile" + QString::number(n)));
            if (!tile) return std::nullopt;
            b.marks[n - 1] = visibleChild(tile->node, "ttt_toe_mc")   ? 'X'
                             : visibleChild(tile->node, "ttt_tac_mc") ? 'O'
                                                                      : ' ';
            b.glowing = b.glowing || visibleChild(tile->node, "ttt_toe_glow_mc") ||
                        visibleChild(tile->node, "ttt_tac_glow_mc");
            b.centres[n - 1] = tile->stage + QPointF(100, 74);
        }
        return b;
    }
    // The guest's move: a win, else a block, else the centre, else the first free tile.
    static int guestMove(const Board& b) {
        static const int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                        {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
        for (char who : {'X', 'O'})
            for (const auto& l : lines) {
                int mine = 0, free = -1;
                for (int i : l) {
                    if (b.marks[i] == who) ++mine;
                    if (b.marks[i] == ' ') free = i;
                }
                if (mine == 2 && free >= 0) return free;
            }
        if (b.marks[4] == ' ') return 4;
        for (int i = 0; i < 9; ++i)
            if (b.marks[i] == ' ') return i;
        return -1;
    }
};

TEST_F(TicTacToeKioskTest, ATicTacToeGamePlayedToItsEndEntersItsScoreInTheList) {
    writeGoodSettings();
    startKiosk();
    ASSERT_TRUE(chooseFromWheel(2));  // the games arm

    auto tile = waitForNode(named("GameItem_6"));
    ASSERT_TRUE(tile) << tree().toStdString();
    ask("wait 2500");  // the wheel closes and the button fades in
    tile = waitForNode(named("GameItem_6"));
    ASSERT_TRUE(tap(tile->stage + QPointF(380, 88)));
    auto start = waitForNode(named("btnStart"));
    ASSERT_TRUE(start) << tree().toStdString();
    ASSERT_TRUE(tap(start->stage + QPointF(160, 42)));
    ASSERT_TRUE(waitForNode(named("ttt_gameset")));

    // Ten rounds at the most, each of at most five moves of the guest.
    std::optional<Node> form;
    for (int step = 0; step < 200 && !form; ++step) {
        const QJsonObject root = ask("tree").value("tree").toObject();
        form = find(root, named("HighScoreForm"));
        if (form) break;
        ASSERT_FALSE(find(root, named("GameOver"))) << "a game of ten rounds scores";
        auto b = board(root);
        if (!b || b->glowing) {
            ask("wait 800");
            continue;
        }
        int xs = 0, os = 0;
        for (char m : b->marks) xs += m == 'X', os += m == 'O';
        const int move = guestMove(*b);
        if (xs == os && move >= 0) {
            ASSERT_TRUE(tap(b->centres[move]));
        }
        ask("wait 700");
    }
    if (!form) form = waitForNode(named("HighScoreForm"), 30000ms);
    ASSERT_TRUE(form) << tree().toStdString();
    ask("wait 500");  // its fade-in

    auto body = find(form->node, named("tfBody"));
    ASSERT_TRUE(body);
    const auto points =
        QRegularExpression("(\\d+) Punkten").match(body->node.value("text").toString());
    ASSERT_TRUE(points.hasMatch()) << body->node.value("text").toString().toStdString();
    const int score = points.captured(1).toInt();
    EXPECT_GT(score, 0);

    auto name = find(form->node, named("tiUserName"));
    ASSERT_TRUE(tap(form->stage + name->stage + QPointF(300, 30)));
    ASSERT_TRUE(ask("type Mia").value("ok").toBool());
    auto send = find(form->node, named("btnSend"));
    ASSERT_TRUE(tap(form->stage + send->stage + QPointF(150, 40)));

    QJsonArray saved;
    ASSERT_TRUE(waitFor([&] {
        saved = backend.control("GET", "/highscores").array();
        return !saved.isEmpty();
    }));
    ASSERT_EQ(saved.size(), 1);
    const QJsonObject entry = saved[0].toObject();
    EXPECT_EQ(entry.value("gameId").toInt(), 6);
    EXPECT_EQ(entry.value("restaurantId").toInt(), 98);
    EXPECT_EQ(entry.value("score").toInt(), score);
    EXPECT_EQ(entry.value("languageId").toInt(), 1);
    EXPECT_EQ(entry.value("userName").toString(), "Mia");

    // The answer closes the form; the page is back at its intro.
    EXPECT_TRUE(waitFor(
        [&] { return !find(ask("tree").value("tree").toObject(), named("HighScoreForm")); }));
    EXPECT_TRUE(waitForNode(named("btnStart")));
    EXPECT_TRUE(alerts().isEmpty());
}

}  // namespace
