/*
 * Shows a number in a text field nested one clip deep and reports the end of its own animation.
 */
#include "games/catchthemaki/ctm_punkte_mc.h"

using namespace Qt::StringLiterals;
using namespace platform;

namespace games {

namespace {
const QString SYMBOL = u"ctm_punkte_mc"_s;
const QString INNER = u"ctm_punkte_symbol_mc"_s;
}  // namespace

ctm_punkte_mc::ctm_punkte_mc() : SymbolClip(SYMBOL) {
    setName(SYMBOL);
    setMouseEnabled(false);
    setMouseChildren(false);
    // It stops before it tells the listener, which may remove the clip during the event.
    addFrameScript(_scope, LAST_FRAME, [this] {
        stop();
        dispatchEvent(END_FADE, false);
    });
}

void ctm_punkte_mc::setPoints(int points) {
    field()->setText(QString::number(points));
}

QString ctm_punkte_mc::text() const {
    return field()->text();
}

// Looked up anew on each call; the inner clip must exist, as it is dereferenced unchecked.
std::shared_ptr<TextField> ctm_punkte_mc::field() const {
    return library::childOf<TextField>(*child<DisplayObjectContainer>(INNER), INNER,
                                       u"punkte_txt"_s);
}

}  // namespace games
