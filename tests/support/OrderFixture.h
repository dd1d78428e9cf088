/*
 * Builds JSON rows for products, promotions and categories, with defaults so that a test states
 * only the fields it cares about. The builders are static and keep no state; a category refers to
 * its products by id alone, so a test must use the same id in both rows. Texts are given for
 * language id 1 only.
 */
#pragma once

#include "support/DataFixture.h"

#include "core/i18n/L.h"
#include "data/models/CategoryModel.h"
#include "data/models/ProductModel.h"
#include "platform/io/MemoryFileSystem.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

// A menu run: the data fixture's branch, seat, Zurich time and fake HTTP,
// with rows for products and categories that the tests fill in.
class OrderTest : public DataTest {
protected:
    // Points to the same file system as fakes, so changes made through either show in both.
    std::shared_ptr<platform::io::MemoryFileSystem> files = fakes.files;

    // The id also shapes the texts: "p1" gives the name "Name p1" and the picture "p1.jpg".
    static QJsonObject product(const QString& id, double price = 4.5, bool available = true,
                               const QString& units = QStringLiteral("2 Stück")) {
        QJsonArray amounts;
        // With empty units the row still has amountLanguages, as an empty array.
        if (!units.isEmpty()) amounts.append(QJsonObject{{"languageId", 1}, {"amount", units}});
        return QJsonObject{
            {"productId", id},
            {"isDeleted", false},
            {"price", price},
            {"isAvailable", available},
            {"imageRectangular", id + ".jpg"},
            {"productLanguages",
             QJsonArray{QJsonObject{
                 {"languageId", 1}, {"nameShort", "Name " + id}, {"inhalt", "Text " + id}}}},
            {"amountLanguages", amounts},
        };
    }
    // The dates go in as given, neither parsed nor compared.
    static QJsonObject promotion(const QString& from, const QString& to, int type = 1,
                                 int value = 20, const QString& text = QStringLiteral("Aktion")) {
        return QJsonObject{{"validFrom", from},
                           {"validTo", to},
                           {"promotionType", type},
                           {"promotionValue", value},
                           {"additionalText", text}};
    }
    static QJsonObject category(const QString& id, const QStringList& products,
                                const QString& parent = {}, bool hasSub = false, int sortKey = 0) {
        QJsonArray links;
        // Order and duplicates are kept: a, b, a gives three links.
        for (const QString& p : products) links.append(QJsonObject{{"productId", p}});
        QJsonObject row{{"categoryId", id},
                        {"isDeleted", false},
                        {"hasSubCategory", hasSub},
                        {"sortKey", sortKey},
                        {"imageRectangular", id + ".jpg"},
                        {"categoryLanguages",
                         QJsonArray{QJsonObject{{"languageId", 1}, {"name", "Kat " + id}}}},
                        {"products", links}};
        // Without a parent the key is absent rather than an empty string.
        if (!parent.isEmpty()) row["parentCategoryId"] = parent;
        return row;
    }
};

}  // namespace testsupport
