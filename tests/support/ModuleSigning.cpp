/*
 * Makes an Ed25519 key pair with OpenSSL and signs with it. The constructor keeps the private half
 * as raw bytes and the public half as Base64 text; signatureFile builds the message from file name
 * and module and hands it to signatureOf, which does the signing. Smart pointers free the OpenSSL
 * objects, also when a failed step throws.
 */
#include "ModuleSigning.h"

#include "platform/library/ModuleSignature.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
}  // namespace

ModuleSigner::ModuleSigner() {
    EVP_PKEY* made = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &made) != 1)
        throw std::runtime_error("no Ed25519 key");
    Key key(made, &EVP_PKEY_free);
    // On entry this is the buffer's capacity, on return the number of bytes written, hence the
    // reset before the second call.
    std::size_t size = 32;
    _privateKey.resize(32);
    EVP_PKEY_get_raw_private_key(key.get(), reinterpret_cast<unsigned char*>(_privateKey.data()),
                                 &size);
    QByteArray pub(32, '\0');
    size = 32;
    EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pub.data()), &size);
    _publicKey = QString::fromLatin1(pub.toBase64());
}

QByteArray ModuleSigner::signatureFile(const QString& fileName, const QByteArray& module) const {
    return signatureOf(platform::library::ModuleSignature::signedMessage(fileName, module));
}

QByteArray ModuleSigner::signatureOf(const QByteArray& module) const {
    Key key(EVP_PKEY_new_raw_private_key(
                EVP_PKEY_ED25519, nullptr,
                reinterpret_cast<const unsigned char*>(_privateKey.constData()), 32),
            &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    std::size_t size = 64;
    // The digest stays null because Ed25519 does its own hashing and signs the whole message in
    // one call.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(module.constData()),
                       std::size_t(module.size())) != 1)
        throw std::runtime_error("cannot sign");
    // The 64 bytes make 88 Base64 characters, 89 with the newline.
    return signature.toBase64() + '\n';
}

}  // namespace testsupport
