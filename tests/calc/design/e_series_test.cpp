// SPDX-License-Identifier: MIT
#include "calc/design/e_series.h"
#include "calc/e24_fit.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

// Each series has the count its name says, strictly ascending within one decade.
TEST(ESeries, CountsAndOrder) {
    constexpr std::array<std::size_t, kSeriesCount> kCounts{3, 6, 12, 24, 48, 96, 192};
    for (int i = 0; i < kSeriesCount; ++i) {
        const auto s = SeriesMantissas(static_cast<Series>(i));
        EXPECT_EQ(s.size(), kCounts[i]) << kSeriesNames[i];
        EXPECT_EQ(s.front(), 100) << kSeriesNames[i];
        EXPECT_LT(s.back(), 1000) << kSeriesNames[i];
        EXPECT_TRUE(std::adjacent_find(s.begin(), s.end(), std::greater_equal<>()) == s.end())
            << kSeriesNames[i];
    }
}

// The standard nests E3 in E6 in E12 in E24, and E48 in E96 in E192, each lower series being
// every second value of the next; E24 and E48 are separate families.
TEST(ESeries, LowerSeriesAreEverySecondValueOfTheNext) {
    const std::array<std::pair<Series, Series>, 5> nested{{{Series::E3, Series::E6},
                                                           {Series::E6, Series::E12},
                                                           {Series::E12, Series::E24},
                                                           {Series::E48, Series::E96},
                                                           {Series::E96, Series::E192}}};
    for (const auto& [lower, upper] : nested) {
        const auto l = SeriesMantissas(lower);
        const auto u = SeriesMantissas(upper);
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i], u[2 * i]) << kSeriesNames[static_cast<int>(lower)] << " " << i;
        }
    }
    const auto e24 = SeriesMantissas(Series::E24);
    EXPECT_FALSE(std::includes(SeriesMantissas(Series::E192).begin(),
                               SeriesMantissas(Series::E192).end(), e24.begin(), e24.end()));
}

// The values that set the older series apart from the rounded powers of ten, and the one
// exception in E192.
TEST(ESeries, IrregularValues) {
    auto has = [](Series s, SeriesMantissa m) {
        const auto v = SeriesMantissas(s);
        return std::find(v.begin(), v.end(), m) != v.end();
    };
    for (const SeriesMantissa m : {270, 300, 330, 360, 390, 430, 470, 820}) {
        EXPECT_TRUE(has(Series::E24, m)) << m;
        // The twenty-fourth root of ten rounds elsewhere: 2.61, 2.87, 3.16, 3.48, ...
        const int i = static_cast<int>(std::find(kE24.begin(), kE24.end(), m) - kE24.begin());
        EXPECT_NE(std::lround(100 * std::pow(10.0, i / 24.0)), m) << m;
    }
    EXPECT_TRUE(has(Series::E192, 920));
    EXPECT_FALSE(has(Series::E192, 919));
    EXPECT_TRUE(has(Series::E96, 499));
    EXPECT_TRUE(has(Series::E48, 953));
}

// The three-digit series are the powers of ten rounded to three digits, but for 9.20.
TEST(ESeries, ThreeDigitSeriesFollowTheRoundedRoots) {
    for (const Series s : {Series::E48, Series::E96, Series::E192}) {
        const auto v = SeriesMantissas(s);
        const auto n = static_cast<double>(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            const long rounded = std::lround(100 * std::pow(10.0, static_cast<double>(i) / n));
            EXPECT_EQ(v[i], v[i] == 920 ? 920 : rounded)
                << kSeriesNames[static_cast<int>(s)] << " " << i;
            if (v[i] == 920) {
                EXPECT_EQ(rounded, 919);
            }
        }
    }
}

// The selection page keeps its own table; both must agree.
TEST(ESeries, E24MatchesTheSelectionPage) {
    for (int i = 0; i < kE24Count; ++i) {
        EXPECT_EQ(std::lround(E24Values[i] * 100), kE24[i]) << i;
    }
}

TEST(ESeries, Digits) {
    EXPECT_EQ(SeriesDigits(Series::E24), 2);
    EXPECT_EQ(SeriesDigits(Series::E48), 3);
}

TEST(ESeries, ValuesAreTheNearestDoubles) {
    EXPECT_EQ(SeriesValue(470, 3), 4700.0);
    EXPECT_EQ(SeriesValue(470, -1), 0.47);
    EXPECT_EQ(SeriesValue(499, 0), 4.99);
    EXPECT_EQ(SeriesValue(100, 8), 1e8);
    EXPECT_EQ(SeriesValue(988, 8), 988e6);
}

struct RangeCase {
    Series series;
    double rmin, rmax;
    std::vector<double> values;
};

TEST(ESeries, ValuesWithinARange) {
    const RangeCase cases[] = {
        {Series::E3, 10, 100, {10, 22, 47, 100}},
        {Series::E6, 3e5, 1e6, {3.3e5, 4.7e5, 6.8e5, 1e6}},
        {Series::E24, 4.3, 4.7, {4.3, 4.7}},
        {Series::E12, 0.05, 0.15, {0.1, 0.12, 0.15}}, // the first decade is 0.1 ohm
        {Series::E3, 9e8, 1e12, {}},                  // above 4.7e8, the last E3 value
        {Series::E192, 1e3, 1.03e3, {1e3, 1.01e3, 1.02e3}},
        {Series::E24, 5, 4, {}},
    };
    for (const RangeCase& k : cases) {
        EXPECT_EQ(SeriesValuesIn(k.series, k.rmin, k.rmax), k.values) << k.rmin;
    }
    EXPECT_EQ(SeriesValuesIn(Series::E192, 10, 1e6).size(), 961U);
    EXPECT_EQ(SeriesValuesIn(Series::E24, 0, 1e12).size(), 240U);
}

} // namespace
} // namespace karvel
