#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class PlatePricesPage : public PlaceholderPage {
public:
    PlatePricesPage() : PlaceholderPage(QStringLiteral("PlatePricesPage")) {}
};
