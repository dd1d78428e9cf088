// Every built-in text of the three languages, laid out in each field that
// shows it: none may be cut by its box or run out of the part it stands on.

#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/models/vo/HighScore.h"
#include "data/models/vo/Location.h"
#include "data/models/vo/Plate.h"
#include "data/models/vo/Product.h"
#include "games/components/HighScoreItem.h"
#include "games/superpong/sp_gameset.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/favorites/AccordionFavorite.h"
#include "views/components/favorites/AccordionSectionHeader.h"
#include "views/components/lists/LocationItem.h"
#include "views/components/lists/PlateItem.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/promotions/Promotion.h"

#include "support/ContextFixture.h"
#include "support/SourceTree.h"
#include "support/TextFit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <functional>
#include <optional>

using namespace platform;
using namespace core;
using namespace data;
using namespace views;
using namespace games;
using namespace Qt::StringLiterals;

using testsupport::expectFits;

namespace {

// One field that shows built-in texts: the symbol it belongs to, the texts it
// shows in the current language, and, for a field that grows with its text,
// the part of the symbol it must stay on.
struct Site {
    // The name is used twice: Library::createClip builds the clip from it, and childOf takes it
    // again when it looks up the field.
    QString symbol;
    QString field;
    // A function and not a ready list, so the lookups run only when the test asks for the texts,
    // after setLocale has chosen the language that L::i18n answers in.
    std::function<QStringList()> texts;
    std::optional<QRectF> within = std::nullopt;
};

// Upper-cases after the lookup, since the ids are keys and not words. Capitals tend to run wider,
// so measuring the mixed-case text could pass a caption that is cut when shown.
QStringList upper(const QStringList& ids) {
    QStringList out;
    for (const auto& id : ids) out << L::i18n(id).toUpper();
    return out;
}

QStringList plain(const QStringList& ids) {
    QStringList out;
    for (const auto& id : ids) out << L::i18n(id);
    return out;
}

// Super pong's lines that begin with the name of a side: the guest's or the computer's.
QStringList bySide(const QStringList& ids) {
    // Pairs each name with each id, so two ids give four lines and six ids give twelve. The ids
    // are the part of the line after the name.
    QStringList out;
    // The guest's name follows the locale, while OPPONENT is taken as it stands and reads the same
    // in every language.
    for (const QString& name : {L::i18n(Index::TEXT_PLAYER_IDENTITY), sp_gameset::OPPONENT})
        for (const auto& id : ids) out << name + u' ' + L::i18n(id);
    return out;
}

// The arms' panels run from 349 to 685 px out; a caption starts 645 px out,
// or 605 behind an icon.
const QRectF kArmPanel(-685, -60, 685 - 349, 120);
// QRectF takes left, top, width and height, so the third value is a difference of two distances:
// this panel spans x from -330 to -54 and y from -40 to 40.
const QRectF kLanguagePanel(-330, -40, 330 - 54, 80);

// The table of fields under test. An entry that gives no fourth value has within at nullopt, which
// marks a field judged by its own box alone. A text shown in a further field needs an entry of its
// own here, or nothing measures it there.
std::vector<Site> sites() {
    return {
        {"mcProductNotIdentified", "tfBody",
         [] { return plain({Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION}); }},
        {"mcProductConfirm", "tfInfo",
         [] {
             // Both labels appear in the same field, so each is laid out in it in turn.
             return plain({Index::LABEL_PLACE_ORDER, Index::LABEL_PLACED_ORDER});
         }},
        {"mcProductDetail", "tfUnavailable",
         [] { return plain({Index::LABEL_PRODUCT_UNAVAILABLE}); }},
        {"mcMainLoadingBar", "tfInfo",
         [] {
             // The count is measured at 100%, its longest form: three digits where the earlier
             // values have one or two.
             return QStringList{L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper(),
                                L::i18n(Index::LABEL_LOADING_ASSETS).toUpper() + " 100%"};
         }},
        {"btnAction", "tfAction",
         [] {
             QStringList ids;
             // Read from the enum and not listed by hand, so an action added there is measured
             // without a change here.
             for (const ActionEnum* action : ActionEnum::values()) ids << action->label;
             return upper(ids);
         },
         kArmPanel},
        {"btnLanguageButton", "tfLanguage",
         [] {
             // These names are the enum's own and do not pass through L, so each pass of the
             // language loop measures the same list, with every language's name in it.
             QStringList names;
             for (const LanguageEnum* language : LanguageEnum::values())
                 names << language->name.toUpper();
             return names;
         },
         kLanguagePanel},
        {"mcNavigation", "tfHelp", [] { return plain({Index::LABEL_NAVIGATION_REQUEST_BILL}); }},
        {"sp_matchupScreen", "matchupTxt",
         [] {
             return plain({Index::TEXT_SUPERPONG_ROUND, Index::TEXT_SUPERPONG_FINAL});
         }},
        {"sp_pointwonScreen", "pointwonmessageTxt",
         [] {
             return bySide({Index::TEXT_SUPERPONG_POINT_WON, Index::TEXT_SUPERPONG_POINT_WON_ALT});
         }},
        {"sp_roundwonScreen", "roundwonmessageTxt",
         [] {
             // Two sides times six texts make twelve lines for this one field. The longest differs
             // by language, which is why none is picked out by hand.
             return bySide(
                 {Index::TEXT_SUPERPONG_WINNER, Index::TEXT_SUPERPONG_WINNER_ALT,
                  Index::TEXT_SUPERPONG_ROUND_WINNER, Index::TEXT_SUPERPONG_ROUND_WINNER_ALT,
                  Index::TEXT_SUPERPONG_FINALE_WINNER, Index::TEXT_SUPERPONG_FINALE_WINNER_ALT});
         }},
        {"sp_roundwonScreen", "roundwonmessageTxt2",
         [] {
             return plain({Index::TEXT_SUPERPONG_GAME_OVER, Index::TEXT_SUPERPONG_FINAL,
                           Index::TEXT_SUPERPONG_CHAMPION});
         }},
    };
}

class TextFitTest : public testsupport::ContextTest {
protected:
    // A derived destructor's body runs before the base class is torn down, so context can still be
    // used here.
    ~TextFitTest() override { context.dropSingles(); }
};

// Walks language, then site, then text. The checks inside do not end the loop by themselves, so
// one run can report several texts that do not fit.
TEST_F(TextFitTest, EveryBuiltInTextFitsEveryFieldThatShowsIt) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        // Has to come before site.texts() is called below; otherwise the texts would be those of
        // the language before.
        L::instance().setLocale(language);
        for (const Site& site : sites()) {
            // Each site gets a new clip per language, so nothing set on a field for one language
            // carries over to the next. The texts of one site share the clip, each setText
            // replacing the last.
            auto symbol = library::Library::instance().createClip(site.symbol);
            auto field = library::childOf<TextField>(*symbol, site.symbol, site.field);
            for (const QString& text : site.texts()) {
                // A failure raised in expectFits would point at the helper alone; the trace adds
                // which language, field and text it was.
                SCOPED_TRACE((language->code + " " + site.symbol + "." + site.field + ": " + text)
                                 .toStdString());
                field->setText(text);
                expectFits(*field, site.within);
            }
        }
    }
}

// A document of the stand-in back-end's sample data.
QJsonDocument sample(const QString& path) {
    // The path is relative to the back-end's data folder, so callers begin with the subfolder, as
    // in "catalogue/plateCategories.json".
    QFile file(testsupport::sourceDir() + u"/tools/backend/data/"_s + path);
    // EXPECT and not ASSERT, because an ASSERT can only stand in a function that returns void. If
    // the file does not open, the document comes out null, its arrays are empty and the name lists
    // stay empty, which the test below stops on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll());
}

// Longest by count of UTF-16 units, not by drawn width. On a tie the first one stays, since only a
// strictly longer name replaces it; an empty list gives an empty string.
QString longest(const QStringList& names) {
    QString out;
    for (const QString& n : names)
        if (n.size() > out.size()) out = n;
    return out;
}

// A row that shows a name on one line, built for a name: the field and where
// the room the row gives it ends (in the row's space).
struct NameRow {
    // Held next to the field so that the whole row still exists while the test measures the field,
    // after build has returned.
    std::shared_ptr<DisplayObject> row;
    std::shared_ptr<TextField> field;
    // The test compares this with field->x() plus the width of the text, so both have to be in the
    // same space.
    double roomRight;
};

struct NameSite {
    // Only goes into trace and failure messages; nothing is looked up by it.
    const char* what;
    QStringList names;  // the sample data's, in the current language
    // Makes a new row at each call. The test calls it twice per language, once with the sampled
    // name and once with the far longer one.
    std::function<NameRow(const QString& name)> build;
};

// Reads the sample files and pairs each list of names with a builder for the row that shows them.
// Plates and favourites are picked by the given language; locations and high scores are the same
// lists for each. The builders run later, after this function has returned, so they may not hold
// references to its locals.
std::vector<NameSite> nameSites(const LanguageEnum& language) {
    std::vector<NameSite> out;
    {
        QStringList names;
        // array() and toArray() return by value, so each loop keeps its own array alive although
        // the document from sample() is a temporary. Of each category only the entries whose
        // languageId matches are taken.
        for (const auto& p : sample(u"catalogue/plateCategories.json"_s).array())
            for (const auto& l : p.toObject().value("plateCategoryLanguages"_L1).toArray())
                if (l.toObject().value("languageId"_L1).toInt() == int(language.id))
                    names << l.toObject().value("name"_L1).toString();
        out.push_back(
            {"plate", names, [](const QString& name) {
                 QJsonObject plate{
                     {"plateCategoryId", "1"}, {"price", 12.5}, {"colorCode", "Orange"}};
                 QJsonArray languages;
                 // Every language gets the same name, so the row shows the name under test
                 // whichever locale is set.
                 for (const LanguageEnum* l : LanguageEnum::values())
                     languages.append(QJsonObject{{"languageId", int(l->id)}, {"name", name}});
                 plate["plateCategoryLanguages"] = languages;
                 auto row = std::make_shared<PlateItem>(std::make_shared<Plate>(plate));
                 // The limit is read from the built row and not written as a number: the price
                 // field's left edge less NAME_GAP. If the row moves its price, the test follows.
                 return NameRow{row, row->tfName(), row->tfPrice()->x() - PlateItem::NAME_GAP};
             }});
    }
    {
        QStringList names;
        for (const auto& l : sample(u"static/dorv2_landscape_assets/locations.json"_s).array())
            names << l.toObject().value("name"_L1).toString();
        out.push_back({"location", names, [](const QString& name) {
                           auto row = std::make_shared<LocationItem>(
                               std::make_shared<Location>(QJsonObject{{"id", 1}, {"name", name}}));
                           // getBounds(row) gives the arrow's box in the row's coordinates, so
                           // left() is its visible edge, wherever the arrow's own origin lies.
                           const double arrow =
                               row->getChildByName("mcArrowRight")->getBounds(row.get()).left();
                           return NameRow{row, row->tfCategory(), arrow - LocationItem::NAME_GAP};
                       }});
    }
    {
        QStringList labels, names;
        const QJsonObject favourites =
            sample(u"static/dorv2_landscape_assets/favorites.json"_s).object();
        // The file is keyed by language code. A code that is not in it yields an empty array,
        // hence empty lists, and the test stops at its check for names.
        for (const auto& section : favourites.value(language.code).toArray()) {
            labels << section.toObject().value("label"_L1).toString();
            for (const auto& f : section.toObject().value("data"_L1).toArray())
                names << f.toObject().value("name"_L1).toString();
        }
        // For rows where nothing stands beside the name: the room ends where the field's own box
        // ends.
        const auto inBox = [](std::shared_ptr<DisplayObject> row, std::shared_ptr<TextField> f) {
            return NameRow{row, f, f->x() + f->boxWidth()};
        };
        // inBox is captured by value because the builder outlives this block; a reference to it
        // would dangle by the time the test calls build.
        out.push_back({"favourite", names, [inBox](const QString& name) {
                           auto row =
                               std::make_shared<AccordionFavorite>(name, u"https://x.test"_s);
                           return inBox(row, row->tfLabel());
                       }});
        out.push_back({"favourites section", labels, [inBox](const QString& name) {
                           auto row = std::make_shared<AccordionSectionHeader>(name, 0);
                           return inBox(row, row->tfLabel());
                       }});
    }
    {
        QStringList names;
        for (const auto& h : sample(u"highscores.json"_s).array())
            names << h.toObject().value("userName"_L1).toString();
        // The names go through the real row with a fixed game title and score, so only the user's
        // name varies between the two builds.
        out.push_back({"high score", names, [](const QString& name) {
                           auto row = std::make_shared<HighScoreItem>(
                               HighScore(u"Korvel's Morvane"_s, name, 2362), 1);
                           auto user = row->childAs<TextField>("tfUser");
                           return NameRow{row, user, user->x() + user->boxWidth()};
                       }});
    }
    return out;
}

// The longest name of the sample data in every row that shows names on one
// line, and one far longer: each stays within the room its row gives it (a
// plate's name before its price, a location's before its arrow), the longer
// one ending in "…".
TEST_F(TextFitTest, TheLongestNamesEndWithAnEllipsisWhereTheirRowEnds) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        for (const NameSite& site : nameSites(*language)) {
            // Without names, longest() gives an empty string and the checks would measure nothing.
            // As an ASSERT it leaves the whole test, so the sites and languages that follow are
            // not run.
            ASSERT_FALSE(site.names.isEmpty()) << site.what;
            const QString sampled = longest(site.names);
            // Four copies joined by blanks: a name of 20 letters becomes one of 83.
            const QString tooLong = sampled + u' ' + sampled + u' ' + sampled + u' ' + sampled;
            for (const QString& name : {sampled, tooLong}) {
                SCOPED_TRACE((language->code + u' ' + site.what + u": "_s + name).toStdString());
                const NameRow r = site.build(name);
                // The right edge of the drawn text, not of the field's box: the text's width plus
                // a gutter on each side, starting at the field's x.
                const double right = r.field->x() + r.field->textWidth() + 2 * TextField::kGutter;
                // Half a pixel is allowed for rounding in the text's width.
                EXPECT_LE(right, r.roomRight + 0.5);
                expectFits(*r.field);
                // A name that wrapped could also stay within the room's width, so the number of
                // lines is checked apart from it.
                EXPECT_EQ(r.field->numLines(), 1);
                const QString shown = r.field->text();
                if (name == tooLong) {
                    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                    // chopped(1) takes off the "…", and what is left has to be the beginning of
                    // the name. Both sides are upper-cased, so a row may show the name in
                    // capitals.
                    EXPECT_TRUE(name.toUpper().startsWith(shown.chopped(1).toUpper()))
                        << shown.toStdString();
                    // A lower bound: a row that cut the name after a few letters would meet all
                    // the checks above. The text has to end within 40 px of the limit.
                    EXPECT_GT(right, r.roomRight - 40) << "it uses its room";
                } else {
                    EXPECT_FALSE(shown.endsWith(QChar(0x2026))) << "the sample's names fit whole";
                }
            }
        }
    }
}

TEST_F(TextFitTest, TheOrderCaptionFitsAtAnyQuantity) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        // From no quantity at all to three digits, where 999 times 99.5 makes a total of 99400.50.
        // Only the first pair names its type: the list's type is deduced from it, and the bare
        // braces alone would not compile.
        for (auto [price, quantity] : {std::pair{4.5, 0u}, {4.5, 1u}, {24.5, 20u}, {99.5, 999u}}) {
            OrderWidget widget(price, quantity);
            auto field = widget.childAs<TextField>("tfOrderInfo");
            SCOPED_TRACE((language->code + " " + field->text()).toStdString());
            expectFits(*field, std::nullopt);
            // Fitting alone could be reached by shrinking the type until nobody can read it, so
            // the size has a floor of 14. A format without a size reads as 0 and fails.
            EXPECT_GE(field->getTextFormat().size.value_or(0), 14);
        }
    }
}

TEST_F(TextFitTest, EveryPromotionPageFits) {
    const QDateTime now = scheduler().wallNow();
    // Dates are counted in days from the fixture's clock, not from the machine's, so each
    // promotion keeps its state whenever the test runs.
    const auto at = [&](int days) { return now.addDays(days).toString(Qt::ISODate); };
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        // OrderLogicTest shows the wording for each of these types: 0 gives the bare label, the
        // others add a value or a name of their own.
        for (int type : {0, 1, 2, 3, 25, 30, 40}) {
            // Running and coming promotions have different date lines: the first names the end
            // only, the second both start and end, and so is longer.
            for (bool running : {true, false}) {
                // The nearest bound is two days from now, more than any time zone shifts a date,
                // so a promotion cannot slip from one state to the other.
                ProductPromotion promotion(QJsonObject{{"validFrom", running ? at(-3) : at(2)},
                                                       {"validTo", at(9)},
                                                       {"promotionType", type},
                                                       {"promotionValue", 100},
                                                       {"additionalText", "Jeden Dienstag"}});
                // Has to come before the page is built: the page has its text as soon as it is
                // constructed, as the trace below reads it from there.
                promotion.evaluate(now);
                Promotion page(0, promotion);
                auto field = page.childAs<TextField>("txtPromo");
                SCOPED_TRACE((language->code + " " + field->text()).toStdString());
                expectFits(*field, std::nullopt);
            }
        }
    }
}

}  // namespace
