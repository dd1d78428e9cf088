/*
 * Walks a level document once and gathers a readable line for each broken rule, so an empty list
 * means that nothing was found. The outer pass looks at the root, the level elements and their
 * rows, and collects the cell texts. Each level's rows then go to a second pass, which puts them
 * on a board and tests cells, portal pairs and borders. Both passes write to one shared collector
 * and go on after a problem, so a single bad edit can yield several lines.
 */
#include "support/CubeLevelChecker.h"

#include "games/cube/CubeBoard.h"
#include "games/cube/CubeCell.h"
#include "games/cube/CubeDirection.h"

#include <QDomElement>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;
using namespace games;

namespace {

constexpr int kMaxLevels = 24;  // places on the level select

class Problems {
public:
    void add(const QString& text) { lines.append(text); }
    void at(int level, QPoint cell, const QString& text) {
        // The text goes in last because chained arg() calls would otherwise replace a marker such
        // as %1 inside a quoted cell text.
        add(u"level %1, row %2, column %3: %4"_s.arg(level).arg(cell.y()).arg(cell.x()).arg(text));
    }
    QStringList lines;
};

// Whatever stands in `parent` besides elements and whitespace.
bool hasStrayNodes(const QDomNode& parent) {
    // Only direct children are looked at, so calling this on a level does not see the text inside
    // its rows.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() || n.isComment()) continue;
        if (n.isText() && n.nodeValue().trimmed().isEmpty()) continue;
        return true;
    }
    return false;
}

void checkCells(int level, const CubeRows& rows, Problems& p) {
    // The form is tested before parsing because CubeCell::parse also accepts incomplete text: "5"
    // gives a blue plate and "x_y" a hole. A cell that fails is skipped and counts neither as
    // start nor as target.
    static const QRegularExpression form(u"^\\d+_\\d+_\\d+_\\d+$"_s);
    const CubeBoard board(rows);
    int starts = 0, targets = 0;
    QSet<int> looks;
    for (int y = 0; y < CubeBoard::tileNumY; ++y)
        for (int x = 0; x < CubeBoard::tileNumX; ++x) {
            const QPoint at(x, y);
            const QString text = board.cellText(at);
            if (!form.match(text).hasMatch()) {
                p.at(level, at, u"cell text \"%1\" is not four numbers joined by _"_s.arg(text));
                continue;
            }
            const CubeCell c = CubeCell::parse(text);
            const bool zeros = c.a == 0 && c.b == 0 && c.c == 0;
            switch (c.kind) {
                case CubeCell::Hole:
                    if (!zeros) p.at(level, at, u"a hole is written \"%1\""_s.arg(text));
                    break;
                case CubeCell::Plain:
                case CubeCell::Target:
                case CubeCell::Purple:
                case CubeCell::Blue:
                    if (!zeros) p.at(level, at, u"\"%1\" carries parameters"_s.arg(text));
                    // The comparison adds 1 for a target and 0 for the three plate kinds sharing
                    // this branch.
                    targets += c.kind == CubeCell::Target;
                    break;
                case CubeCell::Start:
                    ++starts;
                    // The first parameter of a start is the kind of the plate under it: 1 plain, 4
                    // purple, 5 blue. So 2_4_0_0 passes and 2_3_0_0 does not.
                    if ((c.a != 1 && c.a != 4 && c.a != 5) || c.b != 0 || c.c != 0)
                        p.at(level, at, u"start \"%1\" stands on no plate"_s.arg(text));
                    break;
                case CubeCell::Portal: {
                    // A portal names its partner row first, while QPoint takes the column first:
                    // 6_3_7_2 points to row 3, column 7, with look 2.
                    const QPoint partner(c.b, c.a);
                    const CubeCell other = CubeCell::parse(board.cellText(partner));
                    if (c.c < 1 || c.c > 4) p.at(level, at, u"portal look %1"_s.arg(c.c));
                    if (partner == at || other.kind != CubeCell::Portal ||
                        QPoint(other.b, other.a) != at || other.c != c.c)
                        p.at(level, at, u"portal \"%1\" has no partner naming it back"_s.arg(text));
                    else if (at.y() < partner.y() ||
                             (at.y() == partner.y() && at.x() < partner.x())) {
                        // Only the pair's first cell in reading order gets here. Its second cell
                        // carries the same look and would otherwise be reported as a repeat.
                        if (looks.contains(c.c)) p.at(level, at, u"look %1 twice"_s.arg(c.c));
                        looks.insert(c.c);
                    }
                    for (CubeDirection d : cube::ALL_DIRECTIONS) {
                        // The cell the cube comes from when it enters in direction d. If that is a
                        // hole, the portal can't be entered this way and its exit doesn't matter.
                        const QPoint before = at - cube::step(d);
                        if (board.isHole(before)) continue;
                        // The cube keeps its direction and lands one step beyond the partner. With
                        // portals in rows 3 and 5 of one column, going up from row 4 into row 3
                        // leads to 5 - 1 = row 4, the cell just left. An exit that is a hole is no
                        // problem here, since the game refuses such a move.
                        const QPoint exit = partner + cube::step(d);
                        const int exitKind = CubeCell::parse(board.cellText(exit)).kind;
                        if (!board.onBoard(exit))
                            p.at(level, at,
                                 u"entered %1, it leads off the board"_s.arg(cube::padName(d)));
                        else if (exitKind == CubeCell::Target || exitKind == CubeCell::Portal)
                            p.at(level, at,
                                 u"entered %1, it leads onto the target or a portal"_s.arg(
                                     cube::padName(d)));
                        // The cell the cube leaves vanishes before it lands.
                        else if (exit == before &&
                                 CubeCell::parse(board.cellText(before)).plateKind() ==
                                     CubeCell::Plain)
                            p.at(level, at,
                                 u"entered %1, it leads back onto the plate that vanishes"_s.arg(
                                     cube::padName(d)));
                    }
                    break;
                }
                default:
                    p.at(level, at, u"unknown kind %1"_s.arg(c.kind));
            }
        }
    if (starts != 1) p.add(u"level %1: %2 starts"_s.arg(level).arg(starts));
    if (targets != 1) p.add(u"level %1: %2 targets"_s.arg(level).arg(targets));

    // Column 0 must be empty in every level. Rows 0 and 9 must be too, except row 0 in level 15
    // and row 9 in level 18.
    for (int y = 0; y < CubeBoard::tileNumY; ++y)
        if (!board.isHole({0, y})) p.at(level, {0, y}, u"column 0 is not a hole"_s);
    for (int x = 0; x < CubeBoard::tileNumX; ++x) {
        if (level != 15 && !board.isHole({x, 0})) p.at(level, {x, 0}, u"row 0 is not a hole"_s);
        if (level != 18 && !board.isHole({x, 9})) p.at(level, {x, 9}, u"row 9 is not a hole"_s);
    }
    if (level == 18) {
        int plates = 0;
        for (int x = 0; x < CubeBoard::tileNumX; ++x) {
            const QPoint at(x, 9);
            if (board.isHole(at)) continue;
            ++plates;
            // The neighbour above must be there and those to the left and right must be holes, so
            // a second plate beside this one makes both fail.
            if (board.cellText(at) != CubeCell::PLAIN || board.isHole(at + QPoint(0, -1)) ||
                !board.isHole(at + QPoint(-1, 0)) || !board.isHole(at + QPoint(1, 0)))
                p.at(level, at,
                     u"the last row's plate is not a plain plate reached from above only"_s);
        }
        if (plates != 1) p.add(u"level 18: %1 plates in the last row"_s.arg(plates));
    }
}

}  // namespace

// Levels are numbered from 1 by their place in the document, and the rules for levels 15 and 18
// follow that number, not the id.
QStringList CubeLevelChecker::check(const QDomDocument& document) {
    Problems p;
    const QDomElement root = document.documentElement();
    if (root.tagName() != u"game"_s) p.add(u"the root is not <game>"_s);
    if (root.hasAttributes()) p.add(u"the root has attributes"_s);
    if (hasStrayNodes(root)) p.add(u"the root holds text"_s);
    int level = 0;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        ++level;
        if (e.tagName() != u"Level"_s) p.add(u"child %1 is <%2>"_s.arg(level).arg(e.tagName()));
        // The id is compared as text, so "01" fails for level 1. An attribute besides the id fails
        // as well.
        if (e.attributes().count() != 1 || e.attribute(u"id"_s) != QString::number(level))
            p.add(u"level %1: its id is \"%2\""_s.arg(level).arg(e.attribute(u"id"_s)));
        if (hasStrayNodes(e)) p.add(u"level %1 holds text"_s.arg(level));
        CubeRows rows;
        for (QDomElement r = e.firstChildElement(); !r.isNull(); r = r.nextSiblingElement()) {
            if (r.tagName() != u"Row"_s)
                p.add(u"level %1 holds <%2>"_s.arg(level).arg(r.tagName()));
            const QStringList cells = r.text().split(u',');
            // The row is appended only afterwards, so rows.size() is still its index from 0,
            // matching the row numbers in the cell problems.
            if (cells.size() != CubeBoard::tileNumX)
                p.add(
                    u"level %1, row %2: %3 cells"_s.arg(level).arg(rows.size()).arg(cells.size()));
            rows.append(cells);
        }
        if (rows.size() != CubeBoard::tileNumY)
            p.add(u"level %1: %2 rows"_s.arg(level).arg(rows.size()));
        // Runs even when the number of rows or cells was wrong, so that cell problems show up in
        // the same pass.
        checkCells(level, rows, p);
    }
    if (level == 0) p.add(u"no levels"_s);
    if (level > kMaxLevels) p.add(u"%1 levels, more than the level select's places"_s.arg(level));
    return p.lines;
}
