#pragma once

#include <QString>

namespace testsupport {

// The source tree and the build tree of the run: DORV_SOURCE_DIR and
// DORV_BINARY_DIR when set (a test binary run from elsewhere), else the ones
// it was built from.
QString sourceDir();
QString binaryDir();

}  // namespace testsupport
