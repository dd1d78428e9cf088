#include "games/cube/CubeCell.h"

#include <QStringList>

namespace games {

CubeCell CubeCell::parse(const QString& text) {
    const QStringList parts = text.split(u'_');
    auto part = [&](int i) { return i < parts.size() ? qMax(0, parts[i].toInt()) : 0; };
    return {part(0), part(1), part(2), part(3)};
}

}  // namespace games
