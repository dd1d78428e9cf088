/*
 * Turns the level document into a flat list of levels in two steps: read() checks each row and
 * keeps the valid ones with their FROM to TO range, and expand() gives each level number the row
 * that covers it.
 */
#include "games/crackthenut/NutLevelReader.h"

#include "core/Log.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using namespace core;

namespace games {

namespace {

// A missing attribute reads as an empty string and fails like any other non-number: " 16 " gives
// 16, "" and "4x" give nothing.
std::optional<int> number(const QDomElement& e, const QString& name) {
    bool ok = false;
    const int value = e.attribute(name).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QRgb> colour(const QDomElement& e, const QString& name) {
    static const QRegularExpression form(u"^#[0-9A-Fa-f]{6}$"_s);
    const QString text = e.attribute(name).trimmed();
    if (!form.match(text).hasMatch()) return std::nullopt;
    // The form check above leaves nothing for toUInt() to fail on. "#1A2B3C" becomes 0x1A2B3C,
    // with the alpha byte 0.
    return QRgb(text.mid(1).toUInt(nullptr, 16));
}

bool isSquareNumber(int n) {
    // Rounding absorbs a root that is slightly off. For 15 the side is 4, and 4 * 4 = 16 shows
    // that 15 is no square.
    const int side = int(std::lround(std::sqrt(double(n))));
    return n > 0 && side * side == n;
}

}  // namespace

QList<NutLevelReader::Row> NutLevelReader::read(const QDomDocument& document) {
    QList<Row> rows;
    const QDomElement root = document.documentElement();
    if (root.tagName() != u"Level_Editor"_s) return rows;
    // If the list is missing this is a null element, the loop does not run and the result is
    // empty.
    const QDomElement list = root.firstChildElement(u"My_levels"_s);
    for (QDomElement e = list.firstChildElement(u"Levels"_s); !e.isNull();
         e = e.nextSiblingElement(u"Levels"_s)) {
        const auto from = number(e, u"FROM"_s), to = number(e, u"TO"_s);
        const auto squares = number(e, u"Number_of_Squares"_s);
        const auto toFind = number(e, u"Squre_to_Guess"_s);
        const auto points = number(e, u"SCoreof_each_GoodSquare"_s);
        const auto rgb = colour(e, u"ColorofGoodSquares"_s);
        // The presence tests come first, as the range tests after them dereference the values.
        // Zero points are allowed.
        if (!from || !to || !squares || !toFind || !points || !rgb || *from < 1 || *to < *from ||
            !isSquareNumber(*squares) || *toFind < 1 || *toFind > *squares || *points < 0) {
            Log::log(u"crack the nut: a level row is left out, line %1"_s.arg(e.lineNumber()));
            continue;
        }
        // The id stays 0 here, because one row can stand for several levels; expand() sets it.
        rows.append({*from, *to, {0, *squares, *toFind, *points, *rgb}});
    }
    return rows;
}

std::vector<NutLevel> NutLevelReader::expand(const QList<Row>& rows, int count) {
    std::vector<NutLevel> levels;
    if (rows.isEmpty()) return levels;
    std::optional<NutLevel> last;
    for (int id = 1; id <= count; ++id) {
        // Where ranges overlap, the first row in document order wins.
        const Row* covering = nullptr;
        for (const Row& row : rows)
            if (row.from <= id && id <= row.to) {
                covering = &row;
                break;
            }
        // A gap repeats the level before it. With rows for 3 to 4 and 6 to 7, level 5 copies level
        // 4 and level 8 copies 7, while levels 1 and 2 have nothing before them and take the first
        // row.
        NutLevel level = covering ? covering->level : last ? *last : rows.first().level;
        level.id = id;
        levels.push_back(level);
        last = level;
    }
    return levels;
}

}  // namespace games
