#include "games/cube/CubeLevelReader.h"

namespace games {

namespace {
// Element children only: whitespace between elements is no child.
QList<QDomElement> elements(const QDomNode& parent) {
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        out.append(e);
    return out;
}
}  // namespace

QList<CubeRows> CubeLevelReader::read(const QDomDocument& document) {
    QList<CubeRows> levels;
    for (const QDomElement& level : elements(document.documentElement())) {
        CubeRows rows;
        for (const QDomElement& row : elements(level))
            rows.append(row.text().trimmed().split(u','));
        levels.append(rows);
    }
    return levels;
}

}  // namespace games
