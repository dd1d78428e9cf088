#pragma once

#include <QRgb>

namespace games {

// What one level of crack the nut asks: its squares (a square number), how
// many of them light up to be found, the points per found square and the
// colour they light up in.
struct NutLevel {
    int id = 0;
    int squares = 0;
    int toFind = 0;
    int points = 0;
    QRgb colour = 0;

    bool operator==(const NutLevel&) const = default;
};

}  // namespace games
