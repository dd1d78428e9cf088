#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class EntertainmentPage : public PlaceholderPage {
public:
    EntertainmentPage() : PlaceholderPage(QStringLiteral("EntertainmentPage")) {}

    // Stops a game that runs; the stand-in has none.
    void stopGame() { ++stopGameCalls; }
    int stopGameCalls = 0;
};
