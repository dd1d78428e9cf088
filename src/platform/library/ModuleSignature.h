#pragma once

#include <QByteArray>
#include <QString>

namespace platform::library {

// The integrity check of a downloaded content module: its detached signature
// (the file "<name>.sig" beside it, an Ed25519 signature of the module's
// bytes in Base64) must verify with the trusted public key (the raw 32-byte
// Ed25519 key in Base64). Nothing of a module runs before this holds.
class ModuleSignature {
public:
    enum class Result { Verified, NoKey, BadKey, BadSignature, Mismatch };

    static Result verify(const QByteArray& module, const QByteArray& signatureFile,
                         const QString& publicKey);
    // A short reason for the debug log.
    static QString describe(Result result);
};

}  // namespace platform::library
