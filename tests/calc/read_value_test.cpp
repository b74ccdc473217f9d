// SPDX-License-Identifier: MIT
#include "calc/read_value.h"

#include <gtest/gtest.h>
#include <string>

namespace karvel {
namespace {

// Both "." and "," read as the decimal separator whatever the locale's is, and so does the
// locale's own.
constexpr std::string_view kSeparators[] = {".", ",", "\u066B"};

TEST(ReadEditValue, ReadsNumbersInAnyLocale) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},
        {"1,5", 1.5},
        {" 1,5 ", 1.5},
        {"+2", 2},
        {"1e3", 1000},
        {"2.5E-3", 0.0025},
        {".5", 0.5},
        {"5.", 5},
        {"0001.5000", 1.5},
        {"1E+2", 100},
        {"  7", 7},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"5e-324", 4.9406564584124654e-324},
    };
    // Every text is read under each separator, since "." and "," count as decimal marks whatever
    // the locale's is.
    for (const std::string_view sep : kSeparators) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " with separator " + std::string(sep));
            double value = -1;
            EXPECT_TRUE(ReadEditValue(c.text, sep, value));
            // Exact equality: "5e-324" must give the smallest subnormal, not zero.
            EXPECT_EQ(value, c.value);
        }
    }
    double value = 0;
    // The locale's own separator is accepted as well.
    EXPECT_TRUE(ReadEditValue("1\u066B5", "\u066B", value));
    EXPECT_EQ(value, 1.5);
}

// Zero and negative numbers are read, stored, and refused.
TEST(ReadEditValue, StoresButRefusesNumbersNotAboveZero) {
    // "1e-400" underflows to 0 and is stored, where "1e999" below is refused.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"0", 0}, {"-3", -3}, {"-0,0", 0}, {"1e-400", 0}, {"-2.4e-324", 0}};
    for (const std::string_view sep : kSeparators) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // Starting from 42 shows the value is written even though the read returns false.
            double value = 42;
            EXPECT_FALSE(ReadEditValue(c.text, sep, value));
            EXPECT_EQ(value, c.value);
            double again = 42;
            // ReadNumber accepts these texts, so only ReadEditValue refuses numbers not above
            // zero.
            EXPECT_TRUE(ReadNumber(c.text, sep, again));
        }
    }
}

// Anything outside the grammar leaves the output alone.
TEST(ReadEditValue, RejectsTextOutsideTheGrammar) {
    // Among them: infinity and NaN names, hex, group marks, tabs or newlines (plain spaces at the
    // ends pass), values past the double range, a non-ASCII digit, and units.
    const char* cases[] = {
        "",     " ",   "abc",   "1.2.3",   "1,000.5", "1 000",   "inf", "-inf", "nan",
        "NAN",  "INF", "0x1p3", "0x10",    "+",       "-",       ".",   ",",    "+.",
        "1e",   "1e+", "e5",    "1.5e3.2", "1..5",    "1,,5",    "++1", "1-",   "1e5e5",
        "1 .5", "\t1", "1\n",   "1e999",   "-1e999",  "1.8e308", "١",   "1%",   "10 В",
    };
    for (const std::string_view sep : kSeparators) {
        for (const char* text : cases) {
            SCOPED_TRACE(std::string(text) + " with separator " + std::string(sep));
            double value = 42;
            EXPECT_FALSE(ReadEditValue(text, sep, value));
            // A refused read leaves the value untouched.
            EXPECT_EQ(value, 42);
            // ReadNumber refuses the same texts.
            EXPECT_FALSE(ReadNumber(text, sep, value));
        }
    }
}

} // namespace
} // namespace karvel
