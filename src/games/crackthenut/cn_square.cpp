#include "games/crackthenut/cn_square.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace games {

cn_square::cn_square(int index) : SymbolClip(u"cn_square"_s), _index(index) {
    setName(QString::number(index));
    setMouseChildren(false);
    _sq = child(u"SQ"_s);
}

bool cn_square::lit() const {
    return !_sq->colorTransform().isIdentity();
}

void cn_square::setSide(double side) {
    setScaleX(side / DRAWN_SIDE);
    setScaleY(side / DRAWN_SIDE);
}

void cn_square::describe(QJsonObject& out) const {
    SymbolClip::describe(out);
    out[u"tapped"_s] = _tapped;
    out[u"lit"_s] = lit();
    out[u"takesInput"_s] = takesInput();
}

}  // namespace games
