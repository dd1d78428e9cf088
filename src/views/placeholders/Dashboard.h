#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class Dashboard : public PlaceholderPage {
public:
    Dashboard() : PlaceholderPage(QStringLiteral("Dashboard")) {}
};
