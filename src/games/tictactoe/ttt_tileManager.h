#pragma once

#include "platform/library/Library.h"

#include <functional>

namespace games {

// One cell of the tic-tac-toe board. A finger on a free cell shows the mark
// of the turn, sliding off takes it back, and lifting the finger on the cell
// takes it; the computer takes a cell the same way through chooseGraphic().
class ttt_tileManager : public platform::library::SymbolClip {
public:
    static inline const QString TILE_ACTIVE = QStringLiteral("TILE_ACTIVE");
    static inline const QString NOT_SET = QStringLiteral("not set");
    static inline const QString X = QStringLiteral("X");
    static inline const QString O = QStringLiteral("O");

    // `turn` reads the game's turn counter: odd turns are the guest's (X).
    ttt_tileManager(int number, std::function<unsigned()> turn);
    QString typeName() const override { return QStringLiteral("ttt_tileManager"); }

    int number() const { return _number; }
    const QString& isSet() const { return _isSet; }
    bool takesInput() const { return _input; }
    void setInput(bool on);

    // Shows the mark of the current turn: O on an even turn, X on an odd one.
    void showGraphic();
    // Takes the cell for the current turn's mark, stops its input and sends TILE_ACTIVE.
    void chooseGraphic();
    // The glow of the cell's mark, for the deciding line.
    void showEnd();
    // Stops its animations; the board is cleared.
    void dispose();

private:
    void hideGraphic();
    bool guestsTurn() const { return _turn() % 2 == 1; }

    int _number;
    std::function<unsigned()> _turn;
    QString _isSet = NOT_SET;
    bool _input = true;
    std::shared_ptr<platform::DisplayObject> _tac, _toe, _toeGlow, _tacGlow, _hit;
    platform::Scope _tweens;
    platform::Scope _scope;  // last
};

}  // namespace games
