#pragma once

#include "views/AbstractScrollPage.h"

#include <memory>
#include <vector>

namespace games {

class EntertainmentEvent;
class GameEnum;
class GameItem;
class GamePage;
class IGame;

// The games list: one tile per playable game beside the header picture. A
// tile lays a game page over the list; the shell's stopGame() swaps an open
// game page for a fresh one of the same game at its intro.
class EntertainmentPage : public views::AbstractScrollPage {
public:
    static constexpr unsigned LIST_X = 450;
    static constexpr unsigned LIST_TOP = 134;
    static constexpr double GAP = 10;
    static constexpr double TILE_X = 30;
    static constexpr double TITLE_X = 480;

    // The tiles, top to bottom: the row and its preview picture.
    struct Tile {
        const GameEnum& row;
        QString preview;
    };
    static const std::vector<Tile>& tileTable();

    EntertainmentPage();
    ~EntertainmentPage() override;
    QString typeName() const override { return QStringLiteral("EntertainmentPage"); }

    // Drops a shown game page, whatever it shows, and lays a new one of the
    // factory's last game at its intro. Without a game page it does nothing.
    void stopGame();
    // Removes the game page and forgets it.
    void removeGamePage();

    const std::vector<std::shared_ptr<GameItem>>& tiles() const { return _tiles; }
    const std::shared_ptr<GamePage>& gamePage() const { return _gamePage; }
    const std::shared_ptr<IGame>& game() const { return _game; }

protected:
    void localize() override;
    void onRemovedFromStage() override;

private:
    void onStartGame(EntertainmentEvent& e);
    void openGamePage(const GameEnum& row);

    std::shared_ptr<platform::Bitmap> _header;
    std::vector<std::shared_ptr<GameItem>> _tiles;
    std::shared_ptr<IGame> _game;
    std::shared_ptr<GamePage> _gamePage;
    platform::Scope _scope;  // last
};

}  // namespace games
