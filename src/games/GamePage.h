#pragma once

#include "platform/library/Library.h"
#include "platform/runtime/Scope.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>

namespace views {
class LoadingBar;
}  // namespace views

namespace games {

class GameOver;
class HighScoreForm;
class HighScorePage;
class IGame;
class IOldGame;
class IntroImageProxy;

// One game over the games list: its intro with Start and Highscore, the game
// while it runs, then the restaurant's high-score list fetched behind a cover
// for at least two seconds, and the form for a score that enters it or the
// game-over panel. Either panel's close brings the intro back, and Start
// plays the same game again; a fetch that fails leads back to the intro at
// once, with no panel. Removing the page ends everything it runs.
class GamePage : public platform::library::SymbolClip {
public:
    static constexpr double INTRO_Y = 200;
    static constexpr std::chrono::milliseconds MIN_COVER_TIME{2000};

    enum class State { Intro, Playing, Covered, Panel };

    GamePage();
    QString typeName() const override { return QStringLiteral("GamePage"); }

    // Takes the game to play and shows its intro.
    void addGame(std::shared_ptr<IGame> game);
    // Called by Back: the games list removes the page.
    void setOnBack(std::function<void()> onBack) { _onBack = std::move(onBack); }
    // Ends the page for good (also done when it leaves the stage); safe to repeat.
    void close();

    // Whether a score enters a list with these scores (highest first), and its place.
    static bool qualifies(quint32 score, const QList<quint32>& scores);
    static quint32 rankOf(quint32 score, const QList<quint32>& scores);

    State state() const { return _state; }
    const std::shared_ptr<IGame>& game() const { return _game; }
    const std::shared_ptr<views::LoadingBar>& cover() const { return _cover; }
    const std::shared_ptr<HighScoreForm>& form() const { return _form; }
    const std::shared_ptr<GameOver>& gameOver() const { return _gameOver; }
    const std::shared_ptr<HighScorePage>& highScorePage() const { return _highScorePage; }
    const std::shared_ptr<IntroImageProxy>& intro() const { return _intro; }

protected:
    void onRemovedFromStage() override;

private:
    void localize();
    void showIntro();
    void onStart();
    void onHighScore();
    void onGameEnd(bool keepView);
    void onFetched(bool answered);
    void openPanel();
    void closePanel();
    void removeView();
    void stopFetch();

    std::shared_ptr<platform::Sprite> _btnStart, _btnHighScore, _btnBack;
    std::shared_ptr<IGame> _game;
    IOldGame* _oldGame = nullptr;
    std::shared_ptr<IntroImageProxy> _intro;
    std::shared_ptr<views::LoadingBar> _cover;
    std::shared_ptr<HighScoreForm> _form;
    std::shared_ptr<GameOver> _gameOver;
    std::shared_ptr<HighScorePage> _highScorePage;
    std::function<void()> _onBack;
    State _state = State::Intro;
    double _fetchStart = 0;
    QList<quint32> _scores;
    bool _fetching = false;
    bool _closed = false;
    // The fetch's notices and the rest of the cover's time.
    platform::Scope _fetchScope;
    platform::Scope _gameScope;
    platform::Scope _scope;  // last
};

}  // namespace games
