#pragma once

#include <QDomDocument>
#include <QList>
#include <QStringList>

namespace games {

// The rows of one level: 10 lists of 12 cell texts, row 0 first.
using CubeRows = QList<QStringList>;

// Reads the level document: the root's children are the levels, in document
// order (their ids are not read); each level's children are its rows, each row's
// text its cells joined by ",". Whitespace between elements means nothing.
class CubeLevelReader {
public:
    static QList<CubeRows> read(const QDomDocument& document);
};

}  // namespace games
