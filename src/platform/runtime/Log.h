#pragma once

#include <QString>

namespace platform {

// A debug line: stderr and the current Context's in-memory log, which tests read.
void debugLine(const QString& line);

}  // namespace platform
