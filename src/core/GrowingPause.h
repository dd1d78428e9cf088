#pragma once

#include "platform/runtime/Context.h"
#include "platform/runtime/Millis.h"

#include <algorithm>

namespace core {

// The pause before trying again after an outage: from FIRST, doubling up
// to LONGEST, each drawn up to a fifth either way so that a restaurant's
// kiosks do not all come back in the same second.
class GrowingPause {
public:
    static constexpr platform::Millis FIRST{10000};
    static constexpr platform::Millis LONGEST{300000};

    // This pause; the next one is twice as long.
    platform::Millis next() {
        const platform::Millis pause = jittered(_pause);
        _pause = std::min(_pause * 2, LONGEST);
        return pause;
    }
    platform::Millis longest() const { return jittered(LONGEST); }
    void reset() { _pause = FIRST; }

private:
    static platform::Millis jittered(platform::Millis pause) {
        return pause * (0.8 + 0.4 * platform::Context::current().randomUnit());
    }
    platform::Millis _pause = FIRST;
};

}  // namespace core
