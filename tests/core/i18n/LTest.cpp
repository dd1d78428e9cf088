/*
 * Checks the text lookup behind L: which table a locale selects, how %s placeholders are filled,
 * which ids have text in which language and how a missing text is reported. The tests work on the
 * shared L instance, and the first one expects it to start in German. setLocale swaps the table
 * that i18n and lookup read but tells nobody; dispatchChangeEvent is the separate step that
 * reaches listeners. Placeholder handling and logging are checked through L, completeness directly
 * on the language tables.
 */
#include "core/event/AppEvent.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "core/i18n/languages/English.h"
#include "core/i18n/languages/French.h"
#include "core/i18n/languages/German.h"
#include "support/ContextFixture.h"

#include <QSet>

using namespace core;

class LTest : public testsupport::ContextTest {
protected:
    void use(const LanguageEnum& language) { L::instance().setLocale(&language); }
};

TEST_F(LTest, StartsInGermanAndASecondConstructionFails) {
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::DE);
    EXPECT_EQ(L::i18n(Index::BTN_START), "Spiel starten");
    try {
        // The calls above have already created the shared instance, so this constructor has to
        // throw. FAIL does not throw a logic_error itself, so the catch below cannot hide a
        // construction that went through.
        L second;
        FAIL() << "second construction must fail";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Singleton - use L.instance");
    }
}

TEST_F(LTest, PlaceholdersAreFilledFirstToLast) {
    struct Case {
        const LanguageEnum* language;
        QString id;
        QStringList args;
        QString expected;
    };
    // The number of arguments need not match the number of placeholders. With one argument the
    // two-slot promo text becomes "Aktion ab 1.3. - %s", the open slot staying visible, and
    // "extra" is dropped because the start button's text has no slot at all.
    const Case cases[] = {
        {&LanguageEnum::DE, Index::TEXT_HIGHSCORE_POINTS, {"1200"}, "1200 Punkten"},
        {&LanguageEnum::FR, Index::TEXT_HIGHSCORE_POINTS, {"1200"}, "1200 Points"},
        {&LanguageEnum::DE, Index::LABEL_PROMO_NAME_FUTURE, {"1.3."}, "Aktion ab 1.3. - %s"},
        {&LanguageEnum::EN,
         Index::LABEL_PROMO_NAME_FUTURE,
         {"1.3.", "9.3."},
         "Aktion ab 1.3. - 9.3."},
        {&LanguageEnum::DE,
         Index::LABEL_DASHBOARD_COUPONS_BODY,
         {"2", "Gutscheine", "laufen"},
         "2 Gutscheine laufen bald ab!"},
        {&LanguageEnum::FR,
         Index::LABEL_DASHBOARD_COUPONS_BODY,
         {"2", "coupons", "laufen"},
         "2 coupons will expire soon!"},
        {&LanguageEnum::EN,
         Index::LABEL_DASHBOARD_COUPONS_BODY,
         {"1", "coupon", "x"},
         "1 coupon will expire soon!"},
        {&LanguageEnum::DE, Index::BTN_START, {"extra"}, "Spiel starten"},
        {&LanguageEnum::DE, Index::BTN_PLACE_ORDER, {}, "bestellen für CHF %s"},
        // An argument is inserted literally: "$1" or "\\" stay as they are.
        {&LanguageEnum::EN, Index::BTN_PLACE_ORDER, {"$1 \\0"}, "Order for CHF $1 \\0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.language->code + " " + c.id).toStdString());
        L::instance().setLocale(c.language);
        EXPECT_EQ(L::lookup(c.id, c.args), c.expected);
    }
}

TEST_F(LTest, AnArgumentHoldingAPlaceholderTakesTheNextArgument) {
    const QString body = L::i18n(Index::TEXT_HIGHSCORE_FORM_BODY);
    // Each argument goes into the first %s then found in the text, including one that an earlier
    // argument brought in. "A %s" fills the first slot, "B" then fills the %s inside it, and the
    // result is "A B" with the text's own second slot still open.
    const QString filled = L::i18n(Index::TEXT_HIGHSCORE_FORM_BODY, "A %s", "B");
    QString expected = body;
    // The length 2 is that of "%s" itself, so just the first placeholder is swapped and the rest
    // of the body stays as the table has it.
    expected.replace(expected.indexOf("%s"), 2, "A B");
    EXPECT_EQ(filled, expected);
    EXPECT_EQ(filled.count("%s"), 1) << "the text's own second placeholder stays";
}

TEST_F(LTest, NumbersAreInsertedAsDigitsAndEachArgumentIsLogged) {
    EXPECT_EQ(L::i18n(Index::TEXT_HIGHSCORE_POINTS, 1200), "1200 Punkten");
    EXPECT_EQ(L::i18n(Index::TEXT_HIGHSCORE_PLACE, 2.5), "2.5 Platz");
    // Qt's default number format keeps six significant digits and would turn this value into
    // "1.5e+06", so the conversion of doubles has to ask for another form.
    EXPECT_EQ(L::i18n(Index::TEXT_HIGHSCORE_POINTS, 1500000.0), "1500000 Punkten")
        << "large round numbers are written out, not in exponent form";
    // A log line pairs the text before insertion with the argument. Comparing the whole list also
    // shows that the three calls logged nothing besides these lines.
    EXPECT_EQ(context.logLines(),
              (QStringList{"%s Punkten | 1200", "%s Platz | 2.5", "%s Punkten | 1500000"}));
}

TEST_F(LTest, EveryIdHasTextExceptTheGapsInEveryLanguage) {
    // These ids exist in Index but yield an empty text in all three tables; looking them up
    // through L raises, as IdsWithoutTextRaiseInEveryLanguage shows for one of them.
    const QSet<QString> none{Index::ACTION_CONFIG, Index::TEXT_GUARANTEE_BODY,
                             Index::LABEL_TITLE_QRCODE_INFO};
    // French and English have two entries fewer than German, 115 against 117, which matches these
    // two ids. A new German-only id has to be added here and reflected in the counts below.
    const QSet<QString> germanOnly{Index::LABEL_DASHBOARD_COUPONS_BODY_S3_SINGULAR,
                                   Index::LABEL_DASHBOARD_COUPONS_BODY_S3_PLURAL};
    const QStringList extras{"LABEL_DASHBOARD_COINS_BODY_S2_SINGULAR",
                             "LABEL_DASHBOARD_COINS_BODY_S2_PLURAL", "DIALOG_ERROR_TITLE_LOGIN"};
    ASSERT_EQ(Index::all().size(), 117);
    German de;
    French fr;
    English en;
    struct Case {
        const char* name;
        const TextTable* table;
        bool german;
        int entries;
    };
    for (const Case& c :
         {Case{"de", &de, true, 117}, Case{"fr", &fr, false, 115}, Case{"en", &en, false, 115}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table->entries().size(), c.entries);
        for (const QString& id : Index::all()) {
            const bool expected = !none.contains(id) && (c.german || !germanOnly.contains(id));
            EXPECT_EQ(!c.table->text(id).isEmpty(), expected) << id.toStdString();
        }
        for (const QString& id : extras) EXPECT_TRUE(c.table->contains(id)) << id.toStdString();
        // The loop above goes from ids to texts, this one from table keys back to ids. A misspelt
        // key in a language table would pass unnoticed without it, since no id would ever ask for
        // it.
        for (const QString& id : c.table->entries().keys())
            EXPECT_TRUE(Index::all().contains(id) || extras.contains(id)) << id.toStdString();
    }
    EXPECT_EQ(fr.text("DIALOG_ERROR_TITLE_LOGIN"), "Désolé");
    EXPECT_EQ(en.text("DIALOG_ERROR_TITLE_LOGIN"), "Sorry");
}

TEST_F(LTest, TextsTheSystemShowsAsTheyStand) {
    struct Case {
        const LanguageEnum* language;
        QString id;
        QString text;
    };
    // The comparison is exact, so double spaces, curly apostrophes, German words in other
    // languages and open %s slots are all part of what is pinned. Changing such a text in a table
    // means changing its row here. The last row takes its expectation from the German table, since
    // English shows the same description.
    const Case cases[] = {
        {&LanguageEnum::DE, Index::DIALOG_ERROR_API_PLATE,
         "Teller konnten nicht geladen werden.  Probiere es noch einmal in ein paar Sekunden"},
        {&LanguageEnum::FR, Index::DIALOG_ERROR_API_LOADING,
         "Ladefehler - Refais un essai dans quelques instants."},
        {&LanguageEnum::EN, Index::DIALOG_ERROR_API_LOADING,
         "Ladefehler - Try again in a couple of seconds."},
        {&LanguageEnum::FR, Index::LABEL_QRCODE_TITLE, "Dorv Login - So funktioniert's"},
        {&LanguageEnum::EN, Index::LABEL_PROMO_NAME_RUNNING, "Aktuelle Aktion bis %s"},
        {&LanguageEnum::FR, Index::LABEL_DASHBOARD_COINS, "You already have %s %s"},
        {&LanguageEnum::FR, Index::PROMOTION_DAILYHIT, "Daily hit"},
        {&LanguageEnum::FR, Index::TEXT_SUPERPONG_ROUND, "Round 1"},
        {&LanguageEnum::FR, Index::LABEL_GAME_ROUND, "Round"},
        {&LanguageEnum::DE, Index::ACTION_GUARANTY, "Korvel’s Guaranty"},
        {&LanguageEnum::EN, Index::ACTION_MY_KORVELS, "My Korvel's"},
        {&LanguageEnum::EN, Index::ACTION_LOCATIONS, "Korvel’s locations"},
        {&LanguageEnum::DE, Index::LABEL_NAVIGATION_REQUEST_BILL,
         "Wünschst du die Rechnung oder hast du eine Frage?\nGerne stehen wir dir zur Verfügung."},
        {&LanguageEnum::DE, Index::LABEL_LOADING_PRODUCTS, "Produkte werden geladen…"},
        {&LanguageEnum::EN, Index::TEXT_SUPERPONG_WINNER_ALT, "won this time!"},
        {&LanguageEnum::FR, Index::TEXT_SUPERPONG_POINT_WON_ALT, "gagnez le point!"},
        {&LanguageEnum::DE, Index::GAME_ITEM_CRACK_THE_NUT_TITLE, "Hit the Floor"},
        {&LanguageEnum::EN, Index::TEXT_QRCODE_DESCRIPTION,
         German().text(Index::TEXT_QRCODE_DESCRIPTION)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.language->code + " " + c.id).toStdString());
        use(*c.language);
        EXPECT_EQ(L::i18n(c.id), c.text);
    }
}

TEST_F(LTest, IdsWithoutTextRaiseInEveryLanguage) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        // One id is known to Index but has no text, the other is unknown altogether. Both must end
        // in the same error, so callers need not tell the two apart.
        for (const QString& id : {Index::ACTION_CONFIG, QString("NO_SUCH_ID")}) {
            try {
                L::i18n(id);
                FAIL() << id.toStdString() << " in " << language->code.toStdString();
            } catch (const std::logic_error& e) {
                EXPECT_EQ(QString(e.what()), "string id: " + id + " is not defined");
            }
        }
    }
    // French is chosen because this id does have a text in German, where the same call would
    // succeed.
    use(LanguageEnum::FR);
    EXPECT_THROW(L::i18n(Index::LABEL_DASHBOARD_COUPONS_BODY_S3_PLURAL), std::logic_error);
}

TEST_F(LTest, SetLocaleIsSilentAndOnlyTheBroadcastReachesListeners) {
    int heard = 0;
    auto handle =
        L::instance().addEventListener(AppEvent::LANGUAGE_CHANGED, [&](platform::Event& e) {
            EXPECT_FALSE(e.bubbles());
            ++heard;
        });
    use(LanguageEnum::FR);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(L::i18n(Index::ACTION_ORDER), "Commander");

    L::instance().dispatchChangeEvent();
    EXPECT_EQ(heard, 1);
    // The same language again: the table stays, but a broadcast still goes out.
    const TextTable* french = &L::instance().table();
    use(LanguageEnum::FR);
    EXPECT_EQ(&L::instance().table(), french);
    L::instance().dispatchChangeEvent();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(L::i18n(Index::ACTION_ORDER), "Commander");

    // Without an argument the locale goes back to German. This change is silent as well, so the
    // count below stays at 2.
    L::instance().setLocale();
    EXPECT_EQ(L::instance().locale(), &LanguageEnum::DE);
    EXPECT_EQ(L::i18n(Index::ACTION_ORDER), "Bestellen");
    EXPECT_EQ(heard, 2);
}
