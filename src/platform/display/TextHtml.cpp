/*
 * Converts between marked-up text and a plain string with one TextFormat per UTF-16 unit. Reading
 * walks the input once with a stack of open tags: a tag pushes a changed copy of the format on
 * top, its closing tag drops back to the one below, and text takes the format on top at that
 * moment. Writing gathers neighbours of equal format into runs and wraps each run in tags. Both
 * directions need text and formats of equal length, so code that adds a character must add its
 * format too.
 */
#include "platform/display/TextHtml.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Names are matched by case; numbers are decimal or hexadecimal, so "#65" and "#x41" both give
// "A". An empty result means the name was not understood, and the caller then keeps the "&" as
// text.
QString decodeEntity(const QString& name) {
    if (name == u"amp") return u"&"_s;
    if (name == u"lt") return u"<"_s;
    if (name == u"gt") return u">"_s;
    if (name == u"quot") return u"\""_s;
    if (name == u"apos") return u"'"_s;
    if (name == u"nbsp") return QString(QChar(0xA0));
    if (name.startsWith(u'#')) {
        bool ok = false;
        uint code = name.startsWith(u"#x") || name.startsWith(u"#X") ? name.mid(2).toUInt(&ok, 16)
                                                                     : name.mid(1).toUInt(&ok, 10);
        // Zero and values past the last Unicode code point are refused. A code above 0xFFFF
        // becomes two UTF-16 units, which later get a format each.
        if (ok && code > 0 && code <= 0x10FFFF)
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return {};
}

// An empty value does not parse, so a font tag without a color attribute keeps the color it
// inherits.
std::optional<std::uint32_t> parseColor(QString v) {
    v = v.trimmed();
    if (v.startsWith(u'#'))
        v = v.mid(1);
    else if (v.startsWith(u"0x", Qt::CaseInsensitive))
        v = v.mid(2);
    bool ok = false;
    uint c = v.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return c & 0xFFFFFF;
}

QHash<QString, QString> attributes(const QString& tag) {
    static const QRegularExpression re(
        QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    QHash<QString, QString> out;
    auto it = re.globalMatch(tag);
    while (it.hasNext()) {
        auto m = it.next();
        // Each way of quoting has its own group. A group that took no part is null, while a quoted
        // empty value is empty but not null and is therefore kept.
        QString value = m.captured(2);
        if (value.isNull()) value = m.captured(3);
        if (value.isNull()) value = m.captured(4);
        out[m.captured(1).toLower()] = value;
    }
    return out;
}

// Works a character at a time, so the "&" of an entity just written is not escaped again.
QString escape(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (c == u'&')
            out += u"&amp;"_s;
        else if (c == u'<')
            out += u"&lt;"_s;
        else if (c == u'>')
            out += u"&gt;"_s;
        else if (c == u'"')
            out += u"&quot;"_s;
        else if (c == u'\n')
            out += u"<br/>"_s;
        else
            out += c;
    }
    return out;
}

}  // namespace

ParsedHtml parseTextHtml(const QString& html, const TextFormat& base) {
    ParsedHtml out;
    struct Open {
        QString tag;
        TextFormat format;
    };
    // The bottom entry holds the base format and is never popped, so stack.back() is valid
    // throughout.
    std::vector<Open> stack{{QString(), base}};
    bool breakPending = false;
    auto append = [&](const QString& s) {
        // A paragraph break waits until text follows it: "<p>a</p><p>b</p>" gives "a", a break and
        // "b", with no break at the end. One that would come before the first text is dropped.
        if (breakPending && !out.text.isEmpty()) {
            out.text += u'\n';
            out.formats.push_back(stack.back().format);
        }
        breakPending = false;
        for (QChar c : s) {
            out.text += c;
            out.formats.push_back(stack.back().format);
        }
    };

    int i = 0, n = int(html.size());
    while (i < n) {
        QChar c = html.at(i);
        if (c == u'<') {
            int close = html.indexOf(u'>', i);
            QChar next = i + 1 < n ? html.at(i + 1) : QChar();
            bool tagLike = next.isLetter() || next == u'/' || next == u'!';
            // A second '<' ahead of the next '>' shows that the first opens no tag: in "a<b<i>c"
            // the text starts "a<b" and only the i is a tag.
            if (close >= 0 && html.indexOf(u'<', i + 1) >= 0 && html.indexOf(u'<', i + 1) < close)
                tagLike = false;
            if (close < 0 || !tagLike) {  // a lone '<' is text
                append(u"<"_s);
                ++i;
                continue;
            }
            QString tag = html.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
            bool closing = tag.startsWith(u'/');
            if (closing) tag = tag.mid(1).trimmed();
            bool selfClosing = tag.endsWith(u'/');
            if (selfClosing) tag.chop(1);
            QString name = tag.section(QRegularExpression(u"\\s+"_s), 0, 0).toLower();
            // Tested before the closing case, so "</br>" breaks the line as well. A waiting
            // paragraph break is merged into this one: "<p>a</p><br>b" holds a single break.
            if (name == u"br") {
                breakPending = false;
                out.text += u'\n';
                out.formats.push_back(stack.back().format);
                continue;
            }
            if (closing) {
                // Searches from the innermost tag outwards and drops what was opened inside the
                // match too: after "<b><i>x</b>" neither bold nor italic holds. A closing tag
                // without a match changes no format.
                for (int k = int(stack.size()) - 1; k > 0; --k)
                    if (stack[k].tag == name) {
                        stack.resize(k);
                        break;
                    }
                if (name == u"p") breakPending = true;
                continue;
            }
            TextFormat f = stack.back().format;
            if (name == u"b")
                f.bold = true;
            else if (name == u"i")
                f.italic = true;
            else if (name == u"u")
                f.underline = true;
            else if (name == u"font") {
                auto a = attributes(tag);
                if (a.contains(u"face"_s)) f.font = a.value(u"face"_s);
                if (a.contains(u"size"_s)) {
                    QString s = a.value(u"size"_s).trimmed();
                    bool ok = false;
                    double v = s.toDouble(&ok);
                    // A sign makes the size relative to the enclosing format: inside size 12, "+2"
                    // gives 14 while "2" gives 2. A value that is no number leaves the size as it
                    // was.
                    if (ok)
                        f.size = (s.startsWith(u'+') || s.startsWith(u'-'))
                                     ? f.size.value_or(12) + v
                                     : v;
                }
                if (auto col = parseColor(a.value(u"color"_s))) f.color = *col;
            } else if (name == u"p") {
                // Text ahead of the paragraph needs a break even without a closing tag before it,
                // as in "a<p>b"; text that already ends in a break gets no second one.
                if (!out.text.isEmpty() && !out.text.endsWith(u'\n')) breakPending = true;
                auto a = attributes(tag);
                QString align = a.value(u"align"_s).toLower();
                if (align == u"center")
                    f.align = TextFormatAlign::Center;
                else if (align == u"right")
                    f.align = TextFormatAlign::Right;
                else if (align == u"justify")
                    f.align = TextFormatAlign::Justify;
                else if (align == u"left")
                    f.align = TextFormatAlign::Left;
            } else {
                continue;  // unknown: ignored, nothing pushed
            }
            // Pushed even when the tag changed nothing, so that its closing tag finds this entry
            // and not an outer one of the same name.
            if (!selfClosing) stack.push_back({name, f});
            continue;
        }
        if (c == u'&') {
            int semi = html.indexOf(u';', i);
            // The limit keeps a plain "&" from pairing with a distant semicolon. It leaves nine
            // characters for the name; "#x10FFFF" takes eight.
            if (semi > i && semi - i <= 10) {
                QString decoded = decodeEntity(html.mid(i + 1, semi - i - 1));
                if (!decoded.isEmpty()) {
                    // The result goes in as text and is not read again, so "&lt;b&gt;" yields
                    // "<b>" without opening a tag.
                    append(decoded);
                    i = semi + 1;
                    continue;
                }
            }
            append(u"&"_s);
            ++i;
            continue;
        }
        if (c == u'\r') {
            if (i + 1 < n && html.at(i + 1) == u'\n') ++i;
            c = u'\n';
        }
        append(QString(c));
        ++i;
    }
    return out;
}

QString writeTextHtml(const QString& text, const std::vector<TextFormat>& formats) {
    QString out;
    int n = int(text.size());
    int i = 0;
    while (i < n) {
        int j = i + 1;
        while (j < n && formats[j] == formats[i]) ++j;
        const TextFormat& f = formats[i];
        QString run = escape(text.mid(i, j - i));
        if (f.underline.value_or(false)) run = u"<u>"_s + run + u"</u>"_s;
        if (f.italic.value_or(false)) run = u"<i>"_s + run + u"</i>"_s;
        if (f.bold.value_or(false)) run = u"<b>"_s + run + u"</b>"_s;
        // This form of arg() replaces its four markers in one pass, so a "%1" within the text
        // itself stays as it is. The color is padded to six digits: 0xFF is written "0000ff".
        out += u"<font face=\"%1\" size=\"%2\" color=\"#%3\">%4</font>"_s.arg(
            escape(f.font.value_or(QString())), QString::number(f.size.value_or(12)),
            u"%1"_s.arg(f.color.value_or(0), 6, 16, QChar(u'0')), run);
        i = j;
    }
    return out;
}

}  // namespace platform
