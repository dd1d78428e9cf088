#include "platform/display/DisplayEvents.h"

#include <QHash>

namespace platform {

unsigned Keyboard::codeForName(const QString& name) {
    static const QHash<QString, unsigned> named = {
        {QStringLiteral("backspace"), BACKSPACE},
        {QStringLiteral("tab"), TAB},
        {QStringLiteral("enter"), ENTER},
        {QStringLiteral("return"), ENTER},
        {QStringLiteral("shift"), SHIFT},
        {QStringLiteral("control"), CONTROL},
        {QStringLiteral("ctrl"), CONTROL},
        {QStringLiteral("escape"), ESCAPE},
        {QStringLiteral("esc"), ESCAPE},
        {QStringLiteral("space"), SPACE},
        {QStringLiteral("pageup"), PAGE_UP},
        {QStringLiteral("pagedown"), PAGE_DOWN},
        {QStringLiteral("end"), END},
        {QStringLiteral("home"), HOME},
        {QStringLiteral("left"), LEFT},
        {QStringLiteral("up"), UP},
        {QStringLiteral("right"), RIGHT},
        {QStringLiteral("down"), DOWN},
        {QStringLiteral("delete"), DELETE_KEY},
        {QStringLiteral("del"), DELETE_KEY},
    };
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
    if (ch.isLetter() && ch.toUpper().unicode() < 128) return ch.toUpper().unicode();
    if (ch.isDigit() && ch.unicode() < 128) return ch.unicode();
    return 0;
}

}  // namespace platform
