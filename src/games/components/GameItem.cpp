/*
 * Fills a tile of the games list from the game's data when it is built, and turns a tap into a
 * START_GAME event that carries the tile's row. The row is kept by reference, so it must outlive
 * the tile.
 */
#include "games/components/GameItem.h"

#include "games/EntertainmentEvent.h"
#include "games/GameEnum.h"
#include "games/GameModel.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/TextField.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace games {

namespace {
// Reads 0 until the first tile is built.
double& sharedItemHeight() {
    static double height = 0;
    return height;
}
}  // namespace

GameItem::GameItem(const GameEnum& row, const QString& preview)
    : SymbolClip(u"mcGameItem"_s), _row(row), _game(GameModel::instance().getData(row)) {
    setName(u"GameItem_"_s + QString::number(row.gameId));
    setMouseChildren(false);
    auto container = child<Sprite>(u"mcGamePreview"_s);
    auto imgContainer = library::childOf<Sprite>(*container, symbolName(), u"mcImgContainer"_s);
    _preview = library::Library::instance().createBitmap(preview);
    imgContainer->addChild(_preview);
    imgContainer->setWidth(PREVIEW_SIZE);
    imgContainer->setHeight(PREVIEW_SIZE);
    child<TextField>(u"tfGameTitle"_s)->setText(_game.title);
    child<TextField>(u"tfGameDescription"_s)->setText(_game.description);
    // Taken after picture and texts are set; the latest tile built decides the height for all.
    sharedItemHeight() = height();
    on<MouseEvent>(_scope, MouseEvent::CLICK, [this](MouseEvent& e) {
        // The click ends here, so a parent hears START_GAME and not the tap as well.
        e.stopPropagation();
        dispatchEvent(EntertainmentEvent(EntertainmentEvent::START_GAME, _row));
    });
}

GameItem::~GameItem() = default;

double GameItem::itemHeight() {
    return sharedItemHeight();
}

void GameItem::onRemovedFromStage() {
    // The preview goes with the tile; a tile is not shown again.
    if (_preview && _preview->parent()) _preview->parent()->removeChild(_preview.get());
    // Empty after the first removal, so a second one finds nothing to do.
    _preview.reset();
}

}  // namespace games
