#pragma once

#include <QLoggingCategory>
#include <QString>

#include <string_view>

namespace platform {

// The logging areas, one Qt logging category each: dorv.platform, dorv.platform.net,
// dorv.core, dorv.data, dorv.data.api, dorv.hub, dorv.hub.connection, dorv.views,
// dorv.games and dorv.shell, and dorv for files outside src. A line's area is the
// folder of the file that writes it. Rules (QT_LOGGING_RULES, or the setting
// logRules) switch an area's debug output to stderr; the in-memory log of a Context
// keeps every line, so that tests see the same lines whatever the rules say.
// dorv.hub.connection, the hub client's connection log, is off unless switched on.
const QLoggingCategory& logArea(std::string_view fileName);
const QLoggingCategory& hubConnectionArea();

// Switches areas by Qt logging rules ("dorv.views.debug=false;dorv.hub.connection.debug=true"),
// separated by semicolons or line breaks; QT_LOGGING_RULES still overrides them. A rule
// that is not NAME=true or NAME=false is left out with a debug line.
void applyLogRules(const QString& rules);

// A debug line of the area of the file that calls: the current Context's in-memory
// log and, while the area's debug output is on, stderr. The default argument names
// the caller's file at the call site (std::source_location needs a newer clang than
// the fuzz build's clang 14 over this libstdc++).
void debugLine(const QString& line, const char* callerFile = __builtin_FILE());
// A debug line of `area`.
void debugLine(const QLoggingCategory& area, const QString& line);

// Text from outside as it may go into a debug line: control characters are
// escaped (a NUL would cut the line, a line break forge another, a terminal
// escape code reach the terminal), everything else stays.
QString printable(const QString& text);

}  // namespace platform
