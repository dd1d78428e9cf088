/*
 * Takes one game round a cycle of four states. Start leads from Intro to Playing, the game's WON
 * or LOST to Covered, and the fetched scores to Panel, whose close returns to Intro; a fetch
 * without an answer skips the panel. Start, game end and panel opening each check _state first, so
 * a late or repeated call is dropped. addGame() has to come before Start or Highscore can do
 * anything, and close() ends the listeners, the fetch and the game together.
 */
#include "games/GamePage.h"

#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/api/ApiHighScore.h"
#include "games/HighScorePage.h"
#include "games/IntroImageProxy.h"
#include "games/components/GameOver.h"
#include "games/components/HighScoreForm.h"
#include "games/gamelib/GameEvent.h"
#include "games/gamelib/IGame.h"
#include "games/gamelib/IOldGame.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Scheduler.h"
#include "views/components/loading/LoadingBar.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;
using namespace views;

namespace games {

namespace {
double now() {
    return Context::current().scheduler().now();
}

void label(const std::shared_ptr<Sprite>& button, const QString& textId) {
    library::childOf<TextField>(*button, u"mcGamePage"_s, u"tfLabel"_s)
        ->setText(L::i18n(textId).toUpper());
}
}  // namespace

GamePage::GamePage() : SymbolClip(u"mcGamePage"_s) {
    setName(u"GamePage"_s);
    _btnStart = child<Sprite>(u"btnStart"_s);
    _btnHighScore = child<Sprite>(u"btnHighScore"_s);
    _btnBack = child<Sprite>(u"btnBack"_s);
    for (const auto& b : {_btnStart, _btnHighScore, _btnBack}) b->setButtonMode(true);

    _btnStart->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { onStart(); });
    _btnHighScore->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { onHighScore(); });
    _btnBack->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        // Cleared first so that Back acts once: a second click finds no listener while the page is
        // being taken down.
        _scope.clear();
        if (_onBack) _onBack();
    });
    L::instance().addEventListener(_scope, AppEvent::LANGUAGE_CHANGED, [this](Event&) {
        localize();
        if (_game) _game->localize();
    });
    // A game whose view stays sends its end from inside the view.
    on<GameEvent>(_scope, GameEvent::WON, [this](GameEvent&) { onGameEnd(true); });
}

void GamePage::addGame(std::shared_ptr<IGame> game) {
    // Drops the LOST listener of a previous game before _game lets go of it.
    _gameScope.clear();
    _game = std::move(game);
    // Null for a game that is not an IOldGame, and then the page adds and removes no view. The
    // pointer owns nothing and stays valid through _game.
    _oldGame = dynamic_cast<IOldGame*>(_game.get());
    _game->on<GameEvent>(_gameScope, GameEvent::LOST, [this](GameEvent&) { onGameEnd(false); });
    _intro = std::make_shared<IntroImageProxy>(_game->gameId());
    _intro->setY(INTRO_Y);
    showIntro();
    // Runs after _intro is made, because the intro's text is written here too.
    localize();
}

void GamePage::localize() {
    label(_btnStart, Index::BTN_START);
    label(_btnHighScore, Index::BTN_HIGHSCORE);
    if (_intro) _intro->localize();
}

// Later children lie on top, so the intro picture goes in first and the buttons after it.
void GamePage::showIntro() {
    _state = State::Intro;
    if (_intro) addChild(_intro->view());
    addChild(_btnStart);
    addChild(_btnHighScore);
    addChild(_btnBack);
}

void GamePage::onStart() {
    if (_state != State::Intro || !_game) return;
    removeChild(_btnStart.get());
    removeChild(_btnHighScore.get());
    if (_intro) removeChild(_intro->view().get());
    _state = State::Playing;
    // Above Back: the game's view covers the whole page.
    if (_oldGame) addChild(_oldGame->view());
    // The same game object serves every round, so it is put back to its beginning before each
    // start.
    _game->reset();
    _game->start();
}

void GamePage::onHighScore() {
    if (_state != State::Intro || !_game) return;
    _highScorePage = std::make_shared<HighScorePage>();
    // Set before addChild(), because the page reads the id as soon as it reaches the stage. _state
    // stays Intro meanwhile, as that page closes itself.
    _highScorePage->setGameId(_game->gameId());
    addChild(_highScorePage);
}

// A lost game's view goes at once. A won game's view stays beneath the cover and the panel until
// closePanel() removes it.
void GamePage::onGameEnd(bool keepView) {
    if (_state != State::Playing) return;
    if (!keepView) removeView();
    _state = State::Covered;
    _cover = std::make_shared<LoadingBar>(true);
    addChild(_cover);

    auto& api = ApiHighScore::instance();
    // The clock starts before the request, so the transfer's own time counts towards
    // MIN_COVER_TIME. The listeners are also in place before fetch(), so a notice sent during the
    // call is not missed.
    _fetchStart = now();
    _fetching = true;
    api.addEventListener(_fetchScope, AppEvent::LOADING_COMPLETE,
                         [this](Event&) { onFetched(true); });
    // An answer the client did not announce (400 or more, or a body it could
    // not read) and a failed transfer end the wait as well: the page never
    // stays covered.
    api.addEventListener(_fetchScope, net::HttpLoader::COMPLETE,
                         [this](Event&) { onFetched(false); });
    api.addEventListener(_fetchScope, AbstractApi::CLEAR, [this](Event&) { onFetched(false); });
    api.fetch(_game->gameId());
    // If the client is not busy after the call, the wait ends here as unanswered instead of
    // depending on a notice.
    if (api.status() != DorvLoaderStatus::BUSY) onFetched(false);
}

void GamePage::onFetched(bool answered) {
    _fetching = false;
    // Drops the other fetch listeners, so one fetch is not handled twice. This has to precede
    // callLater() below, which ties its timer to the same scope.
    _fetchScope.clear();
    if (!answered) {
        // Nothing to compare the score with: no panel judges it. The client's
        // alert has told the guest; the panels' close path leads to the intro.
        if (_cover) removeChild(_cover.get());
        _cover.reset();
        closePanel();
        return;
    }
    _scores.clear();
    for (const HighScore& h : ApiHighScore::instance().highScores) _scores.append(h.score);
    // After a fetch of 700 ms the panel waits another 1300 ms; after one of 2500 ms it opens at
    // once.
    const Millis elapsed(now() - _fetchStart);
    if (elapsed < MIN_COVER_TIME)
        Context::current().scheduler().callLater(_fetchScope, MIN_COVER_TIME - elapsed,
                                                 [this] { openPanel(); });
    else
        openPanel();
}

// Zero never enters, not even an empty list. The size test comes first and keeps last() away from
// an empty list. With 15 scores ending in 40, a score of 40 enters and 39 does not.
bool GamePage::qualifies(quint32 score, const QList<quint32>& scores) {
    if (score == 0) return false;
    return scores.size() < HighScorePage::MAX_VISIBLE_HIGHSCORES || score >= scores.last();
}

// Counts strictly higher scores, so a tie takes the better place: against 90, 70, 70, 50 a score
// of 70 ranks 2 and 60 ranks 4.
quint32 GamePage::rankOf(quint32 score, const QList<quint32>& scores) {
    quint32 rank = 1;
    for (quint32 s : scores)
        if (s > score) ++rank;
    return rank;
}

void GamePage::openPanel() {
    if (_state != State::Covered) return;
    if (_cover) removeChild(_cover.get());
    _cover.reset();
    _state = State::Panel;
    const quint32 score = _game->score();
    auto close = [this](DisplayObject& panel) {
        static_cast<void>(panel);
        closePanel();
    };
    if (qualifies(score, _scores)) {
        HighScoreForm::Arguments args;
        args.gameId = _game->gameId();
        args.score = score;
        args.rank = rankOf(score, _scores);
        args.callback = close;
        _form = std::make_shared<HighScoreForm>(args);
        addChild(_form);
    } else {
        _gameOver = std::make_shared<GameOver>(close);
        addChild(_gameOver);
    }
}

// Also the way back after a failed fetch, when both panels are null and just the view has to go.
void GamePage::closePanel() {
    // Held until the panel's own handler that called this has returned.
    auto form = std::move(_form);
    auto gameOver = std::move(_gameOver);
    removeView();
    if (form) removeChild(form.get());
    if (gameOver) removeChild(gameOver.get());
    showIntro();
}

void GamePage::removeView() {
    if (!_oldGame) return;
    // The parent check covers a view that is already gone, as after a lost game.
    if (auto view = _oldGame->view(); view && view->parent() == this) removeChild(view.get());
}

void GamePage::stopFetch() {
    // Cleared even when the fetch is over, because the timer for openPanel() may still be pending
    // in this scope.
    _fetchScope.clear();
    if (!_fetching) return;
    _fetching = false;
    auto& api = ApiHighScore::instance();
    // The client is shared with HighScorePage, so it is closed only while a fetch begun by this
    // page is still running.
    if (api.status() == DorvLoaderStatus::BUSY) api.close();
}

void GamePage::close() {
    if (_closed) return;
    _closed = true;
    _scope.clear();
    // The game's listeners go before destroy(), so an event sent during its teardown cannot start
    // another fetch.
    _gameScope.clear();
    stopFetch();
    if (_cover) removeChild(_cover.get());
    _cover.reset();
    if (_game) _game->destroy();
}

void GamePage::onRemovedFromStage() {
    close();
}

}  // namespace games
