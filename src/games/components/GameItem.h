#pragma once

#include "games/Game.h"
#include "platform/display/Bitmap.h"
#include "platform/library/Library.h"

namespace games {

class GameEnum;

// A tile of the games list: the game's preview, title and intro text, read
// once when the tile is built. A tap anywhere on it asks for its game.
class GameItem : public platform::library::SymbolClip {
public:
    static constexpr double PREVIEW_SIZE = 100;

    GameItem(const GameEnum& row, const QString& preview);
    ~GameItem() override;
    QString typeName() const override { return QStringLiteral("GameItem"); }

    const GameEnum& row() const { return _row; }
    const Game& game() const { return _game; }
    void moveTo(double x, double y) { setPosition(x, y); }

    // The height of a tile with its picture and texts in place, shared by all
    // tiles and set by each one as it is built.
    static double itemHeight();

protected:
    void onRemovedFromStage() override;

private:
    const GameEnum& _row;
    Game _game;
    std::shared_ptr<platform::Bitmap> _preview;
    platform::Scope _scope;  // last
};

}  // namespace games
