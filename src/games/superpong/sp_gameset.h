#pragma once

#include "games/gamelib/GameSet.h"
#include "games/superpong/sp_maincontainer.h"
#include "platform/display/DisplayEvents.h"
#include "platform/runtime/Millis.h"
#include "platform/runtime/Scope.h"
#include "platform/tween/Tween.h"

#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace games {

// Super pong: the guest's paddle on the right follows the finger, the
// computer's on the left chases the ball with a reaction time. Round 1 has one
// sweeping barrier, the final two; the first side to 5 points wins a round.
// Losing a round ends the game with "lost", winning the final with "won".
// Everything moves once per frame of the scheduler; the guest's paddle moves
// on each pointer move and is drawn at once.
class sp_gameset : public GameSet {
public:
    static inline const QString SYMBOL = QStringLiteral("sp_gameset");
    static inline const QString OPPONENT = QStringLiteral("Korvel's");

    static constexpr QPointF LAYOUT_AT{42, 0};
    static constexpr QPointF SERVE_AT{596, 281};
    // Where a ball that left the field upwards or downwards goes on.
    static constexpr QPointF PUT_BACK_AT{597, 281};
    static constexpr double ESCAPE_ABOVE = -15;
    static constexpr double ESCAPE_BELOW = 575;
    static constexpr double SERVE_X_SPEED = 25;
    static constexpr double SERVE_Y_SPEED = 2;
    static constexpr double PLAYER_X = 1165;
    static constexpr double OPPONENT_X = 35;
    static constexpr double PADDLE_HOME_Y = 281;
    static constexpr double PADDLE_TOP_Y = 73;
    static constexpr double PADDLE_BOTTOM_Y = 490;
    // The pointer band, on the game set, in which the guest's paddle follows.
    static constexpr double POINTER_ABOVE = 25;
    static constexpr double POINTER_BELOW = 535;
    static constexpr double ANGLE_FACTOR = 15;
    static constexpr double BARRIER_STEP = 10;
    static constexpr double BARRIER_TOP_LINE = 33;
    static constexpr double ROUND_ONE_TURN = 325;
    static constexpr double FINAL_TURN = 373;
    static constexpr double ROUND_ONE_BARRIER_Y = 30;
    static constexpr unsigned POINTS_TO_WIN = 5;
    static constexpr platform::Millis SCREEN{4000};
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double ARROWS_FADE_SECONDS = 1;
    static constexpr double RETURN_SECONDS = 0.3;
    static constexpr double ROUND_ONE_REACTION = 0.24;
    static constexpr double FINAL_REACTION = 0.13;
    static constexpr int RETURN_POINTS = 10;
    static constexpr int POINT_POINTS = 100;
    static constexpr int ROUND_ONE_BONUS = 1000;

    sp_gameset();
    QString typeName() const override { return SYMBOL; }

    int score() const override { return _score; }
    // Score 0, round 1, no points; a new layout with the field and the screens
    // hidden, nothing of the previous game still running.
    void reset() override;
    // Runs the game from the matchup screen of round 1.
    void start() override;
    // The game looks its texts up when it shows them.
    void localize(const GameLabels&) override {}
    // Stops the frames, the pointer, the screens' timers and every tween; no
    // end follows.
    void destroy() override;

    // The layout of the current game (none once the game set has left the stage).
    const std::shared_ptr<sp_maincontainer>& layout() const { return _layout; }
    int level() const { return _level; }
    unsigned playerRoundsWon() const { return _playerRoundsWon; }
    unsigned opponentRoundsWon() const { return _opponentRoundsWon; }
    // Whether a serve is in play: the frames step and the pointer steers.
    bool inPlay() const { return !_rally.empty(); }

    // The ball's step per frame.
    double ballxSpeed = 0;
    double ballySpeed = 0;
    // The computer's reaction time in seconds.
    double opponentpaddleSpeed = ROUND_ONE_REACTION;
    // Whether this serve has given the computer, or the guest, its point.
    bool playerscoreoneUp = false;
    bool oppscoreoneUp = false;
    QString pointwonName;
    QString oppplayerIdentity = OPPONENT;

protected:
    void onRemovedFromStage() override;

private:
    // A barrier's sweep: down from above its top line, up from below its
    // turning line; one never sent either way stands still.
    struct Sweep {
        bool down = false;
        bool up = false;
        void step(platform::DisplayObject& barrier, double turningLine);
    };
    struct Barrier {
        platform::DisplayObject* part;
        Sweep* sweep;
        double turningLine;
    };

    void stopAll();
    void buildLayout();
    void showMatchup();
    void onMatchupTimer();
    void beginRound();
    void serve();
    void step();
    void onPointerMove(platform::MouseEvent& event);
    void steerOpponent();
    void chaseWithOpponent(double y, double seconds, bool keepInField);
    // Sends the ball away from a paddle or barrier it touches, at the angle of
    // where it meets it.
    void rebound(const platform::DisplayObject& collider);
    // Whether the ball has crossed the line of a goal on the right or the left.
    bool pastGoalLine(const platform::DisplayObject& goal, bool right) const;
    void point(bool guest);
    void showPointScreen(bool guest);
    void showRoundEnd(bool guest);
    void onRoundEndTimer();
    void showScore();
    // The paddle put back on the field's edge when it touches a border.
    void keepInField(platform::DisplayObject& paddle) const;
    // The round's barriers in the order the ball meets them.
    std::vector<Barrier> roundBarriers();
    void hideBarriers();
    // Made visible at opacity 0, then faded in.
    void fadeIn(platform::DisplayObject& screen, platform::tween::Animation::Callback done = {});
    void fadeOut(platform::DisplayObject& screen, double seconds,
                 platform::tween::Animation::Callback done = {});
    // A screen's 4000 ms, counted from when it is shown.
    void afterScreen(platform::tween::Animation::Callback fn);

    int _score = 0;
    int _level = 1;
    unsigned _playerRoundsWon = 0;
    unsigned _opponentRoundsWon = 0;
    QString _playerIdentity;
    bool _guestWonRound = false;
    bool _borderContact = false;
    std::array<Sweep, 3> _sweeps;
    std::shared_ptr<sp_maincontainer> _layout;
    // The computer paddle's tween of the last frame and when it began (s).
    std::shared_ptr<platform::tween::Tween> _chase;
    double _chaseBegan = 0;
    // The serve in play: the frame step and the pointer.
    platform::Scope _rally;
    // Everything else a game runs: the screens' timers and the tweens.
    platform::Scope _scope;
};

}  // namespace games
