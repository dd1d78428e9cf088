/*
 * Turns literal JSON documents into the customer, high-score, location and accordion records and
 * compares the fields that come out. A document goes in through a constructor or init(), and the
 * getters are then read back. Some results also depend on state outside the document: the
 * restaurant held by ConfigManager and the locale held by L. Tests that need a certain restaurant
 * or locale therefore set it before they build or read a record.
 */
#include "core/ConfigManager.h"
#include "core/i18n/L.h"
#include "data/models/AccordionModel.h"
#include "data/models/LocationModel.h"
#include "data/models/vo/Customer.h"
#include "data/models/vo/HighScore.h"

#include "support/ContextFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace core;
using namespace data;

namespace {

// A text that is no JSON object yields an empty object instead of an error, so a typing slip in a
// literal shows up as missing fields.
QJsonValue json(const char* text) {
    return QJsonDocument::fromJson(text).object();
}
// In the same way, a text that is no JSON array yields an empty list.
QJsonArray jsonList(const char* text) {
    return QJsonDocument::fromJson(text).array();
}

using ContentRecordsTest = testsupport::ContextTest;

TEST_F(ContentRecordsTest, CustomerTakesEveryKeyAndKeepsItsToken) {
    Customer c("tok-123");
    c.init(json(R"({"userId":"u1","customerId":"c1","birthDate":"1990-02-03","language":3,
        "languageCode":"fr","company":"ACME","companies":["A","B"],"firstName":"Anna",
        "lastName":"Berg","phone":"+41","sex":2,"zip":"8000","city":"Zürich","email":"a@b.c",
        "street":"Weg 1","hasCreditCard":1,"isB2B":true,"newsletter":true,
        "infoMailAllowed":false,"infoPushAllowed":true})")
               .toObject());
    EXPECT_EQ(c.accessToken(), "tok-123");
    // Putting the twelve texts in one list lets a single comparison catch a field that was filled
    // from another field's key.
    const QStringList texts{c.userId(),  c.customerId(), c.birthDate(), c.languageCode(),
                            c.company(), c.firstName(),  c.lastName(),  c.phone(),
                            c.zip(),     c.city(),       c.email(),     c.street()};
    EXPECT_EQ(texts, QStringList({"u1", "c1", "1990-02-03", "fr", "ACME", "Anna", "Berg", "+41",
                                  "8000", "Zürich", "a@b.c", "Weg 1"}));
    EXPECT_EQ(c.language(), 3u);
    EXPECT_EQ(c.sex(), 2u);
    EXPECT_EQ(c.hasCreditCard(), 1u);
    EXPECT_EQ(c.companies().size(), 2);
    EXPECT_TRUE(c.isB2B() && c.newsletter() && !c.infoMailAllowed() && c.infoPushAllowed());

    // A second init() replaces the values instead of merging them: the empty document resets the
    // name and the flag. The token came through the constructor and is no part of the document, so
    // it survives.
    c.init(QJsonObject{});
    EXPECT_EQ(c.firstName(), "");
    EXPECT_FALSE(c.isB2B());
    EXPECT_EQ(c.accessToken(), "tok-123");
}

TEST_F(ContentRecordsTest, HighScoreEntryHasExactlyTheBackEndKeys) {
    // entry() receives only the game, the name and the score. The restaurant and the locale must
    // be in place before the call, because restaurantId 98 and languageId 3 are not among its
    // arguments.
    ConfigManager::instance().init(QJsonObject{{"restaurant", "probenau"}});
    L::instance().setLocale(&LanguageEnum::FR);
    const QJsonObject e = HighScore::entry(4, "Zoë", 1234);
    // QJsonObject returns its keys sorted, hence the alphabetical list. An additional key fails
    // this check just as a missing one does.
    EXPECT_EQ(e.keys(), QStringList({"gameId", "languageId", "restaurantId", "score", "userName"}));
    EXPECT_EQ(e["gameId"].toInt(), 4);
    EXPECT_EQ(e["restaurantId"].toInt(), 98);
    EXPECT_EQ(e["userName"].toString(), "Zoë");
    EXPECT_EQ(e["score"].toInt(), 1234);
    EXPECT_EQ(e["languageId"].toInt(), 3);

    HighScore row(json(R"({"restaurantName":"Probenau","userName":"Al","score":77})").toObject());
    EXPECT_EQ(row.restaurantName, "Probenau");
    EXPECT_EQ(row.userName, "Al");
    EXPECT_EQ(row.score, 77u);
}

TEST_F(ContentRecordsTest, LocationFieldsAndTextsOfTheCurrentLanguage) {
    Location loc(json(R"({"id":12,"name":"Morvane","address":"Gasse 2","phone":"044",
        "email":"m@k.ch","imageUrl":"https://static.test/loc/m.jpg","imageName":"m.jpg",
        "sortKey":"3","i18n":[
          {"languageCode":"de","description":"Am See","categories":["Sushi","Bar"],"info":"Mo-So"},
          {"languageCode":"fr","description":"Au lac","categories":["Sushi"],"info":"Lu-Di"}]})")
                     .toObject());
    // The document holds the number 12, while the record gives its id as text.
    EXPECT_EQ(loc.id(), "12");
    EXPECT_EQ(loc.name, "Morvane");
    EXPECT_EQ(loc.address + "|" + loc.phone + "|" + loc.email, "Gasse 2|044|m@k.ch");
    EXPECT_EQ(loc.imageUrl(), "https://static.test/loc/m.jpg");
    EXPECT_EQ(loc.imageFile(), "m.jpg");

    struct Case {
        const LanguageEnum* language;
        QString description, info;
        QStringList categories;
    };
    // The document has no English entry. The texts then read "unknown" and the categories are
    // empty; there is no fallback to German or French.
    const Case cases[] = {
        {&LanguageEnum::DE, "Am See", "Mo-So", {"Sushi", "Bar"}},
        {&LanguageEnum::FR, "Au lac", "Lu-Di", {"Sushi"}},
        {&LanguageEnum::EN, "unknown", "unknown", {}},
    };
    // One record is read under three locales, so the language is chosen when a getter runs and not
    // when the record is built.
    for (const Case& c : cases) {
        L::instance().setLocale(c.language);
        EXPECT_EQ(loc.getDescription(), c.description) << c.language->code.toStdString();
        EXPECT_EQ(loc.getInfo(), c.info) << c.language->code.toStdString();
        EXPECT_EQ(loc.getCategories(), c.categories) << c.language->code.toStdString();
    }
}

TEST_F(ContentRecordsTest, LocationModelSortsBySortKeyAsText) {
    auto& model = LocationModel::instance();
    EXPECT_TRUE(model.locations().empty());
    // Numbers and texts are mixed on purpose. As text the keys order as "1", "10", "2", "9", which
    // gives the ids 3, 2, 1, 4; sorted as numbers they would give 3, 1, 4, 2.
    model.init(jsonList(R"([{"id":1,"sortKey":2},{"id":2,"sortKey":10},{"id":3,"sortKey":1},
                            {"id":4,"sortKey":"9"},{"id":5}])"));
    QStringList ids;
    for (const auto& l : model.locations()) ids << l->id();
    // No key sorts as the empty text, first.
    EXPECT_EQ(ids, QStringList({"5", "3", "2", "1", "4"}));
    ASSERT_TRUE(model.getById("4"));
    EXPECT_EQ(model.getById("4")->id(), "4");
    // Ids are matched as text, so "04" does not find the location with id 4.
    EXPECT_FALSE(model.getById("04"));

    model.init(jsonList(R"([{"id":7}])"));
    ASSERT_EQ(model.locations().size(), 1u) << "a new document replaces the whole list";
    EXPECT_FALSE(model.getById("1"));
}

TEST_F(ContentRecordsTest, AccordionTakesTheCurrentLanguageInAnyLetterCase) {
    // One language key is in upper case and the other in lower case. The last two German sections
    // have an empty data list and no data key at all; both must still count as sections.
    const QJsonValue doc = json(R"({
        "DE": [{"label":"Nachrichten","data":[
                  {"name":"A","description":"a","url":"https://a.test/x?y=1","sortKey":2},
                  {"name":"B","description":"b","url":"https://b.test/","sortKey":1}]},
               {"label":"Leer","data":[]},
               {"label":"Ohne"}],
        "fr": [{"label":"Infos","data":[{"name":"C","url":"https://c.test/"}]}]})");

    // No locale has been set yet in this test, so the three German sections also show that German
    // is the language at the start.
    AccordionModel de(doc);
    ASSERT_EQ(de.length(), 3u);
    const AccordionSectionModel* news = de.getSectionAt(0);
    EXPECT_EQ(news->label, "Nachrichten");
    ASSERT_EQ(news->favorites.size(), 2) << "document order, not sort key";
    EXPECT_EQ(news->favorites[0].name, "A");
    EXPECT_EQ(news->favorites[0].description, "a");
    EXPECT_EQ(news->favorites[0].url.toString(), "https://a.test/x?y=1");
    EXPECT_EQ(news->favorites[0].sortKey, 2u);
    EXPECT_TRUE(de.getSectionAt(1)->favorites.isEmpty());
    EXPECT_TRUE(de.getSectionAt(2)->favorites.isEmpty());
    // An index one past the end gives a null pointer, which callers have to check.
    EXPECT_EQ(de.getSectionAt(3), nullptr);

    // The accordion picks its language while it is built. A change of locale needs a new model,
    // and the one built before still has its three sections.
    L::instance().setLocale(&LanguageEnum::FR);
    AccordionModel fr(doc);
    ASSERT_EQ(fr.length(), 1u);
    EXPECT_EQ(fr.getSectionAt(0)->label, "Infos");
    EXPECT_EQ(de.length(), 3u) << "a built model keeps its language";

    L::instance().setLocale(&LanguageEnum::EN);
    // A language missing from the document gives no sections, and so does a value that is no
    // object.
    EXPECT_EQ(AccordionModel(doc).length(), 0u);
    EXPECT_EQ(AccordionModel(QJsonValue("not json")).length(), 0u);
    EXPECT_EQ(AccordionModel(QJsonArray{}).length(), 0u);
}

}  // namespace
