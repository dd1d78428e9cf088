// Strict percent-decoding: whole escapes of whole UTF-8, or nothing.
#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(UrlEncodingTest, DecodesWholeEscapesOnly) {
    struct Case {
        const char* in;
        const char* out;  // null: not valid URL encoding
    };
    // A plus stays a plus, so a space has to arrive as %20. The last rows are whole escapes whose
    // bytes are not UTF-8: %C3 opens a two-byte sequence that breaks off or meets 28, %E0%A4 lacks
    // its third byte, and %ED%A0%80 would be the surrogate U+D800.
    const Case cases[] = {
        {"plain", "plain"},    {"a%20b", "a b"},
        {"a+b", "a+b"},        {"https%3A%2F%2Fyoutu.be%2Fabc", "https://youtu.be/abc"},
        {"caf%C3%A9", "café"}, {"caf%c3%a9", "café"},
        {"café", "café"},      {"%", nullptr},
        {"ab%2", nullptr},     {"%zz", nullptr},
        {"%C3", nullptr},      {"%C3%28", nullptr},
        {"%E0%A4", nullptr},   {"%ED%A0%80", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const std::optional<QString> decoded =
            platform::net::decodeComponent(QString::fromUtf8(c.in));
        if (!c.out) {
            EXPECT_FALSE(decoded.has_value()) << decoded->toStdString();
            continue;
        }
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, QString::fromUtf8(c.out));
    }
}

TEST(UrlEncodingTest, EncodingAndDecodingGoBothWays) {
    // The literal + comes back as + because decoding leaves it alone, so the encoder must not use
    // it for the space.
    const QString value = u"a/b?c=d&e#f ü+"_s;
    EXPECT_EQ(platform::net::decodeComponent(platform::net::encodeComponent(value)), value);
}

}  // namespace
