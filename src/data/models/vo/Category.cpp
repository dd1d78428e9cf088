/*
 * Turns a category row into fields and answers questions about it when asked. The constructor
 * reads the id once and init fills the rest, so a later init refreshes the category under the same
 * id. Name, picture address and products are worked out on each call from the current language,
 * the media service and ProductModel, so nothing here goes stale.
 */
#include "data/models/vo/Category.h"

#include "data/models/ProductModel.h"
#include "data/models/vo/JsonRead.h"
#include "data/models/vo/RecordSupport.h"

namespace data {

using namespace jsonread;

CategoryLanguage::CategoryLanguage(const QJsonObject& j)
    : languageId(int32(j, "languageId")), name(text(j, "name")), slug(text(j, "slug")) {}

CategoryProduct::CategoryProduct(const QJsonObject& j)
    : productId(text(j, "productId")), sortKey(int32(j, "sortKey")) {}

Category::Category(const QJsonObject& json) : _id(text(json, "categoryId")) {
    init(json);
}

void Category::init(const QJsonObject& j) {
    // Null or a missing key stays none here, while an empty text is kept; isChild treats both as
    // top-level.
    parentId = optionalText(j, "parentCategoryId");
    _imageFile = text(j, "imageRectangular");
    hasSubCategory = flag(j, "hasSubCategory");
    isDeleted = flag(j, "isDeleted");
    sortKey = int32(j, "sortKey");
    absoluteSortKey = int32(j, "absoluteSortKey");
    names = records<CategoryLanguage>(j, "categoryLanguages");
    products = records<CategoryProduct>(j, "products");
}

QString Category::imageUrl() const {
    return recordsupport::mediaUrl(_imageFile, IMAGE_WIDTH);
}

QString Category::getName() const {
    const auto* n = forLanguage(names, recordsupport::currentLanguageId());
    return n ? n->name : Product::UNKNOWN;
}

std::vector<ProductPtr> Category::getAvailableProducts() const {
    std::vector<ProductPtr> out;
    auto& model = ProductModel::instance();
    // Links whose product the model does not hold are skipped: three links with one unknown id
    // give two products. So isNotEmpty can be true while this list is empty.
    for (const CategoryProduct& link : products)
        if (ProductPtr p = model.getById(link.productId)) out.push_back(std::move(p));
    return out;
}

}  // namespace data
