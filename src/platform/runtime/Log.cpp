#include "platform/runtime/Log.h"

#include "platform/runtime/Context.h"

#include <cstdio>

namespace platform {

void debugLine(const QString& line) {
    if (Context::hasCurrent()) {
        Context::current().appendLog(line);
    } else {
        QByteArray bytes = line.toUtf8();
        std::fprintf(stderr, "%s\n", bytes.constData());
    }
}

}  // namespace platform
