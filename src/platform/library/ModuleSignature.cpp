/*
 * Checks a detached Ed25519 signature over a module's name and bytes with OpenSSL. verify decodes
 * the key and the signature, rebuilds the signed message with signedMessage and maps each way of
 * failing to its own Result, which describe turns into text for the log. Verified is returned at
 * one place, after OpenSSL has answered 1.
 */
#include "platform/library/ModuleSignature.h"

#include <openssl/evp.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace platform::library {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;

// Strict Base64 of exactly `size` bytes, or empty.
QByteArray decoded(const QByteArray& text, int size) {
    // Surrounding white space, such as a final newline, is trimmed first, since strict decoding
    // would stop at it. A key of 32 bytes takes 44 characters and a signature of 64 bytes takes
    // 88.
    const auto result = QByteArray::fromBase64Encoding(
        text.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.size() != size) return {};
    return result.decoded;
}

}  // namespace

QByteArray ModuleSignature::signedMessage(const QString& fileName, const QByteArray& module) {
    if (fileName.isEmpty() || fileName.contains(QChar(0))) return {};
    QByteArray message(PREFIX);
    // The NUL bytes are appended one by one, because a C string would end at them. With the
    // 19-character prefix, the name "a" and a module of 3 bytes, the message has 19 + 1 + 1 + 1 +
    // 3 = 25 bytes.
    message.append('\0').append(fileName.toUtf8()).append('\0').append(module);
    return message;
}

ModuleSignature::Result ModuleSignature::verify(const QString& fileName, const QByteArray& module,
                                                const QByteArray& signatureFile,
                                                const QString& publicKey) {
    if (publicKey.trimmed().isEmpty()) return Result::NoKey;
    const QByteArray key = decoded(publicKey.toLatin1(), kKeyBytes);
    if (key.isEmpty()) return Result::BadKey;
    const QByteArray signature = decoded(signatureFile, kSignatureBytes);
    if (signature.isEmpty()) return Result::BadSignature;
    const QByteArray message = signedMessage(fileName, module);
    if (message.isEmpty()) return Result::Mismatch;

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.constData()),
                                    std::size_t(key.size())),
        &EVP_PKEY_free);
    if (!pkey) return Result::BadKey;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 hashes internally, so no digest is named here and the message goes in with a single
    // call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return Result::BadKey;
    const int ok = EVP_DigestVerify(
        ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
        std::size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.constData()),
        std::size_t(message.size()));
    // OpenSSL can also return 0 or a negative number, so the result is compared with 1 and not
    // taken as true or false.
    return ok == 1 ? Result::Verified : Result::Mismatch;
}

QString ModuleSignature::describe(Result result) {
    switch (result) {
        case Result::Verified:
            return u"verified"_s;
        case Result::NoKey:
            return u"no trusted key is set (contentModuleKey)"_s;
        case Result::BadKey:
            return u"the trusted key is not an Ed25519 public key in Base64"_s;
        case Result::BadSignature:
            return u"the signature file is not an Ed25519 signature in Base64"_s;
        case Result::Mismatch:
            return u"the signature does not match the module and its name"_s;
    }
    return {};
}

}  // namespace platform::library
