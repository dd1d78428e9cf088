#pragma once

#include "platform/runtime/Context.h"

#include <algorithm>

namespace core {

// The pause before trying again after an outage: from FIRST_MS, doubling up
// to LONGEST_MS, each drawn up to a fifth either way so that a restaurant's
// kiosks do not all come back in the same second.
class GrowingPause {
public:
    static constexpr double FIRST_MS = 10000;
    static constexpr double LONGEST_MS = 300000;

    // This pause; the next one is twice as long.
    double next() {
        const double pause = jittered(_ms);
        _ms = std::min(_ms * 2, LONGEST_MS);
        return pause;
    }
    double longest() const { return jittered(LONGEST_MS); }
    void reset() { _ms = FIRST_MS; }

private:
    static double jittered(double ms) {
        return ms * (0.8 + 0.4 * platform::Context::current().randomUnit());
    }
    double _ms = FIRST_MS;
};

}  // namespace core
