#pragma once

#include <QString>

namespace hub {

class Version {
public:
    Version(int major = 0, int minor = 0, int revision = -1, int build = -1)
        : major(major), minor(minor), revision(revision), build(build) {}
    // major.minor, then .revision and .build where they are not -1.
    QString toString() const;

    int major, minor, revision, build;
};

struct LibVersion {
    static inline const QString VERSION = QStringLiteral("2.0.1.38");
};

}  // namespace hub
