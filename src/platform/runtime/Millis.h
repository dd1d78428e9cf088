#pragma once

#include <chrono>

namespace platform {

// A span of time in milliseconds, fractions allowed: `500ms` and `Millis(delay)` both serve.
using Millis = std::chrono::duration<double, std::milli>;
// A span of time in seconds, fractions allowed, where a value comes in seconds.
using Seconds = std::chrono::duration<double>;

}  // namespace platform
