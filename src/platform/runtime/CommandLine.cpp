#include "platform/runtime/CommandLine.h"

#include "platform/runtime/Context.h"
#include "platform/runtime/Log.h"

namespace platform {

QStringList applySetArguments(Context& context, const QStringList& arguments) {
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        QString assignment;
        if (arg == QLatin1String("--set")) {
            if (i + 1 >= arguments.size()) {
                debugLine(QStringLiteral("*** --set needs NAME=VALUE"));
                break;
            }
            assignment = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--set="))) {
            assignment = arg.mid(6);
        } else {
            rest.append(arg);
            continue;
        }
        const qsizetype eq = assignment.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            debugLine(QStringLiteral("*** --set needs NAME=VALUE, got: ") + assignment);
            continue;
        }
        context.setSetting(assignment.left(eq), assignment.mid(eq + 1));
    }
    return rest;
}

}  // namespace platform
