#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class BrisalPage : public PlaceholderPage {
public:
    BrisalPage() : PlaceholderPage(QStringLiteral("BrisalPage")) {}
};
