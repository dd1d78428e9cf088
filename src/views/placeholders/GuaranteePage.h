#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class GuaranteePage : public PlaceholderPage {
public:
    GuaranteePage() : PlaceholderPage(QStringLiteral("GuaranteePage")) {}
};
