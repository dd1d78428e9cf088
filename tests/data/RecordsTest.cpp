/*
 * Builds products, promotions, categories, filters and plates from small JSON rows and compares
 * what their fields and getters give with written-out values. Most tests put input and expected
 * result side by side in a table and loop over it. Two pieces of state lie outside the records:
 * the current language, which decides the texts, and the product model, which must be filled
 * before a category can turn its product ids into products. Odd input such as missing keys, wrong
 * JSON types, fractions and unknown numbers is covered beside the normal case, since a row must
 * still be readable then.
 */
#include "support/DataFixture.h"

#include "core/enum/FoodInfoEnum.h"
#include "core/enum/PlateCategoryEnum.h"
#include "core/enum/PromotionEnum.h"
#include "core/i18n/L.h"
#include "data/models/ProductModel.h"
#include "data/models/vo/Category.h"
#include "data/models/vo/Filter.h"
#include "data/models/vo/Plate.h"
#include "data/models/vo/Product.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace core;
using namespace data;

namespace {

using testsupport::DataTest;

class RecordsTest : public DataTest {};

// Holds two name records with the same languageId, so a reader that let the last one win would
// give "zweiter" instead of "Lachs". No other language has a record, which makes the fallback
// visible once the locale changes.
QJsonObject germanOnlyProduct() {
    return QJsonObject{
        {"productId", "p1"},
        {"productLanguages",
         QJsonArray{QJsonObject{{"languageId", 1}, {"nameShort", "Lachs"}, {"inhalt", "Roh"}},
                    QJsonObject{{"languageId", 1}, {"nameShort", "zweiter"}}}},
        {"amountLanguages", QJsonArray{QJsonObject{{"languageId", 1}, {"amount", "2 Stück"}}}},
    };
}

TEST_F(RecordsTest, PricesFormatWithTwoDecimalsOrUnknown) {
    // A positive JSON number is shown with two decimals, so 1234.567 is rounded to 1234.57 without
    // a thousands separator. Zero, a negative number, a missing price and the string "7" all give
    // "unknown"; the string is not converted.
    const std::vector<std::pair<QJsonValue, QString>> cases = {
        {12, "12.00"},    {4.5, "4.50"},   {1234.567, "1234.57"},
        {0, "unknown"},   {-3, "unknown"}, {QJsonValue(), "unknown"},
        {"7", "unknown"},
    };
    for (const auto& [price, text] : cases) {
        QJsonObject row{{"productId", "p"}};
        // The null case leaves the key out, so it stands for a row without a price and not for one
        // with an explicit null.
        if (!price.isNull()) row["price"] = price;
        EXPECT_EQ(Product(row).getFormattedPrice(), text) << text.toStdString();
    }
    // NaN is unequal even to itself, so an absent price can't be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Product(QJsonObject{}).price));
}

TEST_F(RecordsTest, TextsFollowTheCurrentLanguageFirstRecordWins) {
    // One product is used for the whole test. The German checks come before any setLocale() call,
    // so they rely on the test starting in the language with id 1.
    Product p(germanOnlyProduct());
    EXPECT_EQ(p.getName(), "Lachs");
    EXPECT_EQ(p.getDescription(), "Roh");
    EXPECT_EQ(p.getUnits(), "2 Stück");
    for (const LanguageEnum* other : {&LanguageEnum::FR, &LanguageEnum::EN}) {
        // The locale changes after the product was read, so its texts have to be looked up at the
        // time of the call. Texts stored while reading would still be German here.
        L::instance().setLocale(other);
        EXPECT_EQ(p.getName(), "unknown");
        EXPECT_EQ(p.getDescription(), "unknown");
        EXPECT_EQ(p.getUnits(), "");
        // A null QString also compares equal to "", so the check above can't tell the two apart.
        // Missing units must give an empty string that is not null.
        EXPECT_FALSE(p.getUnits().isNull());
    }
}

TEST_F(RecordsTest, FiltersPlateColourFoodFlagsAndIntegers) {
    struct Case {
        QJsonObject row;
        QStringList filters;
        // Null means that the row's number names no plate colour.
        const PlateCategoryEnum* colour;
    };
    // Filters may come as text split at semicolons or as a JSON array. The colour number is cut,
    // not rounded: 7.9 becomes 7 and gives CHOCOLATE, while rounding would give 8, which names no
    // colour.
    const std::vector<Case> cases = {
        {{{"filters", "a;b;c"}, {"plateCategoryid", 3}},
         {"a", "b", "c"},
         &PlateCategoryEnum::ORCHID},
        {{{"filters", QJsonArray{"x", "y"}}, {"plateCategoryid", 0}}, {"x", "y"}, nullptr},
        {{{"plateCategoryid", 8}}, {}, nullptr},
        {{{"plateCategoryid", 7.9}}, {}, &PlateCategoryEnum::CHOCOLATE},
        {{}, {}, nullptr},
    };
    for (const auto& c : cases) {
        Product p(c.row);
        EXPECT_EQ(p.filterIds, c.filters);
        // Compares addresses, as a colour is identified by its one static row.
        EXPECT_EQ(p.plateCategory, c.colour);
    }
    // The flag is read under the exact key isVegeterian; with another spelling here the VEGETARIAN
    // entry would be absent from the list.
    Product flagged(QJsonObject{{"isVegeterian", true},
                                {"isVegan", true},
                                {"isLactoseFree", false},
                                {"isGlutenFree", true},
                                {"amount", 3.7},
                                {"sortKey", -2.5}});
    // The order of the list is part of the check, and the lactose flag, being false, adds no
    // entry.
    const QList<const FoodInfoEnum*> expected = {&FoodInfoEnum::GLUTEN_FREE, &FoodInfoEnum::VEGAN,
                                                 &FoodInfoEnum::VEGETARIAN};
    EXPECT_EQ(flagged.foodInfo(), expected);
    // Fractions are cut toward zero: 3.7 gives 3 and -2.5 gives -2, where rounding down would give
    // -3.
    EXPECT_EQ(flagged.numberOfPieces, 3);
    EXPECT_EQ(flagged.sortKey, -2);
}

TEST_F(RecordsTest, PicturesAndDetailFileNames) {
    struct Case {
        QJsonValue file;
        QString detail;
    };
    // The suffix goes in before the first dot, so "a.b.png" becomes "a_detail.b.png". A name
    // without a dot stays as it is, and a missing picture gives an empty name.
    const std::vector<Case> cases = {
        {"maki.jpg", "maki_detail.jpg"},
        {"a.b.png", "a_detail.b.png"},
        {"plain", "plain"},
        {QJsonValue(), QString()},
    };
    for (const auto& c : cases) {
        QJsonObject row{{"productId", "p"}};
        if (!c.file.isNull()) row["imageRectangular"] = c.file;
        Product p(row);
        EXPECT_EQ(p.getDetailFileName(), c.detail);
        if (c.file.isNull()) {
            EXPECT_TRUE(p.imageFile().isEmpty());
            EXPECT_TRUE(p.imageUrl().isEmpty());
        } else {
            const QString media = ConfigManager::instance().getMediaUrl(c.file.toString(), 309);
            EXPECT_EQ(p.imageUrl(), media);
            // The width is spelled out because the expected address above comes from the same
            // helper and would follow it into a wrong format.
            EXPECT_TRUE(p.imageUrl().endsWith("width=309"));
            // The detail address uses the plain file name, not the name with the suffix, and
            // differs from the list picture by asking for 500 instead of 309.
            EXPECT_TRUE(p.getDetailFileUrl().endsWith(c.file.toString() +
                                                      ConfigManager::MEDIA_QUERY + "500"));
        }
    }
    // Plates read their picture from imageFile and ask for 90, while categories use
    // imageRectangular and the same 309 as products.
    Plate plate(QJsonObject{{"imageFile", "orange.png"}});
    EXPECT_TRUE(plate.imageUrl().endsWith("orange.png" + ConfigManager::MEDIA_QUERY + "90"));
    Category category(QJsonObject{{"imageRectangular", "c.jpg"}});
    EXPECT_TRUE(category.imageUrl().endsWith("c.jpg" + ConfigManager::MEDIA_QUERY + "309"));
}

TEST_F(RecordsTest, PromotionDatesAreUtcAndTypesByValue) {
    // Auckland is 13 hours ahead of UTC in March, so a date read as local time would miss the
    // expected values clearly. tzset() makes the C library take up the new zone.
    setenv("TZ", "Pacific/Auckland", 1);
    tzset();
    ProductPromotion p(QJsonObject{{"validFrom", "2024-03-01T00:00:00"},
                                   {"validTo", "2024-03-31T23:59:59.500"},
                                   {"promotionType", 1},
                                   {"promotionValue", 15},
                                   {"additionalText", "Rabatt"}});
    EXPECT_EQ(p.validFrom, QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(p.validTo.toUTC().time(), QTime(23, 59, 59, 500));
    EXPECT_EQ(p.promotionType, &PromotionEnum::DISCOUNT_PERCENTAGE);
    EXPECT_EQ(p.promotionValue, 15u);
    EXPECT_EQ(p.promotionText, "Rabatt");
    // Only a number equal to a row's value names a type.
    for (const QJsonValue& none : {QJsonValue(99), QJsonValue(-1), QJsonValue(1.5),
                                   QJsonValue(4294967296.0), QJsonValue("1"), QJsonValue()})
        EXPECT_EQ(ProductPromotion(QJsonObject{{"promotionType", none}}).promotionType, nullptr)
            << QJsonDocument(QJsonArray{none}).toJson().toStdString();
    // A missing type gives null, which differs from an explicit 0, as that names the NOT_DEFINED
    // row.
    EXPECT_EQ(ProductPromotion(QJsonObject{}).promotionType, nullptr);
    EXPECT_EQ(ProductPromotion(QJsonObject{{"promotionType", 0}}).promotionType,
              &PromotionEnum::NOT_DEFINED);

    struct Case {
        QDateTime now;
        bool active, future;
    };
    const QDateTime from = p.validFrom;
    const std::vector<Case> cases = {
        {from.addSecs(-1), false, true},
        {from, false, false},  // strict on both sides
        {from.addSecs(1), true, false},
        {p.validTo, false, false},
    };
    for (const auto& c : cases) {
        // The same promotion is evaluated again and again, so both flags must be set anew on every
        // call and not keep an earlier true.
        p.evaluate(c.now);
        EXPECT_EQ(p.isActive, c.active) << c.now.toString().toStdString();
        EXPECT_EQ(p.isFuture, c.future) << c.now.toString().toStdString();
    }
    // Missing or unreadable dates never make a promotion shown, nor stop reading.
    ProductPromotion broken(QJsonObject{{"validFrom", "soon"}});
    broken.evaluate(from);
    EXPECT_FALSE(broken.isActive || broken.isFuture);
    // A number in place of the date text must not drop the promotion: the product still counts it,
    // whatever its dates are.
    Product withBroken(QJsonObject{{"promotions", QJsonArray{QJsonObject{{"validTo", 5}}}}});
    EXPECT_TRUE(withBroken.hasPromotion());
}

TEST_F(RecordsTest, PromotionDatesReadLikeTheIsoParserInEveryForm) {
    // What the ISO parser makes of a zone-less text taken as UTC.
    auto parsed = [](const QString& t) {
        // A text that already carries a zone is not valid with a second one appended, so it is
        // then read as it stands.
        QDateTime d = QDateTime::fromString(t + QLatin1Char('Z'), Qt::ISODateWithMs);
        return d.isValid() ? d : QDateTime::fromString(t, Qt::ISODateWithMs);
    };
    for (const char* text :
         {"2024-03-05T07:04:09", "2024-02-29T23:59:59", "1999-12-31T00:00:00",
          "2023-02-29T12:00:00", "2024-13-01T00:00:00", "2024-03-05T24:00:00",
          "2024-03-05T07:60:00", "2024-03-05T07:04:09.250", "2024-03-05T07:04:09Z",
          "2024-03-05T07:04:09+01:00", "2024-3-5T07:04:09", "2024-03-05 07:04:09",
          "+024-03-05T07:04:09", "2024-03-05T07:04:0x", "2024-03-05"}) {
        SCOPED_TRACE(text);
        const QDateTime read = ProductPromotion(QJsonObject{{"validFrom", text}}).validFrom;
        const QDateTime expected = parsed(text);
        // Validity has to agree first; for a text that both reject there is nothing further to
        // compare.
        ASSERT_EQ(read.isValid(), expected.isValid());
        if (!expected.isValid()) continue;
        EXPECT_EQ(read, expected);
        // Equal QDateTime values mean the same instant, not the same zone: 07:04:09+01:00 equals
        // 06:04:09 in UTC. The kind of time and the offset are therefore compared separately.
        EXPECT_EQ(read.timeSpec(), expected.timeSpec());
        EXPECT_EQ(read.offsetFromUtc(), expected.offsetFromUtc());
    }
}

TEST_F(RecordsTest, CategoryParentsLinksAndAvailableProducts) {
    // The two flags are whether parentId holds a value and whether isChild() is true. They differ
    // for the empty id alone.
    const std::vector<std::pair<QJsonObject, std::pair<bool, bool>>> parents = {
        {{}, {false, false}},                                    // none
        {{{"parentCategoryId", QJsonValue()}}, {false, false}},  // null is none
        {{{"parentCategoryId", ""}}, {true, false}},             // a parent id, not a child
        {{{"parentCategoryId", "c1"}}, {true, true}},
    };
    for (const auto& [row, expected] : parents) {
        Category c(row);
        EXPECT_EQ(c.parentId.has_value(), expected.first);
        EXPECT_EQ(c.isChild(), expected.second);
    }
    // Must come before the category is asked, because its links carry ids and the products
    // themselves are found in this model.
    ProductModel::instance().init(
        QJsonArray{QJsonObject{{"productId", "a"}, {"isDeleted", false}, {"isAvailable", false}},
                   QJsonObject{{"productId", "b"}, {"isDeleted", false}}});
    Category c(QJsonObject{
        {"categoryId", "c"},
        {"products", QJsonArray{QJsonObject{{"productId", "b"}}, QJsonObject{{"productId", "gone"}},
                                QJsonObject{{"productId", "a"}}}}});
    EXPECT_TRUE(c.isNotEmpty());
    auto available = c.getAvailableProducts();
    // Three ids are linked but "gone" is not in the model, so it is left out. The rest keep the
    // order of the links, b before a, although the model was filled the other way round.
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0]->id(), "b");
    EXPECT_EQ(available[1]->id(), "a");  // availability is not tested here
    EXPECT_EQ(Category(QJsonObject{}).getName(), "unknown");
}

TEST_F(RecordsTest, ReReadingKeepsTheIdAndReplacesLists) {
    Product p(QJsonObject{{"productId", "p1"}, {"filters", "a;b"}, {"price", 3}});
    // A second init() keeps the first id but replaces everything else checked here: the filter
    // list is not appended to, and the price, missing from the new row, goes back to NaN instead
    // of staying 3.
    p.init(QJsonObject{{"productId", "other"}, {"filters", QJsonArray{"z"}}});
    EXPECT_EQ(p.id(), "p1");
    EXPECT_EQ(p.filterIds, QStringList({"z"}));
    EXPECT_TRUE(std::isnan(p.price));
    // Keys differ by case: a filter takes sortkey, here 4, and ignores sortKey.
    Filter f(QJsonObject{{"filterId", "f"}, {"sortkey", 4}, {"sortKey", 9}});
    EXPECT_EQ(f.sortKey, 4);
    EXPECT_TRUE(f.vFilterLanguage.isEmpty());
    // A plate's own id is under plateCategoryId, whereas a product names its plate under
    // plateCategoryid.
    Plate plate(QJsonObject{{"plateCategoryId", "pl"}, {"plateCategoryid", "wrong"}});
    EXPECT_EQ(plate.id, "pl");
    EXPECT_EQ(plate.getName(), "unknown");
}

}  // namespace
