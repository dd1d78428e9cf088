#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// An Ed25519 key pair made for one test, which signs content modules as the
// chain's publishing does: the signature file is the signature, in Base64, of
// the module's file name and bytes (ModuleSignature::signedMessage).
class ModuleSigner {
public:
    ModuleSigner();
    // The public key as the kiosk's setting holds it: the raw key in Base64.
    const QString& publicKey() const { return _publicKey; }
    QByteArray signatureFile(const QString& fileName, const QByteArray& module) const;
    // A signature file over any message (the old form signed the bytes alone).
    QByteArray signatureOf(const QByteArray& message) const;

private:
    QByteArray _privateKey;
    QString _publicKey;
};

}  // namespace testsupport
