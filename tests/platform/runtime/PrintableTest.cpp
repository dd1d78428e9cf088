/*
 * Checks that control characters come out as visible escapes, so that a text stays on one log
 * line, while accented letters and other printable characters pass unchanged.
 */
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableTest, ControlCharactersAreEscapedAndTheRestStays) {
    const std::pair<QString, QString> cases[] = {
        {"04A1B2", "04A1B2"},
        {QString("a") + QChar(0) + "b", "a\\0b"},
        {"one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {QString("del") + QChar(0x7f) + QChar(0x9b), "del\\x7f\\x9b"},
        {"Frais du tapis · thé", "Frais du tapis · thé"},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(out.toStdString());
        EXPECT_EQ(platform::printable(in), out);
    }
}

}  // namespace
