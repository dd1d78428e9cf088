#pragma once

#include "games/cube/CubeGame.h"
#include "games/cube/cu_steuerung.h"
#include "games/cube/myBlock.h"
#include "games/gamelib/GameSet.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"

#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace games {

// The cube puzzle as the guest sees it: the level select, the isometric board
// with its plates and the cube, and the cockpit with the score, the level, the
// restart and save buttons and the arrow pad. The rules are CubeGame's; this
// class draws what they answer and times the animations between the moves. The
// game has no end of its own: the save button hands the score on with "won".
class cu_gameset : public GameSet {
public:
    static inline const QString SYMBOL = QStringLiteral("cu_gameset");

    static constexpr double startX = 200;
    static constexpr double startY = 300;
    static constexpr int tileNumX = CubeBoard::tileNumX;
    static constexpr int tileNumY = CubeBoard::tileNumY;
    static constexpr double BOARD_SCALE = 1.4;
    static constexpr int LEVEL_PLACES = 24;
    static constexpr int LEVEL_COLUMNS = 6;
    // Delays of the cube's placement and of the two steps of the finish.
    static constexpr platform::Millis PLACEMENT{250};
    static constexpr platform::Millis FINISH_STEP{400};
    static constexpr double FADE_IN_SECONDS = 0.5;

    cu_gameset();
    QString typeName() const override { return SYMBOL; }

    int score() const override { return _game.score(); }
    // No level solved, score 0, level index 0.
    void reset() override;
    // Reads the levels and shows the level select.
    void start() override;
    // The save button's caption (btnScore), set each time a level starts and
    // at once while the cockpit shows.
    void localize(const GameLabels& labels) override;
    // Stops every delay, tween and animation the game runs; no "won" follows.
    void destroy() override;

    // A cell's point inside the board sprite (column, row).
    static QPointF cellPoint(int column, int row);
    // A level place's point on the game set (place from 0, 6 to a row).
    static QPointF levelPlace(int place);

    const CubeGame& game() const { return _game; }
    const std::shared_ptr<platform::Sprite>& gameSprite() const { return _gameSprite; }
    const std::shared_ptr<platform::Sprite>& levelContainer() const { return _levelContainer; }
    const std::shared_ptr<myBlock>& block() const { return _block; }
    // The clip drawn for a cell, none for a hole.
    std::shared_ptr<platform::MovieClip> ground(int column, int row) const;
    const std::shared_ptr<platform::DisplayObjectContainer>& cockpit() const { return _cockpit; }
    const std::shared_ptr<cu_steuerung>& steuerung() const { return _steuerung; }

private:
    void showLevelSelect();
    void startLevel(int index);
    void buildBoard();
    void removeBoard();
    void showTexts();
    void onMovement();
    void onRestart();
    void onSave();
    void leaveCell(QPoint cell, CubeBoard::Leave leave);
    // A new cube after 250 ms: faded in on the start, or rolling out of a portal.
    void schedulePlacement(QPoint cell, std::optional<CubeDirection> roll);
    void placeBlock(QPoint cell, std::optional<CubeDirection> roll);
    void removeBlock();
    void finish(QPoint target);
    void cancelDelays();

    CubeGame _game;
    std::optional<QString> _btnScore;
    std::shared_ptr<platform::DisplayObjectContainer> _cockpit;
    std::shared_ptr<cu_steuerung> _steuerung;
    std::shared_ptr<platform::TextField> _scoreText;
    std::shared_ptr<platform::TextField> _levelText;
    std::shared_ptr<platform::TextField> _saveLabel;
    std::shared_ptr<platform::Sprite> _gameSprite;
    std::shared_ptr<platform::Sprite> _levelContainer;
    std::array<std::array<std::shared_ptr<platform::MovieClip>, tileNumX>, tileNumY> _groundArray;
    std::shared_ptr<myBlock> _block;
    // The block's placement after a roll or a restart; the two steps of a finish.
    platform::Scope _placement;
    platform::Scope _finish;
    platform::Scope _levelScope;
    platform::Scope _scope;
};

}  // namespace games
