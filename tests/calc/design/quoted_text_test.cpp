// SPDX-License-Identifier: MIT
#include "calc/design/quoted_text.h"

#include <gtest/gtest.h>
#include <string>

namespace karvel {
namespace {

TEST(QuotedText, ShowsWhatCouldBreakOrHideTheLineAsEscapes) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"", "«»"},
        {"4,7 кОм", "«4,7 кОм»"},
        {"1 \u2126 \u00B1 5 %", "«1 \u2126 \u00B1 5 %»"},
        {std::string("a\0b\tc\nd\re\x7F", 10), "«a\\x00b\\x09c\\x0Ad\\x0De\\x7F»"},
        // not UTF-8: a lone continuation byte, a cut sequence, overlong forms, a surrogate, a
        // code point above U+10FFFF, a byte no UTF-8 has
        {"a\x80z", "«a\\x80z»"},
        {"\xD0", "«\\xD0»"},
        {"\xE2\x82", "«\\xE2\\x82»"},
        {"\xC0\xAF", "«\\xC0\\xAF»"},
        {"\xE0\x80\xAF", "«\\xE0\\x80\\xAF»"},
        {"\xED\xA0\x80", "«\\xED\\xA0\\x80»"},
        {"\xF4\x90\x80\x80", "«\\xF4\\x90\\x80\\x80»"},
        {"\xFF", "«\\xFF»"},
        {"\xF0\x9F\x94\x8C", "«\xF0\x9F\x94\x8C»"}, // the largest form, well made
        // invisible or reordering characters
        {"exe.\u202Etxt", "«exe.\\u202Etxt»"},
        {"a\u200Bb\u2028c\uFEFFd\u00ADe\u0085", "«a\\u200Bb\\u2028c\\uFEFFd\\u00ADe\\u0085»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(QuotedText(c.bytes, 60), c.shown);
    }
}

// The cut counts characters, an escaped byte as one, and never splits a character.
TEST(QuotedText, CutsAfterTheCharactersAskedFor) {
    EXPECT_EQ(QuotedText("abcdef", 3), "«abc…»");
    EXPECT_EQ(QuotedText("abc", 3), "«abc»");
    EXPECT_EQ(QuotedText("кОм кОм", 2), "«кО…»");
    EXPECT_EQ(QuotedText("\x01\x02\x03\x04", 2), "«\\x01\\x02…»");
    EXPECT_EQ(QuotedText("\xE2\x82\xAC\xE2\x82", 1), "«€…»");
    EXPECT_EQ(QuotedText("ab", 0), "«…»");
}

} // namespace
} // namespace karvel
