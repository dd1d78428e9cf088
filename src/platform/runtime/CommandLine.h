#pragma once

#include <QStringList>

namespace platform {

class Context;

// Stores every `--set NAME=VALUE` of the arguments into the Context's settings
// (later ones win) and returns the arguments that are left. A `--set` without
// "NAME=" is skipped with a debug line.
QStringList applySetArguments(Context& context, const QStringList& arguments);

}  // namespace platform
