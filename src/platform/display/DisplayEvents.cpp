/*
 * Turns key names and typed characters into the numeric key codes held by the Keyboard constants.
 * A name goes through a fixed table first, and a one-character name that is not in it falls
 * through to the character lookup.
 */
#include "platform/display/DisplayEvents.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace platform {

unsigned Keyboard::codeForName(const QString& name) {
    static const QHash<QString, unsigned> named = {
        {u"backspace"_s, BACKSPACE},
        {u"tab"_s, TAB},
        {u"enter"_s, ENTER},
        {u"return"_s, ENTER},
        {u"shift"_s, SHIFT},
        {u"control"_s, CONTROL},
        {u"ctrl"_s, CONTROL},
        {u"escape"_s, ESCAPE},
        {u"esc"_s, ESCAPE},
        {u"space"_s, SPACE},
        {u"pageup"_s, PAGE_UP},
        {u"pagedown"_s, PAGE_DOWN},
        {u"end"_s, END},
        {u"home"_s, HOME},
        {u"left"_s, LEFT},
        {u"up"_s, UP},
        {u"right"_s, RIGHT},
        {u"down"_s, DOWN},
        {u"delete"_s, DELETE_KEY},
        {u"del"_s, DELETE_KEY},
    };
    // Trimming comes first, so " Esc " gives 27, while a lone blank shrinks to nothing and gives
    // 0.
    QString key = name.trimmed().toLower();
    auto it = named.find(key);
    if (it != named.end()) return it.value();
    if (key.size() == 1) return codeForChar(key.at(0));
    return 0;
}

unsigned Keyboard::codeForChar(QChar ch) {
    if (ch == u'\n' || ch == u'\r') return ENTER;
    if (ch == u'\t') return TAB;
    if (ch == u' ') return SPACE;
    // The limit is tested after upper-casing: 'a' gives 65, 'é' gives 0.
    if (ch.isLetter() && ch.toUpper().unicode() < 128) return ch.toUpper().unicode();
    if (ch.isDigit() && ch.unicode() < 128) return ch.unicode();
    return 0;
}

}  // namespace platform
