#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform::net {

// A value from outside as one segment or query value of an address: every
// character but the unreserved ones is percent-encoded, so a "/", "?" or "#"
// in it cannot change what the address names. Plain names stay as they are.
inline QString encodeComponent(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The reverse, strictly: every "%" must start two hex digits and each run of
// escapes must be whole UTF-8; other characters (also "+") stay as they are.
// None for anything else, so a broken value is not taken for a decoded one.
std::optional<QString> decodeComponent(const QString& value);

}  // namespace platform::net
