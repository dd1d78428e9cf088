#pragma once

#include <QString>
#include <QUrl>

namespace platform::net {

// A value from outside as one segment or query value of an address: every
// character but the unreserved ones is percent-encoded, so a "/", "?" or "#"
// in it cannot change what the address names. Plain names stay as they are.
inline QString encodeComponent(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace platform::net
