/*
 * Builds the scrolling list of game tiles and puts game pages over it. A START_GAME event that
 * reaches the page goes to onStartGame(), which has the factory build the game and lays a new
 * GamePage on top. Back on that page and stopGame() both take it down through removeGamePage().
 * _game and _gamePage are set and dropped together, so a null _gamePage means the list has no game
 * over it.
 */
#include "games/EntertainmentPage.h"

#include "core/Log.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "games/EntertainmentEvent.h"
#include "games/GameEnum.h"
#include "games/GameFactory.h"
#include "games/GamePage.h"
#include "games/components/GameItem.h"
#include "games/gamelib/IGame.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;

namespace games {

// Table order is screen order, not id order: TIC_TAC_TOE has id 6 but stands second. List a row
// here only if it has a game, since GameFactory::create() throws for the others.
const std::vector<EntertainmentPage::Tile>& EntertainmentPage::tileTable() {
    static const std::vector<Tile> tiles{
        {GameEnum::CATCH_THE_MAKI, u"bmCatchTheMaki"_s},
        {GameEnum::TIC_TAC_TOE, u"bmTicTacToe"_s},
        {GameEnum::SUPER_PONG, u"bmSushiSuperPong"_s},
        {GameEnum::CUBE, u"bmSushiCube"_s},
        {GameEnum::CRACK_THE_NUT, u"bmSushiCrackTheNut"_s},
    };
    return tiles;
}

EntertainmentPage::EntertainmentPage() {
    setName(u"EntertainmentPage"_s);
    // The games list has no way back.
    removeChild(btnBack().get());

    _header = library::Library::instance().createBitmap(u"bmGames"_s);
    _header->setName(u"bmGames"_s);
    _header->setPosition(30, LIST_TOP + 10);
    addChild(_header);

    auto title = tfPageTitle();
    title->setX(TITLE_X);
    title->setVisible(true);
    title->setText(L::i18n(Index::ACTION_ENTERTAINMENT));

    mcContainer = std::make_shared<Sprite>();
    mcContainer->setX(LIST_X);
    std::vector<double> snaps;
    for (const Tile& t : tileTable()) {
        auto tile = std::make_shared<GameItem>(t.row, t.preview);
        _tiles.push_back(tile);
    }
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        // A snap is the container position that brings a tile's top to LIST_TOP. With a tile
        // height of 100, the second tile lies at 1 * 110 + 10 = 120 and its snap is 134 - 120 =
        // 14.
        const double y = double(i) * (GameItem::itemHeight() + GAP) + GAP;
        _tiles[i]->moveTo(TILE_X, y);
        mcContainer->addChild(_tiles[i]);
        snaps.push_back(LIST_TOP - y);
    }
    setSnapPoints(std::move(snaps));
    initScroller(LIST_X, LIST_TOP);

    on<EntertainmentEvent>(_scope, EntertainmentEvent::START_GAME,
                           [this](EntertainmentEvent& e) { onStartGame(e); });
}

EntertainmentPage::~EntertainmentPage() = default;

void EntertainmentPage::onStartGame(EntertainmentEvent& e) {
    // Stopped before the tap check, so a refused tap is swallowed here too and does not travel on
    // to the parents.
    e.stopPropagation();
    if (!tapAllowed()) return;
    Log::log(u"start game: "_s + e.game().toString());
    openGamePage(e.game());
}

void EntertainmentPage::openGamePage(const GameEnum& row) {
    // create() also records the row that stopGame() reads later. If it throws, _game and _gamePage
    // are still as they were.
    _game = GameFactory::getInstance().create(row);
    _gamePage = std::make_shared<GamePage>();
    _gamePage->setOnBack([this] { removeGamePage(); });
    _gamePage->addGame(_game);
    addChild(_gamePage);
}

void EntertainmentPage::stopGame() {
    if (!_gamePage) return;
    removeGamePage();
    // The row comes from the factory's record because removeGamePage() has already dropped _game.
    if (const GameEnum* row = GameFactory::getInstance().lastGame()) openGamePage(*row);
}

void EntertainmentPage::removeGamePage() {
    if (!_gamePage) return;
    // Held until the page's own handler that asked for this has returned.
    auto page = std::move(_gamePage);
    _gamePage.reset();
    removeChild(page.get());
    // Leaving the stage has normally closed the page already, and the repeat then returns at once.
    // The call matters for a page that was removed without being on stage.
    page->close();
    _game.reset();
}

// An open game page listens for the language change itself, so just the list's title is written
// here.
void EntertainmentPage::localize() {
    tfPageTitle()->setText(L::i18n(Index::ACTION_ENTERTAINMENT));
}

// Leaving the stage is final: the START_GAME listener is added in the constructor and not renewed.
void EntertainmentPage::onRemovedFromStage() {
    _scope.clear();
    // The game page leaves the stage with the list and ends itself.
    _gamePage.reset();
    _game.reset();
    if (_header) removeChild(_header.get());
    _header.reset();
    cleanup();
}

}  // namespace games
