#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class EntryPage : public PlaceholderPage {
public:
    EntryPage() : PlaceholderPage(QStringLiteral("EntryPage")) {}
};
