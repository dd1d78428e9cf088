#include "platform/library/ModuleSignature.h"
#include "support/ModuleSigning.h"

#include <gtest/gtest.h>

using platform::library::ModuleSignature;
using Result = ModuleSignature::Result;

namespace {

TEST(ModuleSignatureTest, OnlyTheSignatureOfTheTrustedKeyOverTheSameBytesVerifies) {
    const testsupport::ModuleSigner chain;
    const testsupport::ModuleSigner other;
    const QByteArray module = R"({"module": "mc_guaranty"})";
    const QByteArray signature = chain.signatureFile(module);
    QByteArray changed = module;
    changed[3] = 'M';
    QByteArray flipped = QByteArray::fromBase64(signature);
    flipped[10] = char(flipped[10] ^ 1);

    struct Case {
        const char* what;
        QByteArray module;
        QByteArray signature;
        QString key;
        Result expected;
    } cases[] = {
        {"the chain's signature", module, signature, chain.publicKey(), Result::Verified},
        {"with blanks about the Base64", module, "  " + signature.trimmed() + "\r\n",
         "\n" + chain.publicKey() + " ", Result::Verified},
        {"no key set", module, signature, "", Result::NoKey},
        {"a key of another length", module, signature, "AAAA", Result::BadKey},
        {"a key that is no Base64", module, signature, "not*base64*at*all*not*base64*at*al",
         Result::BadKey},
        {"no signature file", module, "", chain.publicKey(), Result::BadSignature},
        {"a signature file of HTML", module, "<html>404</html>", chain.publicKey(),
         Result::BadSignature},
        {"a signature of 63 bytes", module, QByteArray(63, 'x').toBase64(), chain.publicKey(),
         Result::BadSignature},
        {"another key's signature", module, other.signatureFile(module), chain.publicKey(),
         Result::Mismatch},
        {"another key trusted", module, signature, other.publicKey(), Result::Mismatch},
        {"one byte of the module changed", changed, signature, chain.publicKey(), Result::Mismatch},
        {"one bit of the signature changed", module, flipped.toBase64(), chain.publicKey(),
         Result::Mismatch},
        {"an empty module", "", signature, chain.publicKey(), Result::Mismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModuleSignature::verify(c.module, c.signature, c.key), c.expected);
        EXPECT_FALSE(ModuleSignature::describe(c.expected).isEmpty());
    }
}

}  // namespace
