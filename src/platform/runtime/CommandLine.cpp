/*
 * Walks the arguments once, storing assignments given as "--set NAME=VALUE" or "--set=NAME=VALUE"
 * and collecting the others in their order.
 */
#include "platform/runtime/CommandLine.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

using namespace Qt::StringLiterals;

namespace platform {

QStringList applySetArguments(Context& context, const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString assignment;
        if (arg == "--set"_L1) {
            if (i + 1 >= arguments.size()) {
                debugLine(u"*** --set needs NAME=VALUE"_s);
                break;
            }
            // Consumes the next argument as the value even if it looks like an option itself.
            assignment = arguments.at(++i);
        } else if (arg.startsWith("--set="_L1)) {
            assignment = arg.mid(6);
        } else {
            rest.append(arg);
            continue;
        }
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        // Rejects both a missing '=' (-1) and an empty name (0). Only the first '=' splits:
        // "a=b=c" stores "b=c" under "a".
        if (eq <= 0) {
            debugLine(u"*** --set needs NAME=VALUE, got: "_s + assignment);
            continue;
        }
        context.setSetting(assignment.left(eq), assignment.mid(eq + 1));
    }
    return rest;
}

}  // namespace platform
