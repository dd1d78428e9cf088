/*
 * Plays each tap on the rules first and then draws the outcome, so the rules are ahead of the
 * picture while an animation runs. The level select and the board sprite take turns at child index
 * 0, behind the cockpit. start() has to come first, as it loads the levels that the buttons and
 * startLevel() ask about. Pending placements, finish steps and level buttons each have their own
 * scope, so one kind can be dropped without touching the others.
 */
#include "games/cube/cu_gameset.h"

#include "games/cube/CubeCell.h"
#include "games/cube/cu_gameData.h"
#include "games/cube/selectLevelMc.h"
#include "platform/display/DisplayEvents.h"
#include "platform/tween/Tween.h"

using namespace platform;
using namespace Qt::StringLiterals;

namespace games {

namespace {

Scheduler& scheduler() {
    return Context::current().scheduler();
}

// The clip drawn for a cell's kind, none for a hole.
QString clipOf(const CubeCell& cell) {
    switch (cell.plateKind()) {
        case CubeCell::Plain:
            return u"myGround"_s;
        case CubeCell::Blue:
            return u"myBlueGround"_s;
        case CubeCell::Purple:
            return u"myPurpleGround"_s;
        case CubeCell::Target:
            return u"myTarget"_s;
        case CubeCell::Portal:
            return u"myPortal"_s;
        default:
            return {};
    }
}

}  // namespace

cu_gameset::cu_gameset() : GameSet(SYMBOL) {
    setName(SYMBOL);
    _cockpit = child<DisplayObjectContainer>(u"mcCockpit"_s);
    _cockpit->setVisible(false);
    const QString cockpit = u"mcCockpit"_s;
    // The drawn pad is a stand-in for its class: put the class in its place.
    auto drawnPad = library::childOf(*_cockpit, cockpit, u"steuerung"_s);
    _steuerung = std::make_shared<cu_steuerung>();
    _steuerung->setName(u"steuerung"_s);
    _steuerung->setPosition(drawnPad->x(), drawnPad->y());
    // The drawn pad has to be in the cockpit still when its index is read: the new pad takes over
    // that depth, and only then does the drawn one go.
    _cockpit->addChildAt(_steuerung, _cockpit->getChildIndex(drawnPad.get()));
    _cockpit->removeChild(drawnPad);

    _scoreText = library::childOf<TextField>(*_cockpit, cockpit, u"score_txt"_s);
    _levelText = library::childOf<TextField>(*_cockpit, cockpit, u"level_txt"_s);
    auto back = library::childOf<DisplayObjectContainer>(*_cockpit, cockpit, u"backBtn"_s);
    _saveLabel = library::childOf<TextField>(*back, u"backBtn"_s, u"tfLabel"_s);
    library::childOf(*back, u"backBtn"_s, u"backBtn_btn"_s)
        ->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { onSave(); });
    library::childOf(*_cockpit, cockpit, u"refreshLevelBtn"_s)
        ->addEventListener(_scope, MouseEvent::CLICK, [this](Event&) { onRestart(); });
    _steuerung->addEventListener(_scope, cu_steuerung::MOVEMENT, [this](Event&) { onMovement(); });
}

// One column on goes right and slightly up, one row on goes right and down: cell (1, 0) lies at
// (239.8, 292.6), cell (0, 1) at (214.75, 318.35). These steps equal the offsets in myBlock.cpp,
// so a rolled cube ends on the next cell's point; change both together.
QPointF cu_gameset::cellPoint(int column, int row) {
    return {startX + 39.8 * column + 14.75 * row, startY + 18.35 * row - 7.4 * column};
}

QPointF cu_gameset::levelPlace(int place) {
    // Place 7 gives r = 1 and c = 1, hence the point (520.01, 424.09).
    const int r = place / LEVEL_COLUMNS;
    const int c = place % LEVEL_COLUMNS;
    return {400 + 87.56 * c + 32.45 * r, 400 + 40.37 * r - 16.28 * c};
}

std::shared_ptr<MovieClip> cu_gameset::ground(int column, int row) const {
    if (column < 0 || column >= tileNumX || row < 0 || row >= tileNumY) return nullptr;
    return _groundArray[row][column];
}

void cu_gameset::reset() {
    _game.reset();
}

void cu_gameset::start() {
    _game.load(CubeLevelReader::read(cu_gameData::getData()));
    showLevelSelect();
}

void cu_gameset::localize(const GameLabels& labels) {
    _btnScore = labels.btnScore;
    if (_btnScore && _cockpit->visible()) _saveLabel->setText(*_btnScore);
}

// Clips are stopped where they stand and nothing leaves the display list, so the last picture can
// stay on screen after the game has ended.
void cu_gameset::destroy() {
    cancelDelays();
    _scope.clear();
    _levelScope.clear();
    _steuerung->destroy();
    if (_block) {
        tween::killTweensOf(*_block);
        _block->stop();
    }
    for (auto& row : _groundArray)
        for (auto& clip : row)
            if (clip) clip->stop();
    if (_levelContainer)
        for (int i = 0; i < _levelContainer->numChildren(); ++i)
            if (auto button = std::dynamic_pointer_cast<MovieClip>(_levelContainer->getChildAt(i)))
                button->stop();
}

void cu_gameset::cancelDelays() {
    _placement.clear();
    _finish.clear();
}

void cu_gameset::showLevelSelect() {
    _game.showLevelSelect();
    _levelScope.clear();
    if (_levelContainer) removeChild(_levelContainer);
    _levelContainer = std::make_shared<Sprite>();
    _levelContainer->setName(u"levelContainer"_s);
    addChildAt(_levelContainer, 0);
    const int rows = LEVEL_PLACES / LEVEL_COLUMNS;
    // Nearer places cover farther ones, as on the board.
    for (int r = 0; r < rows; ++r)
        for (int c = LEVEL_COLUMNS - 1; c >= 0; --c) {
            const int index = r * LEVEL_COLUMNS + c;
            // Skips instead of ending the loop because columns run from right to left: with 22
            // levels the last row meets 23 and 22 first, and 21 to 18 still need their buttons.
            if (index >= _game.totalLevel()) continue;
            auto button = std::make_shared<selectLevelMc>();
            button->setCurrentLevel(index + 1);
            const QPointF at = levelPlace(index);
            button->setPosition(at.x(), at.y());
            _levelContainer->addChild(button);
            // Only an open level takes a click. One that is solved but not open plays its solved
            // look without a listener, and a locked one stands still on frame 1.
            if (_game.isOpen(index)) {
                button->gotoAndPlay(_game.isSolved(index) ? selectLevelMc::SOLVED_FRAME
                                                          : selectLevelMc::OPEN_FRAME);
                button->addEventListener(_levelScope, MouseEvent::CLICK,
                                         [this, index](Event&) { startLevel(index); });
            } else if (_game.isSolved(index)) {
                button->gotoAndPlay(selectLevelMc::SOLVED_FRAME);
            } else {
                button->gotoAndStop(selectLevelMc::SOLVED_FRAME);
            }
        }
}

void cu_gameset::startLevel(int index) {
    // A refused level leaves the level select as it is, since nothing has been changed before this
    // check.
    if (!_game.startLevel(index)) return;
    _cockpit->setVisible(true);
    _levelScope.clear();
    removeChild(_levelContainer);
    _levelContainer.reset();
    buildBoard();
    showTexts();
    if (_btnScore) _saveLabel->setText(*_btnScore);
}

void cu_gameset::buildBoard() {
    // Holes are skipped below and never written to _groundArray, so ground() answers null for them
    // only because removeBoard() has emptied the array of the previous level's clips.
    removeBoard();
    _gameSprite = std::make_shared<Sprite>();
    _gameSprite->setName(u"gameSprite"_s);
    _gameSprite->setScaleX(BOARD_SCALE);
    _gameSprite->setScaleY(BOARD_SCALE);
    _gameSprite->setMouseChildren(false);
    addChildAt(_gameSprite, 0);
    const CubeBoard& board = *_game.board();
    for (int r = 0; r < tileNumY; ++r)
        for (int c = tileNumX - 1; c >= 0; --c) {
            const CubeCell cell = CubeCell::parse(board.cellText({c, r}));
            const QString symbol = clipOf(cell);
            if (symbol.isEmpty()) continue;
            auto clip = library::Library::instance().createClip(symbol);
            if (cell.kind == CubeCell::Portal)
                library::childOf<MovieClip>(*clip, symbol, u"portalType"_s)->gotoAndStop(cell.c);
            // Plates rest on frame 1 until a move or the finish plays them; onRestart() sends them
            // back to this frame instead of building the board again.
            clip->gotoAndStop(1);
            const QPointF at = cellPoint(c, r);
            clip->setPosition(at.x(), at.y());
            _gameSprite->addChild(clip);
            _groundArray[r][c] = clip;
        }
    schedulePlacement(board.startCell(), std::nullopt);
}

void cu_gameset::removeBoard() {
    // A placement still waiting would add its cube to _gameSprite, which is null after this
    // method, so it is dropped first.
    _placement.clear();
    removeBlock();
    for (auto& row : _groundArray) row.fill(nullptr);
    if (_gameSprite) removeChild(_gameSprite);
    _gameSprite.reset();
}

void cu_gameset::showTexts() {
    _scoreText->setText(QString::number(_game.score()));
    _levelText->setText(QString::number(_game.selectedLevel() + 1));
}

void cu_gameset::onMovement() {
    if (!_game.inPlay()) return;
    // Taps are ignored, not queued, while the cube rolls or shakes, and while there is no cube
    // between a portal or a restart and the next placement.
    if (_block && _block->isStanding()) {
        const CubeDirection d = _steuerung->direction();
        const CubeBoard::Move m = _game.move(d);
        switch (m.outcome) {
            case CubeBoard::Move::Refused:
                _block->warn(d);
                break;
            case CubeBoard::Move::Rolled:
                leaveCell(m.from, m.left);
                _block->roll(d);
                break;
            case CubeBoard::Move::Portal:
                leaveCell(m.from, m.left);
                removeBlock();
                ground(m.portal.x(), m.portal.y())->gotoAndPlay(u"down"_s);
                ground(m.partner.x(), m.partner.y())->gotoAndPlay(u"up"_s);
                // The new cube is placed on the partner portal, not on the cell where the move
                // ends: its roll in direction d then carries it one cell further.
                schedulePlacement(m.partner, d);
                break;
            case CubeBoard::Move::Finished:
                leaveCell(m.from, m.left);
                _block->roll(d);
                finish(m.to);
                break;
        }
    }
    showTexts();
}

void cu_gameset::leaveCell(QPoint cell, CubeBoard::Leave leave) {
    if (leave == CubeBoard::Leave::Kept) return;
    // A plain plate plays its vanishing; a blue one its turning plain, and the
    // next time its vanishing.
    if (auto clip = ground(cell.x(), cell.y())) clip->play();
}

// Runs in two steps counted from the move: after 400 ms the target plays and the cube goes, after
// 800 ms the board gives way to the level select. The second delay is scheduled inside the first
// and shares its scope, so clearing _finish stops the sequence at either step.
void cu_gameset::finish(QPoint target) {
    scheduler().callLater(_finish, FINISH_STEP, [this, target] {
        if (auto clip = ground(target.x(), target.y())) clip->gotoAndPlay(2);
        removeBlock();
        scheduler().callLater(_finish, FINISH_STEP, [this] {
            removeBoard();
            showLevelSelect();
        });
    });
}

void cu_gameset::onRestart() {
    if (!_game.restart()) return;
    for (auto& row : _groundArray)
        for (auto& clip : row)
            if (clip) clip->gotoAndStop(1);
    removeBlock();
    // Also replaces a placement that a portal move left waiting, so the cube cannot turn up at the
    // partner after a restart.
    schedulePlacement(_game.board()->startCell(), std::nullopt);
    showTexts();
}

void cu_gameset::onSave() {
    // The cockpit's visibility is the guard against a second "won": the first click hides it, and
    // startLevel() shows it again. As a finished level leaves it visible, the score can be saved
    // from the level select too.
    if (!_cockpit->visible()) return;
    _cockpit->setVisible(false);
    dispatchEnd(WON);
}

void cu_gameset::schedulePlacement(QPoint cell, std::optional<CubeDirection> roll) {
    // At most one placement waits at a time; a later request takes the place of an earlier one.
    _placement.clear();
    scheduler().callLater(_placement, PLACEMENT, [this, cell, roll] { placeBlock(cell, roll); });
}

void cu_gameset::placeBlock(QPoint cell, std::optional<CubeDirection> roll) {
    removeBlock();
    _block = std::make_shared<myBlock>();
    const QPointF at = cellPoint(cell.x(), cell.y());
    // The cube's own point is 35 above its cell's: on cell (0, 0), at (200, 300), it stands at
    // (200, 265).
    _block->setPosition(at.x(), at.y() - myBlock::HEIGHT);
    _gameSprite->addChild(_block);
    if (roll) {
        _block->roll(*roll);
        return;
    }
    // Only a cube at a start cell fades in. isStanding() looks at the frame alone, so the fade
    // itself holds no tap back.
    _block->setAlpha(0);
    tween::to(_scope, *_block, FADE_IN_SECONDS,
              tween::Vars({{"alpha", 1}}).ease(tween::ease::linear));
}

// Does nothing without a cube, so callers need not check. The tween and the animation end before
// the pointer is let go, and the null pointer makes onMovement() ignore taps.
void cu_gameset::removeBlock() {
    if (!_block) return;
    tween::killTweensOf(*_block);
    _block->stop();
    if (auto parent = _block->parent()) parent->removeChild(_block.get());
    _block.reset();
}

}  // namespace games
