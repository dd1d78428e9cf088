/*
 * Checks the signing of content modules from two sides: one test runs a table of signatures,
 * names, bytes and keys through `verify`, the other pins the exact bytes that `signedMessage`
 * builds. The table tells input that cannot be used (no key, a malformed key, a malformed
 * signature) apart from well-formed input that does not fit. Two signers, each with its own key,
 * supply the signatures, so a valid signature from the wrong key can be tried too.
 */
#include "platform/library/ModuleSignature.h"
#include "support/ModuleSigning.h"

#include <gtest/gtest.h>

using platform::library::ModuleSignature;
using Result = ModuleSignature::Result;

namespace {

TEST(ModuleSignatureTest, OnlyTheSignatureOfTheTrustedKeyOverTheSameNameAndBytesVerifies) {
    // `chain` plays the trusted key and `other` a valid but foreign one.
    const testsupport::ModuleSigner chain;
    const testsupport::ModuleSigner other;
    const QString name = QStringLiteral("mc_guaranty.mvx");
    const QByteArray module = R"({"module": "mc_guaranty"})";
    const QByteArray signature = chain.signatureFile(name, module);
    QByteArray changed = module;
    // Index 3 is the 'o' of "module", so the text now starts with {"mMdule and keeps its length.
    changed[3] = 'M';
    // The flip is done on the decoded bytes and encoded again in the table. The signature so stays
    // valid Base64 of the right length and must give Mismatch, not BadSignature.
    QByteArray flipped = QByteArray::fromBase64(signature);
    flipped[10] = char(flipped[10] ^ 1);

    struct Case {
        const char* what;
        QString name;
        QByteArray module;
        QByteArray signature;
        QString key;
        Result expected;
    } cases[] = {
        {"the chain's signature", name, module, signature, chain.publicKey(), Result::Verified},
        {"with blanks about the Base64", name, module, "  " + signature.trimmed() + "\r\n",
         "\n" + chain.publicKey() + " ", Result::Verified},
        {"no key set", name, module, signature, "", Result::NoKey},
        {"a key of another length", name, module, signature, "AAAA", Result::BadKey},
        {"a key that is no Base64", name, module, signature, "not*base64*at*all*not*base64*at*al",
         Result::BadKey},
        {"no signature file", name, module, "", chain.publicKey(), Result::BadSignature},
        {"a signature file of HTML", name, module, "<html>404</html>", chain.publicKey(),
         Result::BadSignature},
        {"a signature of 63 bytes", name, module, QByteArray(63, 'x').toBase64(), chain.publicKey(),
         Result::BadSignature},
        {"another key's signature", name, module, other.signatureFile(name, module),
         chain.publicKey(), Result::Mismatch},
        {"another key trusted", name, module, signature, other.publicKey(), Result::Mismatch},
        {"one byte of the module changed", name, changed, signature, chain.publicKey(),
         Result::Mismatch},
        {"one bit of the signature changed", name, module, flipped.toBase64(), chain.publicKey(),
         Result::Mismatch},
        {"an empty module", name, "", signature, chain.publicKey(), Result::Mismatch},
        {"the module under another module's name", "mc_brisal.mvx", module, signature,
         chain.publicKey(), Result::Mismatch},
        {"the name's case changed", "MC_guaranty.mvx", module, signature, chain.publicKey(),
         Result::Mismatch},
        {"the old form: the bytes alone signed", name, module, chain.signatureOf(module),
         chain.publicKey(), Result::Mismatch},
        // Where the name ends and the bytes begin is fixed by the separator.
        {"a byte moved from the name into the module", "mc_guaranty.mv", "x" + module, signature,
         chain.publicKey(), Result::Mismatch},
        {"no name", "", module,
         chain.signatureOf(QByteArray("dorv-content-module\0\0", 21) + module), chain.publicKey(),
         Result::Mismatch},
    };
    // In the "no name" row the trusted key did sign prefix, NUL, empty name, NUL and module (19 +
    // 2 = 21 bytes before the module), and the answer is still Mismatch: an empty name never
    // verifies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModuleSignature::verify(c.name, c.module, c.signature, c.key), c.expected);
        EXPECT_FALSE(ModuleSignature::describe(c.expected).isEmpty());
    }
}

TEST(ModuleSignatureTest, TheSignedMessageIsThePrefixTheNameAndTheBytesApartByNul) {
    // The lengths are given because the literals hold NUL bytes, at which a plain C string would
    // end. Here 19 + 1 + 13 + 1 + 2 = 36.
    EXPECT_EQ(ModuleSignature::signedMessage(QStringLiteral("mc_brisal.mvx"), "{}"),
              QByteArray("dorv-content-module\0mc_brisal.mvx\0{}", 36));
    // The name goes in as UTF-8: the ü takes two bytes, so the name has 10 and the message 19 + 1
    // + 10 + 1 + 1 = 32.
    EXPECT_EQ(ModuleSignature::signedMessage(QStringLiteral("tee-\u00fc.mvx"), "x"),
              QByteArray("dorv-content-module\0tee-\xc3\xbc.mvx\0x", 32));
    // A null name or one with a NUL inside yields an empty message, since such a NUL could pass
    // for the separator.
    EXPECT_TRUE(ModuleSignature::signedMessage(QString(), "x").isEmpty());
    EXPECT_TRUE(
        ModuleSignature::signedMessage(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "x")
            .isEmpty());
}

}  // namespace
