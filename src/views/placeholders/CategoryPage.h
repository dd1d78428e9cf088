#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built: the top level without a category
// id, or the subcategories of one.
class CategoryPage : public PlaceholderPage {
public:
    explicit CategoryPage(const QString& id = QString(), bool backAction = false)
        : PlaceholderPage(QStringLiteral("CategoryPage"),
                          id.isEmpty() ? QString() : QStringLiteral("category ") + id),
          id_(id),
          backAction_(backAction) {}
    const QString& categoryId() const { return id_; }
    bool backAction() const { return backAction_; }

private:
    QString id_;
    bool backAction_;
};
