#pragma once

namespace games {

// The games' random numbers, drawn from the run's generator so that a test
// with a fixed seed plays the same game each time.
class kalkulationen {
public:
    // Uniform in [min, max); a caller that needs a whole number truncates it.
    static double generateRandom(double max, double min = 0);
};

}  // namespace games
