/*
 * Damages the built-in level document in one way per case and expects the checker to name that
 * damage. Small helpers find a level or row element and rewrite single cells in place. A table
 * pairs each edit with a piece of the expected message, and one loop applies the edit, runs the
 * checker and looks for that piece.
 */
#include "games/cube/cu_gameData.h"

#include "support/CubeLevelChecker.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace games;

namespace {

// Levels count from 1 as in the checker's messages, whereas row() below counts rows from 0.
QDomElement level(QDomDocument& doc, int number) {
    QDomElement e = doc.documentElement().firstChildElement();
    for (int i = 1; i < number; ++i) e = e.nextSiblingElement();
    return e;
}

QDomElement row(QDomDocument& doc, int levelNumber, int rowIndex) {
    QDomElement e = level(doc, levelNumber).firstChildElement();
    for (int i = 0; i < rowIndex; ++i) e = e.nextSiblingElement();
    return e;
}

// The element is a handle to a node of the document, so the edit changes doc itself; nothing has
// to be written back.
void setCell(QDomDocument& doc, int levelNumber, int y, int x, const QString& text) {
    QDomElement r = row(doc, levelNumber, y);
    QStringList cells = r.text().split(u',');
    // The text may hold a comma and so add cells: 0_0_0_0,0_0_0_0 put in column 11 turns 12 cells
    // into 13.
    cells[x] = text;
    while (r.hasChildNodes()) r.removeChild(r.firstChild());
    r.appendChild(doc.createTextNode(cells.join(u',')));
}

struct Broken {
    const char* name;
    std::function<void(QDomDocument&)> breakIt;
    // Part of a message is enough, but it must be specific enough to occur in exactly one line.
    QString problem;
};

}  // namespace

// The checker must catch each fault a hand edit of the document could make. Level 1
// is the line of row 4: the start in column 2, plates in 3 to 7, the target in 8.
TEST(CubeLevelChecker, FindsEachBrokenInvariant) {
    const Broken cases[] = {
        {"hole written otherwise", [](QDomDocument& d) { setCell(d, 1, 2, 5, u"0_0_1_0"_s); },
         u"level 1, row 2, column 5: a hole is written \"0_0_1_0\""_s},
        {"second start", [](QDomDocument& d) { setCell(d, 1, 3, 5, u"2_1_0_0"_s); },
         u"level 1: 2 starts"_s},
        {"no target", [](QDomDocument& d) { setCell(d, 1, 4, 8, u"1_0_0_0"_s); },
         u"level 1: 0 targets"_s},
        {"plate with parameters", [](QDomDocument& d) { setCell(d, 1, 4, 3, u"1_0_2_0"_s); },
         u"\"1_0_2_0\" carries parameters"_s},
        {"start on no plate", [](QDomDocument& d) { setCell(d, 1, 4, 2, u"2_3_0_0"_s); },
         u"start \"2_3_0_0\" stands on no plate"_s},
        {"portal without partner", [](QDomDocument& d) { setCell(d, 1, 3, 4, u"6_5_5_1"_s); },
         u"has no partner naming it back"_s},
        {"portal leading off the board",
         [](QDomDocument& d) {
             // The partner stands in row 0, column 6. Going up from the plate in row 4, column 4
             // into this portal would lead to row -1.
             setCell(d, 1, 3, 4, u"6_0_6_1"_s);
             setCell(d, 1, 0, 6, u"6_3_4_1"_s);
         },
         u"level 1, row 3, column 4: entered top, it leads off the board"_s},
        {"portal leading onto the target",
         [](QDomDocument& d) {
             // Going down from row 4, column 5 into this portal leads one step below row 3, column
             // 8, which is the target in row 4.
             setCell(d, 1, 5, 5, u"6_3_8_2"_s);
             setCell(d, 1, 3, 8, u"6_5_5_2"_s);
         },
         u"level 1, row 5, column 5: entered bottom, it leads onto the target or a portal"_s},
        {"portal leading back onto the vanishing plate",
         [](QDomDocument& d) {
             // The portals stand above and below the plate in row 4, column 3, so entering either
             // leads back onto it. The expected text names row 3 to pick one of the two messages.
             setCell(d, 1, 3, 3, u"6_5_3_1"_s);
             setCell(d, 1, 5, 3, u"6_3_3_1"_s);
         },
         u"level 1, row 3, column 3: entered top, it leads back onto the plate that vanishes"_s},
        {"column 0 used", [](QDomDocument& d) { setCell(d, 1, 4, 0, u"4_0_0_0"_s); },
         u"level 1, row 4, column 0: column 0 is not a hole"_s},
        {"row 9 outside level 18", [](QDomDocument& d) { setCell(d, 1, 9, 3, u"4_0_0_0"_s); },
         u"level 1, row 9, column 3: row 9 is not a hole"_s},
        {"row 0 outside level 15", [](QDomDocument& d) { setCell(d, 2, 0, 3, u"4_0_0_0"_s); },
         u"level 2, row 0, column 3: row 0 is not a hole"_s},
        {"level 18's last row widened",
         [](QDomDocument& d) {
             // Fills columns 1 to 11. Each plate now has a neighbour beside it and gets its own
             // message too; the case looks for the count.
             for (int x = 1; x < 12; ++x) setCell(d, 18, 9, x, u"1_0_0_0"_s);
         },
         u"level 18: 11 plates in the last row"_s},
        {"short row", [](QDomDocument& d) { setCell(d, 3, 4, 11, u"0_0_0_0,0_0_0_0"_s); },
         u"level 3, row 4: 13 cells"_s},
        {"missing row",
         [](QDomDocument& d) { level(d, 4).removeChild(level(d, 4).lastChildElement()); },
         u"level 4: 9 rows"_s},
        {"id out of order", [](QDomDocument& d) { level(d, 5).setAttribute(u"id"_s, u"6"_s); },
         u"level 5: its id is \"6\""_s},
        {"stray text in the root",
         [](QDomDocument& d) { d.documentElement().appendChild(d.createTextNode(u"x"_s)); },
         u"the root holds text"_s},
        {"too many levels",
         [](QDomDocument& d) {
             // Three copies bring 22 levels to 25, past the limit of 24. Their ids continue the
             // count, so the id rule stays satisfied.
             for (int i = 23; i <= 25; ++i) {
                 // Appending the element itself would only move it; the clone leaves level 1 in
                 // place.
                 QDomElement copy = level(d, 1).cloneNode().toElement();
                 copy.setAttribute(u"id"_s, QString::number(i));
                 d.documentElement().appendChild(copy);
             }
         },
         u"25 levels, more than the level select's places"_s},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies of a QDomDocument share their nodes, so damage made through one copy would show
        // in another. Each case therefore asks for the document again.
        QDomDocument doc = cu_gameData::getData();
        c.breakIt(doc);
        const QStringList problems = CubeLevelChecker::check(doc);
        // Other messages may appear beside the expected one: the portal put in row 0 also breaks
        // the rule that row 0 is empty. On failure the whole list is printed.
        EXPECT_TRUE(problems.filter(c.problem).size() == 1) << problems.join(u'\n').toStdString();
    }
}
