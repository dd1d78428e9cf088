#pragma once

#include "games/crackthenut/NutLevel.h"
#include "games/gamelib/GameSet.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Scope.h"

#include <QString>

#include <memory>
#include <vector>

namespace games {

class cn_square;

// Crack the nut, a memory game on a square grid. Each level the grid fades in
// square by square, some squares light up one after another and go dark
// together, and the guest must tap all of them, in any order. Each found square
// earns the level's points; the first wrong tap ends the game with "lost".
// Past the level table's last level (1000) its last level repeats.
class cn_gameset : public GameSet {
public:
    static constexpr double FADE_IN_SECONDS = 0.1;
    static constexpr double LIGHT_UP_SECONDS = 0.5;
    static constexpr double LIGHT_OFF_SECONDS = 0.1;
    static constexpr double FOUND_TINT_SECONDS = 0.3;
    static constexpr double BANNER_SLIDE_SECONDS = 1;
    static constexpr double BANNER_PAUSE_SECONDS = 1;
    static constexpr double GAME_OVER_SECONDS = 2;
    static constexpr double GAME_OVER_ALPHA = 0.8;
    static constexpr double GAP = 4;
    static constexpr double AREA = 500;
    static constexpr double SCREEN_WIDTH = 1280;
    static constexpr double GRID_X = (SCREEN_WIDTH - (AREA - GAP)) / 2;
    static constexpr double GRID_Y = 225;
    static constexpr double PARK_X = -620;
    static constexpr double POPUP_PARK_X = -300;
    static constexpr int LEVEL_COUNT = 1000;
    static inline const QString DONE = QStringLiteral("Done");
    static inline const QString GAME_OVER = QStringLiteral("Game Over");

    cn_gameset();
    QString typeName() const override { return QStringLiteral("cn_gameset"); }

    // The score reached with the last found square; 0 until then.
    int score() const override { return _reportedScore; }
    // Level 1, scores 0, the banner and notices parked, the grid emptied.
    void reset() override;
    // A new grid, the level table expanded, the current level played.
    void start() override;
    // Shows no label of the text tables.
    void localize(const GameLabels&) override {}
    // Stops the show sequence, the tweens and the banner: no level follows,
    // no "lost".
    void destroy() override;

    // The side of a square and the pitch of the grid for n squares.
    static double squareSide(int squares);
    static double pitch(int squares);

    int level() const { return _level; }
    int runningScore() const { return _runningScore; }
    int leftToFind() const { return _leftToFind; }
    // The record of a level; past the table, its last level.
    const NutLevel& levelRecord(int level) const;
    // The squares of the current level in index order, and those to find, in
    // the order drawn.
    const std::vector<std::shared_ptr<cn_square>>& squares() const { return _squares; }
    const std::vector<int>& toFind() const { return _toFind; }
    const std::shared_ptr<platform::Sprite>& grid() const { return _grid; }
    bool takingTaps() const { return _grid && _grid->mouseChildren(); }
    const std::shared_ptr<platform::MovieClip>& banner() const { return _banner; }
    const std::shared_ptr<platform::MovieClip>& popup() const { return _popup; }

private:
    void playLevel();
    void layGrid(const NutLevel& level);
    void drawToFind(const NutLevel& level);
    void showSequence(const NutLevel& level);
    void onTap(cn_square& square);
    void found(cn_square& square);
    void levelDone();
    void gameOver(cn_square& square);
    void emptyGrid();
    void setGridInput(bool on);
    void toFront(platform::DisplayObject& object);
    double centreX(const platform::DisplayObject& object) const;

    int _level = 1;
    int _runningScore = 0;
    int _reportedScore = 0;
    int _leftToFind = 0;
    std::vector<NutLevel> _levels;
    std::vector<std::shared_ptr<cn_square>> _squares;
    std::vector<int> _toFind;
    std::shared_ptr<platform::Sprite> _grid;
    std::shared_ptr<platform::TextField> _levelText;
    std::shared_ptr<platform::TextField> _scoreText;
    std::shared_ptr<platform::MovieClip> _popup;
    std::shared_ptr<platform::TextField> _popupText;
    std::shared_ptr<platform::MovieClip> _banner;
    std::shared_ptr<platform::TextField> _bannerText;
    std::shared_ptr<platform::DisplayObject> _highScoreNotice;
    std::shared_ptr<platform::DisplayObject> _infos;
    // The banner's runs, and the grid's taps and tweens of the level shown.
    platform::Scope _bannerScope;
    platform::Scope _levelScope;  // last
};

}  // namespace games
