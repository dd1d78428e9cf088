#pragma once

#include "data/models/interfaces/IAsset.h"
#include "data/models/vo/Product.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace data {

class CategoryLanguage {
public:
    explicit CategoryLanguage(const QJsonObject& json);
    qint32 languageId;
    QString name, slug;
};

// A link from a category to one of its products; links keep the back-end's order.
class CategoryProduct {
public:
    explicit CategoryProduct(const QJsonObject& json);
    QString productId;
    qint32 sortKey;
};

// A category of the menu, read from one back-end row.
class Category : public IAsset {
public:
    static constexpr int IMAGE_WIDTH = 309;

    explicit Category(const QJsonObject& json);
    // Reads every field but the id again; lists are replaced.
    void init(const QJsonObject& json);

    QString id() const override { return _id; }
    QString imageFile() const override { return _imageFile; }
    QString imageUrl() const override;

    QString getName() const;
    bool isNotEmpty() const { return !products.isEmpty(); }
    // The linked products that the product model holds, in link order.
    std::vector<ProductPtr> getAvailableProducts() const;

    // None for a top-level category; an empty text is a parent id too.
    std::optional<QString> parentId;
    bool isChild() const { return parentId && !parentId->isEmpty(); }
    bool hasSubCategory = false;
    bool isDeleted = false;
    qint32 sortKey = 0;
    qint32 absoluteSortKey = 0;
    QList<CategoryLanguage> names;
    QList<CategoryProduct> products;

private:
    QString _id;
    QString _imageFile;
};

using CategoryPtr = std::shared_ptr<Category>;

}  // namespace data
