#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class BrowserFavoritesPage : public PlaceholderPage {
public:
    BrowserFavoritesPage() : PlaceholderPage(QStringLiteral("BrowserFavoritesPage")) {}
};
