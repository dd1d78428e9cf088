#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class LocationsPage : public PlaceholderPage {
public:
    LocationsPage() : PlaceholderPage(QStringLiteral("LocationsPage")) {}
};
