#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class ConfigPage : public PlaceholderPage {
public:
    ConfigPage() : PlaceholderPage(QStringLiteral("ConfigPage")) {}
};
