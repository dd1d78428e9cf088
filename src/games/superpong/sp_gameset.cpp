/*
 * Runs a two-round paddle game as a chain of timed screens and rallies. A matchup screen leads to
 * a serve, the frame step moves and tests the ball until a side scores, and the point leads to the
 * next serve or to the round's end, which opens the final or ends the game. _rally holds the frame
 * step and pointer of one serve, _scope the timers and tweens, so a point can stop play while
 * screens go on. Whatever replaces or drops _layout stops both scopes first, as their callbacks
 * use it.
 */
#include "games/superpong/sp_gameset.h"

#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/gamelib/kalkulationen.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <cmath>

using namespace platform;
using namespace Qt::StringLiterals;
using namespace core;

namespace games {

namespace {

Scheduler& scheduler() {
    return Context::current().scheduler();
}

double nowSeconds() {
    return scheduler().now() / 1000;
}

}  // namespace

sp_gameset::sp_gameset() : GameSet(SYMBOL) {
    setName(SYMBOL);
    reset();
}

// With a turning line of 325, a barrier at 30 is sent down to 40 and on to 320; the next call
// reaches 330, turns and steps back at once, so it shows 320 twice before it rises. Back at 30 it
// is above 33 and goes down again.
void sp_gameset::Sweep::step(DisplayObject& barrier, double turningLine) {
    if (barrier.y() < BARRIER_TOP_LINE) {
        down = true;
        up = false;
    }
    if (down) barrier.setY(barrier.y() + BARRIER_STEP);
    if (barrier.y() > turningLine) {
        up = true;
        down = false;
    }
    if (up) barrier.setY(barrier.y() - BARRIER_STEP);
}

void sp_gameset::reset() {
    stopAll();
    _score = 0;
    _level = 1;
    _playerRoundsWon = 0;
    _opponentRoundsWon = 0;
    ballxSpeed = 0;
    ballySpeed = 0;
    playerscoreoneUp = false;
    oppscoreoneUp = false;
    pointwonName.clear();
    buildLayout();
}

void sp_gameset::buildLayout() {
    if (_layout && _layout->parent() == this) removeChild(_layout.get());
    _layout = std::make_shared<sp_maincontainer>();
    _layout->setPosition(LAYOUT_AT.x(), LAYOUT_AT.y());
    addChild(_layout);
    hideBarriers();
    for (const auto& screen : {_layout->gameScreen, _layout->matchupScreen, _layout->pointwonScreen,
                               _layout->roundwonScreen})
        screen->setVisible(false);
}

void sp_gameset::hideBarriers() {
    for (const auto& barrier :
         {_layout->roundoneBarrier, _layout->roundtwobarrierOne, _layout->roundtwobarrierTwo})
        barrier->setVisible(false);
}

// Expects reset() to have put level and score back, since it touches neither. The layout may be
// gone after a removal from the stage and is then rebuilt.
void sp_gameset::start() {
    stopAll();
    if (!_layout) buildLayout();
    _playerIdentity = L::i18n(Index::TEXT_PLAYER_IDENTITY);
    _sweeps = {};
    _borderContact = false;
    // 30 lies above the top line of 33, so the first step sends this barrier down.
    _layout->roundoneBarrier->setY(ROUND_ONE_BARRIER_Y);
    showMatchup();
}

void sp_gameset::destroy() {
    stopAll();
}

void sp_gameset::stopAll() {
    _rally.clear();
    _scope.clear();
    _chase.reset();
}

void sp_gameset::onRemovedFromStage() {
    stopAll();
    if (_layout) removeChild(_layout.get());
    _layout.reset();
}

void sp_gameset::showMatchup() {
    hideBarriers();
    // Despite their names these count the points of the current round, hence zero before each
    // round; _score carries on.
    _playerRoundsWon = 0;
    _opponentRoundsWon = 0;
    _layout->playerscoreTxt->setText(u"0"_s);
    _layout->oppscoreTxt->setText(u"0"_s);
    oppplayerIdentity = OPPONENT;
    _layout->matchupTxt->setText(
        L::i18n(_level == 1 ? Index::TEXT_SUPERPONG_ROUND : Index::TEXT_SUPERPONG_FINAL));
    fadeIn(*_layout->matchupScreen);
    // The 4 s include the half second of fading in; with the fade out the screen is gone about 4.5
    // s after it appears.
    afterScreen([this] { onMatchupTimer(); });
}

void sp_gameset::onMatchupTimer() {
    if (_level == 1) {
        fadeOut(*_layout->info_arrow_computer_mc, ARROWS_FADE_SECONDS);
        fadeOut(*_layout->info_arrow_player_mc, ARROWS_FADE_SECONDS);
    }
    fadeOut(*_layout->matchupScreen, FADE_SECONDS, [this] { beginRound(); });
}

void sp_gameset::beginRound() {
    _layout->level_txt->setText(QString::number(_level));
    showScore();
    if (_level == 1) {
        opponentpaddleSpeed = ROUND_ONE_REACTION;
        fadeIn(*_layout->gameScreen, [this] { serve(); });
        return;
    }
    // serve() picks a random direction, so the fixed one is set after it. Later serves of the
    // final keep the random one.
    serve();
    // The final opens towards the guest.
    ballxSpeed = SERVE_X_SPEED;
    ballySpeed = SERVE_Y_SPEED;
    opponentpaddleSpeed = FINAL_REACTION;
}

void sp_gameset::serve() {
    auto& ball = *_layout->ball;
    auto& player = *_layout->playerPaddle;
    auto& opponent = *_layout->oppPaddle;
    ball.setPosition(SERVE_AT.x(), SERVE_AT.y());
    ball.setVisible(true);
    // A serve nudges the computer's paddle, not the guest's, by a fifth of the
    // way from the guest's paddle to the finger.
    opponent.setY(opponent.y() - (player.y() - _layout->gameScreen->mouseY()) / 5);
    opponent.setX(OPPONENT_X);
    // Moved home only after the nudge above has read where it stood: with the paddle at 281 and
    // the finger at 181 the computer's goes up by 20.
    player.setPosition(PLAYER_X, PADDLE_HOME_Y);
    playerscoreoneUp = false;
    oppscoreoneUp = false;
    hideBarriers();
    for (const Barrier& barrier : roundBarriers()) barrier.part->setVisible(true);
    // A draw in [0, 2) falls below 1 half the time. The ball starts right and down or left and up.
    const bool right = kalkulationen::generateRandom(2) < 1;
    ballxSpeed = right ? SERVE_X_SPEED : -SERVE_X_SPEED;
    ballySpeed = right ? SERVE_Y_SPEED : -SERVE_Y_SPEED;
    _chase.reset();
    scheduler().onFrame(_rally, [this] { step(); });
    if (Stage* s = stage())
        s->on<MouseEvent>(_rally, MouseEvent::MOUSE_MOVE,
                          [this](MouseEvent& e) { onPointerMove(e); });
}

// Built anew at each call, because the pointers are borrowed from the current layout and _sweeps.
std::vector<sp_gameset::Barrier> sp_gameset::roundBarriers() {
    if (_level == 1) return {{_layout->roundoneBarrier.get(), &_sweeps[0], ROUND_ONE_TURN}};
    return {{_layout->roundtwobarrierOne.get(), &_sweeps[1], FINAL_TURN},
            {_layout->roundtwobarrierTwo.get(), &_sweeps[2], FINAL_TURN}};
}

void sp_gameset::step() {
    auto& ball = *_layout->ball;
    const auto round = roundBarriers();
    for (const Barrier& barrier : round) barrier.sweep->step(*barrier.part, barrier.turningLine);

    ball.setPosition(ball.x() + ballxSpeed, ball.y() + ballySpeed);

    // The ball can overlap a border for several frames. _borderContact lets the first one flip the
    // speed, say 7 to -7, and holds off further flips until the ball touches neither border or
    // meets a paddle.
    for (const auto& border : {_layout->topBorder, _layout->bottomBorder})
        if (ball.hitTestObject(*border) && !_borderContact) {
            ballySpeed = -ballySpeed;
            _borderContact = true;
        }

    if (ball.y() < ESCAPE_ABOVE || ball.y() > ESCAPE_BELOW)
        ball.setPosition(PUT_BACK_AT.x(), PUT_BACK_AT.y());

    for (const Barrier& barrier : round)
        if (ball.hitTestObject(*barrier.part)) rebound(*barrier.part);
    if (!ball.hitTestObject(*_layout->topBorder) && !ball.hitTestObject(*_layout->bottomBorder))
        _borderContact = false;

    if (ball.hitTestObject(*_layout->playerPaddle)) {
        _score += RETURN_POINTS;
        showScore();
        // A paddle gives the ball a new vertical speed, which a border must be able to flip even
        // if the last contact has not ended.
        _borderContact = false;
        rebound(*_layout->playerPaddle);
    }

    // Steering comes after the guest's paddle, so a return is chased in the same frame; the
    // computer's own return sends its paddle home from the next frame on.
    steerOpponent();

    if (ball.hitTestObject(*_layout->oppPaddle)) {
        _borderContact = false;
        rebound(*_layout->oppPaddle);
    }

    // A ball over the right line is the computer's point. point() ends the rally, so the step
    // leaves right after it.
    if (pastGoalLine(*_layout->playerGoal, true) && !playerscoreoneUp) {
        point(false);
        return;
    }
    if (pastGoalLine(*_layout->opponentGoal, false) && !oppscoreoneUp) point(true);
}

bool sp_gameset::pastGoalLine(const DisplayObject& goal, bool right) const {
    // The whole line counts, above and below the drawn goal as well: a ball
    // that leaves the field sideways always gives a point.
    const QRectF b = _layout->ball->getBounds(nullptr);
    const QRectF g = goal.getBounds(nullptr);
    return right ? b.right() > g.left() : b.left() < g.right();
}

void sp_gameset::onPointerMove(MouseEvent& event) {
    auto& paddle = *_layout->playerPaddle;
    // The band is the field's, so the paddle meets the finger wherever the
    // field lies.
    const double y = _layout->gameScreen->globalToLocal(event.stagePoint()).y();
    // Each move covers a fifth of the gap: from 281 towards 381 the paddle goes to 301, then 317.
    // Outside the band it stays where it is.
    if (y > POINTER_ABOVE && y < POINTER_BELOW) paddle.setY(paddle.y() + (y - paddle.y()) / 5);
    keepInField(paddle);
    event.updateAfterEvent();
}

void sp_gameset::keepInField(DisplayObject& paddle) const {
    if (paddle.hitTestObject(*_layout->topBorder)) paddle.setY(PADDLE_TOP_Y);
    if (paddle.hitTestObject(*_layout->bottomBorder)) paddle.setY(PADDLE_BOTTOM_Y);
}

// The computer chases only a ball coming its way. A new linear tween starts each frame, so with
// frames 24 ms apart and a reaction of 0.24 s the paddle covers a tenth of the remaining gap per
// frame; a shorter reaction covers more.
void sp_gameset::steerOpponent() {
    if (ballxSpeed > 0)
        chaseWithOpponent(PADDLE_HOME_Y, RETURN_SECONDS, false);
    else if (ballxSpeed < 0)
        chaseWithOpponent(_layout->ball->y(), opponentpaddleSpeed, true);
}

void sp_gameset::chaseWithOpponent(double y, double seconds, bool keepIn) {
    // Each frame's tween replaces the last one. The last one is first brought to
    // this frame's time, so that the paddle takes one step per frame whether the
    // tweens' frame comes before or after this one.
    const double now = nowSeconds();
    if (_chase && _chase->isActive()) {
        _chase->seek(now - _chaseBegan, false);
        _chase->kill();
    }
    auto paddle = _layout->oppPaddle;
    auto vars = tween::Vars({{"y", y}}).ease(tween::ease::linear);
    if (keepIn) vars.onUpdate([this, paddle] { keepInField(*paddle); });
    // Held by _scope rather than _rally, so the paddle can finish its move after a point.
    _chase = tween::to(_scope, *paddle, seconds, vars);
    _chaseBegan = now;
}

void sp_gameset::rebound(const DisplayObject& collider) {
    // The ball goes away from the collider's middle, and one already going away
    // is left alone: at 25 px a frame it touches a 20 px paddle in two frames
    // in a row, and turning it back each time would hold it inside.
    const auto& ball = *_layout->ball;
    const double away = ball.x() < collider.x()   ? -1
                        : ball.x() > collider.x() ? 1
                                                  : (ballxSpeed > 0 ? -1 : 1);
    if (ballxSpeed * away > 0) return;
    // The collider's y is its middle, the ball's its top: flush with the top edge
    // the ball leaves at -7.5, flush with the bottom edge at +7.5.
    const double h = collider.height();
    // With a collider 100 high at 281 and a ball 20 high, a ball at y 271 gives 40 / 80 = 0.5 and
    // leaves level, one at 231 gives 0. A ball overhanging an edge leaves steeper than 7.5. The
    // collider has to be taller than the ball, or the division fails or flips the angle.
    const double rel = (ball.y() - (collider.y() - h / 2)) / (h - ball.height());
    ballySpeed = (rel - 0.5) * ANGLE_FACTOR;
    ballxSpeed = away * std::abs(ballxSpeed);
}

// The order matters: play stops before a screen appears, and pointwonName is set before the
// screens read it.
void sp_gameset::point(bool guest) {
    if (guest) {
        _layout->playerscoreTxt->setText(QString::number(++_playerRoundsWon));
        oppscoreoneUp = true;
    } else {
        _layout->oppscoreTxt->setText(QString::number(++_opponentRoundsWon));
        playerscoreoneUp = true;
    }
    ballxSpeed = 0;
    ballySpeed = 0;
    _rally.clear();
    _layout->ball->setVisible(false);
    pointwonName = guest ? _playerIdentity : oppplayerIdentity;
    const unsigned points = guest ? _playerRoundsWon : _opponentRoundsWon;
    if (points < POINTS_TO_WIN)
        showPointScreen(guest);
    else
        showRoundEnd(guest);
    if (guest) {
        _score += POINT_POINTS;
        showScore();
    }
}

void sp_gameset::showPointScreen(bool guest) {
    _layout->pointwonmessageTxt->setText(
        pointwonName + u' ' +
        L::i18n(guest ? Index::TEXT_SUPERPONG_POINT_WON : Index::TEXT_SUPERPONG_POINT_WON_ALT));
    fadeIn(*_layout->pointwonScreen);
    afterScreen([this] { fadeOut(*_layout->pointwonScreen, FADE_SECONDS, [this] { serve(); }); });
}

void sp_gameset::showRoundEnd(bool guest) {
    _guestWonRound = guest;
    QString line1, line2;
    if (!guest) {
        line1 = Index::TEXT_SUPERPONG_WINNER_ALT;
        line2 = Index::TEXT_SUPERPONG_GAME_OVER;
    } else if (_level == 1) {
        line1 = Index::TEXT_SUPERPONG_ROUND_WINNER;
        line2 = Index::TEXT_SUPERPONG_FINAL;
    } else {
        line1 = Index::TEXT_SUPERPONG_FINALE_WINNER;
        line2 = Index::TEXT_SUPERPONG_CHAMPION;
    }
    _layout->roundwonmessageTxt->setText(pointwonName + u' ' + L::i18n(line1));
    _layout->roundwonmessageTxt2->setText(L::i18n(line2));
    auto& screen = *_layout->roundwonScreen;
    if (guest) {
        screen.setAlpha(1);
        screen.setVisible(true);
    } else {
        fadeIn(screen);
    }
    afterScreen([this] { onRoundEndTimer(); });
}

// A lost round ends the game at either level. _level goes up before showMatchup(), which picks its
// text by it. Five points and the bonus make a round-one win worth 1500 besides the returns.
void sp_gameset::onRoundEndTimer() {
    _layout->roundwonScreen->setVisible(false);
    if (!_guestWonRound) {
        dispatchEnd(LOST);
    } else if (_level == 1) {
        _level = 2;
        showMatchup();
        _score += ROUND_ONE_BONUS;
        showScore();
    } else {
        dispatchEnd(WON);
    }
}

void sp_gameset::showScore() {
    _layout->score_txt->setText(QString::number(_score));
}

// Opacity goes to 0 before the part is shown, so it does not flash at full strength.
void sp_gameset::fadeIn(DisplayObject& screen, tween::Animation::Callback done) {
    screen.setAlpha(0);
    screen.setVisible(true);
    tween::to(_scope, screen, FADE_SECONDS,
              tween::Vars({{"alpha", 1}}).ease(tween::ease::linear).onComplete(std::move(done)));
}

void sp_gameset::fadeOut(DisplayObject& screen, double seconds, tween::Animation::Callback done) {
    tween::to(
        _scope, screen, seconds,
        tween::Vars({{"autoAlpha", 0}}).ease(tween::ease::linear).onComplete(std::move(done)));
}

// Bound to _scope, so stopAll() drops a screen change that is still waiting.
void sp_gameset::afterScreen(tween::Animation::Callback fn) {
    scheduler().callLater(_scope, SCREEN, std::move(fn));
}

}  // namespace games
