/*
 * Checks the two steps from document to cell: reading XML into rows of cell texts, and taking one
 * such text apart into numbers. Both tests run a table of inputs and compare the results exactly.
 */
#include "games/cube/CubeCell.h"
#include "games/cube/CubeLevelReader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace games;

namespace {
// EXPECT is used because an ASSERT can't return from a function with a result. Malformed XML is
// recorded as a failure and reading still goes on.
QList<CubeRows> readText(const QString& xml) {
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml));
    return CubeLevelReader::read(doc);
}
}  // namespace

TEST(CubeLevelReader, ReadsLevelsInDocumentOrderAsCellTexts) {
    struct Case {
        const char* name;
        QString xml;
        QList<CubeRows> levels;
    };
    // The nested braces are levels, rows and cells, from the outside in. Rows of two cells and of
    // one come back at their own length, so the reader neither pads nor checks them; ids 2 and 1
    // stay in that order.
    const Case cases[] = {
        {"one level, one row",
         u"<game><Level id=\"1\"><Row>0_0_0_0,2_1_0_0</Row></Level></game>"_s,
         {{{u"0_0_0_0"_s, u"2_1_0_0"_s}}}},
        {"whitespace between elements means nothing",
         u"<game>\n  <Level id=\"1\">\n    <Row>1_0_0_0,3_0_0_0</Row>\n    <Row>6_3_7_2</Row>\n  "
         "</Level>\n</game>\n"_s,
         {{{u"1_0_0_0"_s, u"3_0_0_0"_s}, {u"6_3_7_2"_s}}}},
        {"document order, not the ids",
         u"<game><Level id=\"2\"><Row>1_0_0_0</Row></Level><Level id=\"1\"><Row>4_0_0_0</Row>"
         "</Level></game>"_s,
         {{{u"1_0_0_0"_s}}, {{u"4_0_0_0"_s}}}},
        {"an empty root", u"<game/>"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readText(c.xml), c.levels);
    }
}

TEST(CubeCell, TakesACellTextApartAtItsUnderscores) {
    struct Case {
        QString text;
        int kind, a, b, c, plate;
    };
    // A start reports the plate under it, so 2_5_0_0 has kind Start but plate kind Blue; for the
    // others both kinds agree. Missing numbers read as 0, and text without numbers becomes a hole.
    const Case cases[] = {
        {u"6_3_7_2"_s, CubeCell::Portal, 3, 7, 2, CubeCell::Portal},
        {u"2_5_0_0"_s, CubeCell::Start, 5, 0, 0, CubeCell::Blue},
        {u"2_4_0_0"_s, CubeCell::Start, 4, 0, 0, CubeCell::Purple},
        {u"0_0_0_0"_s, CubeCell::Hole, 0, 0, 0, CubeCell::Hole},
        {u"5"_s, CubeCell::Blue, 0, 0, 0, CubeCell::Blue},
        {u"x_y"_s, CubeCell::Hole, 0, 0, 0, CubeCell::Hole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const CubeCell cell = CubeCell::parse(c.text);
        EXPECT_EQ(cell.kind, c.kind);
        EXPECT_EQ(cell.a, c.a);
        EXPECT_EQ(cell.b, c.b);
        EXPECT_EQ(cell.c, c.c);
        EXPECT_EQ(cell.plateKind(), c.plate);
    }
}
