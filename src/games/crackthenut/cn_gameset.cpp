#include "games/crackthenut/cn_gameset.h"

#include "core/Log.h"
#include "games/crackthenut/NutLevelReader.h"
#include "games/crackthenut/cn_gameData.h"
#include "games/crackthenut/cn_square.h"
#include "games/gamelib/kalkulationen.h"
#include "platform/display/DisplayEvents.h"
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace games {

cn_gameset::cn_gameset() : GameSet(u"cn_gameset"_s) {
    setName(u"cn_gameset"_s);
    _levelText = child<TextField>(u"level_txt"_s);
    _scoreText = child<TextField>(u"score_txt"_s);
    _popup = child<MovieClip>(u"SC"_s);
    _popupText = library::childOf<TextField>(*_popup, u"SC"_s, u"TXT"_s);
    _banner = child<MovieClip>(u"infoText_mc"_s);
    _bannerText = library::childOf<TextField>(*_banner, u"infoText_mc"_s, u"TXT"_s);
    _highScoreNotice = child(u"TXTHS"_s);
    _infos = child(u"infos"_s);
}

double cn_gameset::squareSide(int squares) {
    return std::sqrt(AREA * AREA / squares) - GAP;
}

double cn_gameset::pitch(int squares) {
    return AREA / std::sqrt(double(squares));
}

const NutLevel& cn_gameset::levelRecord(int level) const {
    return _levels[std::clamp(level, 1, int(_levels.size())) - 1];
}

void cn_gameset::reset() {
    _bannerScope.clear();
    emptyGrid();
    _level = 1;
    _runningScore = 0;
    _reportedScore = 0;
    _scoreText->setText(u"0"_s);
    for (DisplayObject* parked :
         {static_cast<DisplayObject*>(_banner.get()), _highScoreNotice.get(), _infos.get()})
        parked->setX(PARK_X);
    _banner->setAlpha(1);
    _popup->setX(POPUP_PARK_X);
}

void cn_gameset::start() {
    if (_grid) removeChild(_grid);
    _grid = std::make_shared<Sprite>();
    _grid->setName(u"grid"_s);
    _grid->setPosition(GRID_X, GRID_Y);
    _grid->setMouseChildren(false);
    addChild(_grid);
    _levels = NutLevelReader::expand(NutLevelReader::read(cn_gameData::getData()), LEVEL_COUNT);
    if (_levels.empty()) {
        Log::log(u"crack the nut: no level to play"_s);
        return;
    }
    playLevel();
}

void cn_gameset::destroy() {
    _bannerScope.clear();
    _levelScope.clear();
    setGridInput(false);
}

void cn_gameset::playLevel() {
    const NutLevel& level = levelRecord(_level);
    _levelText->setText(QString::number(_level));
    emptyGrid();
    layGrid(level);
    drawToFind(level);
    showSequence(level);
}

void cn_gameset::layGrid(const NutLevel& level) {
    const int perRow = int(std::lround(std::sqrt(double(level.squares))));
    const double step = pitch(level.squares);
    for (int i = 0; i < level.squares; ++i) {
        auto square = std::make_shared<cn_square>(i);
        square->setSide(squareSide(level.squares));
        square->setPosition((i % perRow) * step, (i / perRow) * step);
        square->setAlpha(0);
        square->addEventListener(_levelScope, MouseEvent::CLICK,
                                 [this, raw = square.get()](Event&) { onTap(*raw); });
        _grid->addChild(square);
        _squares.push_back(square);
    }
}

void cn_gameset::drawToFind(const NutLevel& level) {
    while (int(_toFind.size()) < level.toFind) {
        const int index = int(kalkulationen::generateRandom(level.squares));
        if (std::find(_toFind.begin(), _toFind.end(), index) == _toFind.end())
            _toFind.push_back(index);
    }
    _leftToFind = level.toFind;
}

void cn_gameset::showSequence(const NutLevel& level) {
    auto sequence = tween::Timeline::create(_levelScope);
    for (const auto& square : _squares)
        sequence->to(*square, FADE_IN_SECONDS,
                     tween::Vars({{"alpha", 1}}).ease(tween::ease::linear));
    for (int index : _toFind)
        sequence->to(*_squares[index]->sq(), LIGHT_UP_SECONDS,
                     tween::Vars().tint(level.colour).ease(tween::ease::linear));
    const double dark = sequence->duration();
    for (int index : _toFind)
        sequence->to(*_squares[index]->sq(), LIGHT_OFF_SECONDS,
                     tween::Vars().tintNone().ease(tween::ease::linear), dark);
    sequence->call([this] { setGridInput(true); });
}

void cn_gameset::onTap(cn_square& square) {
    if (square.tapped() || !takingTaps()) return;
    if (std::find(_toFind.begin(), _toFind.end(), square.index()) != _toFind.end())
        found(square);
    else
        gameOver(square);
}

void cn_gameset::found(cn_square& square) {
    const NutLevel& level = levelRecord(_level);
    square.setTapped(true);
    square.setInput(false);
    tween::to(_levelScope, *square.sq(), FOUND_TINT_SECONDS, tween::Vars().tint(level.colour));
    --_leftToFind;
    _runningScore += level.points;
    _reportedScore = _runningScore;
    _popupText->setText(u"+"_s + QString::number(level.points));
    const QPointF centre =
        globalToLocal(square.localToGlobal({cn_square::DRAWN_SIDE / 2, cn_square::DRAWN_SIDE / 2}));
    _popup->setPosition(centre.x(), centre.y());
    toFront(*_popup);
    _scoreText->setText(QString::number(_runningScore));
    if (_leftToFind == 0) levelDone();
}

void cn_gameset::levelDone() {
    ++_level;
    _bannerText->setText(DONE);
    toFront(*_banner);
    setGridInput(false);
    _bannerScope.clear();
    auto run = tween::Timeline::create(_bannerScope);
    run->to(*_banner, BANNER_SLIDE_SECONDS, tween::Vars({{"x", centreX(*_banner)}}));
    run->call([this] { _popup->setX(POPUP_PARK_X); });
    run->to(*_banner, BANNER_SLIDE_SECONDS, tween::Vars({{"x", -_banner->width()}}),
            BANNER_SLIDE_SECONDS + BANNER_PAUSE_SECONDS);
    run->call([this] { playLevel(); });
}

void cn_gameset::gameOver(cn_square& square) {
    _popup->setX(POPUP_PARK_X);
    _bannerText->setText(GAME_OVER);
    toFront(*_banner);
    _grid->removeChild(&square);
    setGridInput(false);
    _bannerScope.clear();
    auto run = tween::Timeline::create(_bannerScope);
    run->to(*_banner, GAME_OVER_SECONDS,
            tween::Vars({{"x", centreX(*_banner)}, {"alpha", GAME_OVER_ALPHA}}));
    run->call([this] {
        _runningScore = 0;
        _scoreText->setText(u"0"_s);
        for (const auto& notice : {_highScoreNotice, _infos}) notice->setX(centreX(*notice));
        dispatchEnd(LOST);
    });
}

void cn_gameset::emptyGrid() {
    _levelScope.clear();
    if (_grid) _grid->removeChildren();
    _squares.clear();
    _toFind.clear();
    _leftToFind = 0;
    setGridInput(false);
}

void cn_gameset::setGridInput(bool on) {
    if (_grid) _grid->setMouseChildren(on);
}

void cn_gameset::toFront(DisplayObject& object) {
    setChildIndex(&object, numChildren() - 1);
}

double cn_gameset::centreX(const DisplayObject& object) const {
    return (SCREEN_WIDTH - object.width()) / 2;
}

}  // namespace games
