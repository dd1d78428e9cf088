/*
 * Checks how level rows in XML become a list of levels. NutLevelReader::read() turns a document
 * into rows and drops the bad ones, and expand() spreads those rows over a wanted number of levels
 * and fills the gaps. The input is the built-in table or a small document made from one good row
 * with parts of its text replaced.
 */
#include "games/crackthenut/NutLevelReader.h"
#include "games/crackthenut/cn_gameData.h"

#include "support/ContextFixture.h"

using namespace Qt::StringLiterals;
using namespace games;

namespace {

class NutLevelReaderTest : public testsupport::ContextTest {
protected:
    static QDomDocument document(const QString& rows, const QString& root = u"Level_Editor"_s) {
        QDomDocument d;
        // A single arg() call with both texts replaces the markers in one pass, so a percent sign
        // inside the rows is not taken for another marker.
        d.setContent(u"<%1><My_levels>%2</My_levels></%1>"_s.arg(root, rows));
        return d;
    }
    static QString row(const QString& attributes) { return u"<Levels %1/>"_s.arg(attributes); }
    // The spellings are the ones the reader looks for, odd as they are. Tests alter this row by
    // exact text and rely on each quoted number occurring once; after a change here a replace()
    // could silently do nothing.
    static const inline QString GOOD =
        uR"(FROM="1" TO="2" Number_of_Squares="16" Squre_to_Guess="4" ColorofGoodSquares="#C2C343" SCoreof_each_GoodSquare="10")"_s;
};

TEST_F(NutLevelReaderTest, TheBuiltInTableHasFiveRowsAndExpandsToAThousandLevels) {
    const auto rows = NutLevelReader::read(cn_gameData::getData());
    ASSERT_EQ(rows.size(), 5);
    const auto levels = NutLevelReader::expand(rows, 1000);
    ASSERT_EQ(levels.size(), 1000u);
    struct Case {
        int level, squares, toFind, points;
    };
    const Case cases[] = {{1, 16, 4, 10},     {2, 16, 4, 10},     {3, 25, 4, 20},
                          {4, 25, 4, 20},     {5, 36, 8, 30},     {6, 36, 8, 30},
                          {7, 49, 16, 30},    {10, 49, 16, 30},   {11, 64, 16, 100},
                          {500, 64, 16, 100}, {1000, 64, 16, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const NutLevel& l = levels[c.level - 1];
        EXPECT_EQ(l.id, c.level);
        EXPECT_EQ(l.squares, c.squares);
        EXPECT_EQ(l.toFind, c.toFind);
        EXPECT_EQ(l.points, c.points);
        EXPECT_EQ(l.colour, 0xC2C343u);
    }
}

TEST_F(NutLevelReaderTest, ARowThatIsNotWholeOrSoundIsLeftOutWithADebugLine) {
    struct Case {
        const char* why;
        QString attributes;
    };
    QString noTo = GOOD;
    noTo.replace(uR"(TO="2" )"_s, QString());
    // Each entry spoils one thing: 20 is not the square of a whole number, 17 is more than the 16
    // squares, and a TO of 0 lies before the FROM of 1.
    const Case cases[] = {
        {"no TO", noTo},
        {"a word for a number", QString(GOOD).replace(uR"("16")"_s, uR"("sixteen")"_s)},
        {"no square number", QString(GOOD).replace(uR"("16")"_s, uR"("20")"_s)},
        {"more to find than squares", QString(GOOD).replace(uR"("4")"_s, uR"("17")"_s)},
        {"none to find", QString(GOOD).replace(uR"("4")"_s, uR"("0")"_s)},
        {"a colour without #", QString(GOOD).replace(u"#C2C343"_s, u"C2C343"_s)},
        {"a short colour", QString(GOOD).replace(u"#C2C343"_s, u"#C2C34"_s)},
        {"a colour of no hex", QString(GOOD).replace(u"#C2C343"_s, u"#GGC343"_s)},
        {"TO before FROM", QString(GOOD).replace(uR"(TO="2")"_s, uR"(TO="0")"_s)},
        {"negative points", QString(GOOD).replace(uR"("10")"_s, uR"("-10")"_s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The good row comes second, so the one row left shows that reading went on after the bad
        // one.
        const auto rows = NutLevelReader::read(document(row(c.attributes) + row(GOOD)));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].level.squares, 16);
        EXPECT_TRUE(logContains(u"crack the nut: a level row is left out"_s));
    }
    EXPECT_TRUE(NutLevelReader::read(document(row(GOOD), u"Levels"_s)).isEmpty());
    EXPECT_TRUE(NutLevelReader::read(QDomDocument()).isEmpty());
}

TEST_F(NutLevelReaderTest, ALevelNoRowCoversAsksWhatTheLevelBeforeItAsked) {
    // 36 is again a square number and more than the 4 to find, so the altered row stays valid. It
    // covers levels 4 and 5.
    const QString later = QString(GOOD)
                              .replace(uR"(FROM="1" TO="2")"_s, uR"(FROM="4" TO="5")"_s)
                              .replace(uR"("16")"_s, uR"("36")"_s);
    const auto levels = NutLevelReader::expand(NutLevelReader::read(document(row(later))), 7);
    ASSERT_EQ(levels.size(), 7u);
    // Levels 1 to 3 have nothing before them to repeat and take the first row's figures; 6 and 7
    // repeat level 5.
    const int squares[] = {36, 36, 36, 36, 36, 36, 36};
    for (int i = 0; i < 7; ++i) {
        // A filled-in level still carries its own number.
        EXPECT_EQ(levels[i].id, i + 1);
        EXPECT_EQ(levels[i].squares, squares[i]);
    }
    const auto two =
        NutLevelReader::expand(NutLevelReader::read(document(row(GOOD) + row(later))), 7);
    // With rows for 1 to 2 and 4 to 5, level 3 repeats the 16 of level 2, and 6 and 7 repeat the
    // 36 of level 5.
    const int mixed[] = {16, 16, 16, 36, 36, 36, 36};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(two[i].squares, mixed[i]) << i + 1;
    EXPECT_TRUE(NutLevelReader::expand({}, 1000).empty());
}

}  // namespace
