// SPDX-License-Identifier: MIT
#include "calc/format_value.h"
#include "calc/read_value.h"
#include "separators.h"

#include <array>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

TEST(FormatValue, ShowsAboutTwoSignificantDigits) {
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {5, "5.0"},
        {12.5, "12.5"},
        {3.14159, "3.14"},
        {1234.5678, "1234.57"},
        {0.5, "0.5"},  // "0.0#" from 0.5 up
        {0.44, "0.4"}, // "0.0" just below
        {0.45, "0.5"},
        {0.316, "0.32"},
        {0.25, "0.25"},
        {0.123, "0.12"},
        {0.0317, "0.03"},
        {0.0316, "0.032"},
        {0.00123, "0.0012"},
        {0.000012345, "0.000012"},
        {0.0195, "0.02"},              // a tie in its 18 digits, rounded away from zero
        {0.31622776601683794, "0.3"},  // the first double above 10^-0.5
        {0.31622776601683789, "0.32"}, // the last one below it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatValue(c.x, kPoint), c.expected);
    }
    EXPECT_EQ(FormatValue(0.0316, kComma), "0,032");
}

// sqrt(10) to 100 digits: the half-decade boundary 10^-(k-0.5) has these significant digits
// with the decimal exponent -k.
constexpr std::string_view kSqrt10Digits =
    "3162277660168379331998893544432718533719555139325216826857504852792594438639238221344248"
    "108379300295";

// The exact significant digits and decimal exponent of a double (every double has a finite
// decimal expansion; 800 digits hold any of them).
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal Exact(double x) {
    std::array<char, 900> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific, 800)
            .ptr;
    const std::string s(text.data(), end);
    const std::size_t e = s.find('e');
    ExactDecimal d;
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

// Whether x <= 10^-(k-0.5), decided from exact decimal digits alone.
bool AtOrBelowBoundary(double x, int k) {
    const ExactDecimal d = Exact(x);
    if (d.exponent != -k) {
        return d.exponent < -k;
    }
    const std::string_view mine = std::string_view(d.digits).substr(0, kSqrt10Digits.size());
    return mine <= kSqrt10Digits; // x is never exactly irrational sqrt(10)*10^-k
}

// n = k exactly when 10^-(k+0.5) < x <= 10^-(k-0.5). Next to every boundary a floating-point
// logarithm can be one off; the three doubles around each boundary must all land right.
TEST(FormatValue, DecimalsSwitchExactlyAtHalfDecades) {
    for (int k = 1; k <= 323; ++k) {
        const std::string boundary =
            "3." + std::string(kSqrt10Digits.substr(1, 40)) + "e-" + std::to_string(k);
        double nearest = 0;
        std::from_chars(boundary.data(), boundary.data() + boundary.size(), nearest);
        for (const double x :
             {std::nextafter(nearest, 0.0), nearest, std::nextafter(nearest, 1.0)}) {
            const int expected = AtOrBelowBoundary(x, k) ? k : k - 1;
            ASSERT_EQ(ValueHashDecimals(x), expected) << "k " << k << " x " << x;
        }
    }
}

TEST(FormatValue, WritesExtremesInExponentForm) {
    EXPECT_EQ(FormatValue(1e18, kPoint), "1.0E+18");
    EXPECT_EQ(FormatValue(2.5e305, kComma), "2,5E+305");
    // n = 221 still fits the fixed pattern; n = 222 would pass 224 characters.
    EXPECT_EQ(FormatValue(2e-221, kPoint), "0." + std::string(220, '0') + "2");
    EXPECT_EQ(FormatValue(1e-222, kPoint), "1.0E-222");
    EXPECT_EQ(FormatValue(4.9406564584124654e-324, kPoint), "4.94E-324");
    // No caller passes a negative value, but writing one must not overrun the fixed layout,
    // which holds only the digits of values below 1e18.
    EXPECT_EQ(FormatValue(-2.5e305, kPoint), "-2.5E+305");
    EXPECT_EQ(FormatValue(-1e18, kPoint), "-1.0E+18");
    // From 1.795E+308 up, two decimals would round past the largest double ("1.8E+308", which
    // cannot be read), so the value is written in full.
    EXPECT_EQ(FormatValue(1.79e308, kPoint), "1.79E+308");
    EXPECT_EQ(FormatValue(1.7951e308, kPoint), "1.7951000000000001E+308");
    EXPECT_EQ(FormatValue(1.7976931348623157e308, kComma), "1,7976931348623157E+308");
}

// The smallest step the text shows, from its last decimal and its exponent.
double LastPlace(const std::string& text, const std::string& sep) {
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find(sep);
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - sep.size());
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::pow(10.0, exponent - decimals);
}

// Every text written into a value field must read back to the value it shows: readable,
// above zero, and within half a step of its last digit from the value it was written from.
TEST(FormatValue, EveryTextReadsBackToTheValueShown) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> decade(-323.0, 307.0);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, std::floor(decade(random)));
        if (!(x > 0) || !std::isfinite(x)) {
            continue;
        }
        for (const NumberSeparators& seps : {kPoint, kComma}) {
            const std::string text = FormatValue(x, seps);
            double back = -1;
            ASSERT_TRUE(ReadEditValue(text, seps.decimal, back)) << text << " from " << x;
            ASSERT_LE(text.size(), 224u) << x;
            // Half a step of the text, plus the rounding of the text's value to a double.
            const double ulp = std::nextafter(x, 2 * x) - x;
            ASSERT_LE(std::fabs(back - x), LastPlace(text, seps.decimal) * 0.5 + ulp)
                << text << " from " << x;
        }
    }
}

} // namespace
} // namespace karvel
