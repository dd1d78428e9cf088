#pragma once

#include <QByteArray>
#include <QString>

namespace platform::library {

// The integrity check of a downloaded content module: its detached signature
// (the file "<name>.sig" beside it, an Ed25519 signature in Base64) must
// verify with the trusted public key (the raw 32-byte Ed25519 key in Base64).
// What is signed binds the bytes to the module's file name, so a module served
// under another module's name does not verify:
//
//     "dorv-content-module" NUL <file name in UTF-8> NUL <the module's bytes>
//
// (a file name holds no NUL, so the message reads one way only). A signature
// over the bytes alone does not verify. Nothing of a module runs before this
// holds.
class ModuleSignature {
public:
    enum class Result { Verified, NoKey, BadKey, BadSignature, Mismatch };

    static constexpr char PREFIX[] = "dorv-content-module";

    // The message a signature covers; empty for a name that cannot be signed
    // (empty, or holding NUL).
    static QByteArray signedMessage(const QString& fileName, const QByteArray& module);
    static Result verify(const QString& fileName, const QByteArray& module,
                         const QByteArray& signatureFile, const QString& publicKey);
    // A short reason for the debug log.
    static QString describe(Result result);
};

}  // namespace platform::library
