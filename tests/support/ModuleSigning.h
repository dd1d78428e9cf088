#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// An Ed25519 key pair made for one test, which signs content modules as the
// chain's publishing does: the signature file is the signature in Base64.
class ModuleSigner {
public:
    ModuleSigner();
    // The public key as the kiosk's setting holds it: the raw key in Base64.
    const QString& publicKey() const { return _publicKey; }
    QByteArray signatureFile(const QByteArray& module) const;

private:
    QByteArray _privateKey;
    QString _publicKey;
};

}  // namespace testsupport
