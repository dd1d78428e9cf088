#pragma once

#include <QString>

namespace platform {

// A debug line: stderr and the current Context's in-memory log, which tests read.
void debugLine(const QString& line);

// Text from outside as it may go into a debug line: control characters are
// escaped (a NUL would cut the line, a line break forge another, a terminal
// escape code reach the terminal), everything else stays.
QString printable(const QString& text);

}  // namespace platform
