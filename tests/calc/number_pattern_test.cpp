// SPDX-License-Identifier: MIT
#include "calc/number_pattern.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

// One row of a formatting table: the pattern text, the value, and the exact string expected with
// kPoint's separators.
struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

// Rounding goes from the value's 18 significant digits, half away from zero, at the last
// decimal the pattern allows; trailing "#" decimals are dropped when zero.
TEST(FormatNumber, WritesThePatternsInUse) {
    // Worked rows: "0.0#" allows one to two decimals, so 2.114 rounds at hundredths to 2.11, and
    // 9.999 rounds to 10.00, whose zero "#" decimal is dropped to give "10.0".
    const PatternCase cases[] = {
        {"0.0#", 10, "10.0"},
        {"0.0#", 2.114, "2.11"},
        {"0.0#", 9, "9.0"},
        {"0.0#", 6.05, "6.05"},
        {"0.0#", 611.111, "611.11"},
        {"0.0#", 0.004, "0.0"},
        {"0.0#", 414050, "414050.0"},
        {"0.0#", 1234.5678, "1234.57"},
        {"0.0#", 0, "0.0"},
        // 0.995 is 0.99499999999999999555...: its 18 digits end ...996 and round down, where
        // rounding from 17 digits would meet a tie and go up.
        {"0.0#", 0.995, "0.99"},
        // 0.125 is exact: a true tie, which goes away from zero.
        {"0.0#", 0.125, "0.13"},
        {"0.0#", 2.675, "2.67"},
        {"0.0#", 0.005, "0.01"},
        {"0.0#", 9.999, "10.0"},
        {"0.0#", 999999.999, "1000000.0"},
        {"0.0#", -1.5, "-1.5"},
        {"0.0#", -0.001, "0.0"}, // a value that rounds to zero has no sign
        {"0.0##", 1.3312, "1.331"},
        {"0.0##", 4.16666, "4.167"},
        {"0.0##", 6.25, "6.25"},
        {"0.0##", 0.0195, "0.02"},
        {"0.#", 20, "20"},
        {"0.#", 0.5, "0.5"},
        {"0.#", 0.25, "0.3"},
        {"0.#%", 10, "10%"},
        {"0.#%", 0.5, "0.5%"},
        {"0.#%", 10.000000000000002, "10%"},
        {"0.0#####", 0.000012345, "0.000012"},
    };
    for (const auto& c : cases) {
        // std::to_string prints six decimals, so the trace shows 10.000000000000002 as 10.000000;
        // the pattern in the trace tells such rows apart.
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        // Each row parses its pattern afresh, so a failure here may come from ParseNumberPattern
        // as well as from FormatNumber.
        EXPECT_EQ(FormatNumber(c.value, ParseNumberPattern(c.pattern), kPoint), c.expected);
    }
}

TEST(FormatNumber, WritesTheLocaleSeparators) {
    // The named patterns give the same output here as the "0.0#" and "0.#%" rows above, only with
    // a comma as decimal mark.
    EXPECT_EQ(FormatNumber(0.5, kPatternValue, kComma), "0,5");
    EXPECT_EQ(FormatNumber(0.5, kPatternPercent, kComma), "0,5%");
    // A pattern without "," writes no group marks, even when the separators carry one.
    EXPECT_EQ(FormatNumber(414050, kPatternValue, kComma), "414050,0"); // never grouped
    // The pair is {decimal, group}, as the memory cases show; a multibyte separator is written
    // whole.
    const NumberSeparators arabic{"\u066B", "\u066C"};
    EXPECT_EQ(FormatNumber(12.25, kPatternValue, arabic), "12\u066B25");
}

TEST(FormatNumber, GroupsTheMemoryLinePattern) {
    // constexpr makes the parse run at compile time, so a pattern that throws here stops the
    // build. The quoted texts become prefix and suffix around a grouped integer with no decimals.
    constexpr NumberPattern memory =
        ParseNumberPattern("\"Доступная физическая память: \"#,###\" кБ\"");
    const struct {
        double kib;
        NumberSeparators seps;
        const char* expected;
    } cases[] = {
        {1048576, {".", " "}, "Доступная физическая память: 1 048 576 кБ"},
        {2097152, {",", "."}, "Доступная физическая память: 2.097.152 кБ"},
        {16777216, {".", ","}, "Доступная физическая память: 16,777,216 кБ"},
        {999, {".", " "}, "Доступная физическая память: 999 кБ"},
        {1000, {".", "\u00A0"}, "Доступная физическая память: 1\u00A0000 кБ"},
    };
    // Groups are three digits counted from the right: 1048576 gives 1|048|576, 999 gets no mark,
    // and 1000 gets one after its first digit.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.kib, memory, c.seps), c.expected);
    }
}

// Magnitudes from 1e18 up are written with an exponent, which the number reader accepts.
TEST(FormatNumber, WritesHugeValuesInExponentForm) {
    // 9.999e20 rounds at two decimals to 10.00 and becomes 1.0E+21; the last row, just below 1e18,
    // stays plain and prints every integer digit.
    const PatternCase cases[] = {
        {"0.0#", 1e18, "1.0E+18"},
        {"0.0#", 1.23456e20, "1.23E+20"},
        {"0.0#", 9.999e20, "1.0E+21"},
        {"0.0#", -2.5e300, "-2.5E+300"},
        {"0.#%", 1e20, "1E+20%"},
        {"0.0#", 999999999999999872.0, "999999999999999872.0"}, // the last double below 1e18
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, ParseNumberPattern(c.pattern), kPoint), c.expected);
    }
    // The exponent form uses the locale's decimal separator too.
    EXPECT_EQ(FormatNumber(1.5e20, kPatternValue, kComma), "1,5E+20");
    // FormatNumberExponent gives the exponent form for a magnitude far below 1e18 as well, keeping
    // digits the plain form would round away.
    EXPECT_EQ(FormatNumberExponent(3.16e-230, kPatternValue, kPoint), "3.16E-230");
}

TEST(FormatNumber, NamesNonFiniteValues) {
    // Infinities and NaN are written as names, keeping the sign and the pattern's suffix.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(inf, kPatternValue, kPoint), "INF");
    EXPECT_EQ(FormatNumber(-inf, kPatternPercent, kPoint), "-INF%");
    EXPECT_EQ(FormatNumber(std::nan(""), kPatternValue, kPoint), "NAN");
}

TEST(ParseNumberPattern, CompilesDigitPlacesAndAffixes) {
    const struct {
        const char* pattern;
        const char* prefix;
        const char* suffix;
        // Integer places count only "0"s: "#,###" gives 0, "x00.00y" gives 2.
        int minInteger, minDecimals, maxDecimals;
        bool grouping;
    } cases[] = {
        {"0.0#", "", "", 1, 1, 2, false},
        {"0.0##", "", "", 1, 1, 3, false},
        {"0.#", "", "", 1, 0, 1, false},
        {"0.#%", "", "%", 1, 0, 1, false},
        {"\"A: \"#,###' kB'", "A: ", " kB", 0, 0, 0, true},
        {"x00.00y", "x", "y", 2, 2, 2, false},
    };
    // Affixes may be quoted with double or single quotes; bare letters such as "x" and "y" are
    // taken as affixes too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const NumberPattern p = ParseNumberPattern(c.pattern);
        EXPECT_EQ(p.prefix, c.prefix);
        EXPECT_EQ(p.suffix, c.suffix);
        EXPECT_EQ(p.minIntegerDigits, c.minInteger);
        EXPECT_EQ(p.minDecimals, c.minDecimals);
        EXPECT_EQ(p.maxDecimals, c.maxDecimals);
        EXPECT_EQ(p.grouping, c.grouping);
    }
}

TEST(ParseNumberPattern, RefusesMalformedPatterns) {
    // Refused: an empty pattern, one with no digit places, an unclosed quote, a "0" decimal after
    // a "#" one, and a suffix of several quoted and bare pieces.
    for (const char* bad : {"", "abc", "\"open", "0.#0", "\"a\"0\"b\"c\"d\""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseNumberPattern(bad), std::invalid_argument);
    }
}

} // namespace
} // namespace karvel
