/*
 * Writes a version as dotted text; 2, 0, 1 with a build of -1 gives "2.0.1".
 */
#include "hub/signalr/utils/Version.h"

namespace hub {

QString Version::toString() const {
    QString text = QString::number(major) + QLatin1Char('.') + QString::number(minor);
    if (revision != -1) text += QLatin1Char('.') + QString::number(revision);
    if (build != -1) text += QLatin1Char('.') + QString::number(build);
    return text;
}

}  // namespace hub
