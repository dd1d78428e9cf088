#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace games {

// The game table. A row's id is the back-end's game id (there is no 2); rows
// are compared by identity. The two last rows have an intro and its text but
// no game and no tile.
class GameEnum {
public:
    static const GameEnum CATCH_THE_MAKI;
    static const GameEnum SUPER_PONG;
    static const GameEnum CUBE;
    static const GameEnum CRACK_THE_NUT;
    static const GameEnum TIC_TAC_TOE;
    static const GameEnum SUSHI_TETRIS;
    static const GameEnum SUSHI_MEMORY;

    // All seven rows, by id.
    static const std::vector<const GameEnum*>& values();
    // Null for an id outside the table.
    static const GameEnum* byId(quint32 id);

    const quint32 gameId;
    // The intro's drawn clip, with its text field tfGameIntro.
    const QString introClip;
    // The tile's title; empty for the rows without a game.
    const QString titleId;
    const QString introTextId;

    bool hasGame() const { return !titleId.isEmpty(); }
    // The display name, for the debug log.
    QString toString() const { return _name; }

    GameEnum(const GameEnum&) = delete;
    GameEnum& operator=(const GameEnum&) = delete;

private:
    GameEnum(quint32 gameId, const char* name, const char* introClip, const QString& titleId,
             const QString& introTextId);

    const QString _name;
};

}  // namespace games
