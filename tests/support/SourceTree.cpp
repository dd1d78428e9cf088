/*
 * Looks each directory up afresh on every call, through one shared helper.
 */
#include "SourceTree.h"

#include <cstdlib>

namespace testsupport {

namespace {
QString fromEnvironment(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return QString::fromLocal8Bit(v && *v ? v : fallback);
}
}  // namespace

QString sourceDir() {
    return fromEnvironment("DORV_SOURCE_DIR", DORV_TEST_SOURCE_DIR);
}

QString binaryDir() {
    return fromEnvironment("DORV_BINARY_DIR", DORV_TEST_BINARY_DIR);
}

}  // namespace testsupport
