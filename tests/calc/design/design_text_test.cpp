// SPDX-License-Identifier: MIT
#include "calc/design/design_text.h"
#include "calc/read_value.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

struct ScaleCase {
    double x;
    DesignUnitKind kind;
    int digits;
    const char* number;
    const char* unit;
};

const ScaleCase kScales[] = {
    {4700, DesignUnitKind::Resistance, 2, "4,7", "кОм"},
    {470, DesignUnitKind::Resistance, 2, "470", "Ом"},
    {0.47, DesignUnitKind::Resistance, 2, "470", "мОм"},
    {0.1, DesignUnitKind::Resistance, 2, "100", "мОм"},
    {1e6, DesignUnitKind::Resistance, 2, "1,0", "МОм"},
    {988e6, DesignUnitKind::Resistance, 3, "988", "МОм"},
    {4990, DesignUnitKind::Resistance, 3, "4,99", "кОм"},
    {1e4, DesignUnitKind::Resistance, 3, "10,0", "кОм"},
    {3.2995, DesignUnitKind::Voltage, 4, "3,300", "В"},   // half away from zero
    {0.999996, DesignUnitKind::Voltage, 4, "1,000", "В"}, // the carry picks the unit
    {999.96, DesignUnitKind::Voltage, 4, "1,000", "кВ"},
    {0.0123, DesignUnitKind::Current, 3, "12,3", "мА"},
    {0.00025, DesignUnitKind::Power, 3, "250", "мкВт"},
    {5e-7, DesignUnitKind::Voltage, 4, "0,5000", "мкВ"}, // below the smallest unit
    {2e6, DesignUnitKind::Voltage, 4, "2000", "кВ"},     // above the largest
    // Currents and powers go on to nano, which only the designer shows.
    {2.88e-7, DesignUnitKind::Current, 3, "288", "нА"},
    {9.57e-8, DesignUnitKind::Power, 3, "95,7", "нВт"},
    {9.9996e-7, DesignUnitKind::Power, 3, "1,00", "мкВт"}, // the carry leaves nano
    {4e-13, DesignUnitKind::Power, 3, "0,000400", "нВт"},  // below nano
    {1e-6, DesignUnitKind::Current, 3, "1,00", "мкА"},
};

TEST(DesignText, ScalesIntoTheUnitOfAMantissaFromOneTo999) {
    for (const ScaleCase& k : kScales) {
        const ScaledNumber n = ScaleNumber(k.x, k.kind, k.digits, kComma);
        EXPECT_EQ(n.number, k.number) << k.x;
        EXPECT_EQ(DesignUnitText(k.kind, n.unit), k.unit) << k.x;
        EXPECT_EQ(QuantityText(k.x, k.kind, k.digits, kComma),
                  std::string(k.number) + " " + k.unit);
    }
    EXPECT_EQ(ScaleNumber(4700, DesignUnitKind::Resistance, 2, kPoint).number, "4.7");
}

TEST(DesignText, NumberInAGivenUnit) {
    EXPECT_EQ(NumberInUnit(3.2515, DesignUnitKind::Voltage, 1, 3, kComma), "3,252");
    EXPECT_EQ(NumberInUnit(0.98214, DesignUnitKind::Voltage, 1, 3, kComma), "0,982");
    EXPECT_EQ(NumberInUnit(1500, DesignUnitKind::Resistance, 1, 1, kPoint), "1.5");
}

TEST(DesignText, Errors) {
    EXPECT_EQ(ErrorText(0.00111607, kComma), "+0,112 %");
    EXPECT_EQ(ErrorText(0.00111607, kPoint), "+0.112 %");
    EXPECT_EQ(ErrorText(-0.0005, kComma), "-0,050 %");
    EXPECT_EQ(ErrorText(0.2, kComma), "+20,000 %");
    EXPECT_EQ(ErrorText(0, kComma), "0,000 %");
    EXPECT_EQ(ErrorText(1e-17, kComma), "0,000 %");
    EXPECT_EQ(ErrorText(-4e-6, kComma), "0,000 %"); // -0.0004 % shows as zero, unsigned
}

TEST(DesignText, Legs) {
    EXPECT_EQ(LegText({LegKind::Single, {4700, 0}}, Series::E24, kComma), "4,7 кОм");
    EXPECT_EQ(LegText({LegKind::Series, {2000, 5600}}, Series::E24, kComma), "2,0 кОм + 5,6 кОм");
    EXPECT_EQ(LegText({LegKind::Parallel, {10e3, 47e3}}, Series::E24, kComma), "10 кОм ∥ 47 кОм");
    EXPECT_EQ(LegText({LegKind::Single, {4990, 0}}, Series::E96, kPoint), "4.99 кОм");
    EXPECT_EQ(LegText({LegKind::Single, {1e5, 0}}, Series::E192, kComma), "100 кОм");
    // A given or listed value keeps every digit it has, and at least the series' digits.
    EXPECT_EQ(LegText({LegKind::Single, {1234.5, 0}}, Series::E24, kComma), "1,2345 кОм");
    EXPECT_EQ(LegText({LegKind::Series, {4990, 1e4}}, Series::E3, kPoint), "4.99 кОм + 10 кОм");
    EXPECT_EQ(LegText({LegKind::Parallel, {4.7, 150}}, Series::E192, kComma), "4,70 Ом ∥ 150 Ом");
    EXPECT_EQ(LegText({LegKind::Single, {0.47, 0}}, Series::E6, kComma), "470 мОм");
}

// The units a field is typed in stay the calculation page's four; a value shown in nano reads
// back through its unit's size.
TEST(DesignText, NanoIsShownButNotTyped) {
    for (const DesignUnitKind kind : {DesignUnitKind::Current, DesignUnitKind::Power}) {
        EXPECT_EQ(DesignUnitTexts(kind).size(), 4U);
        EXPECT_EQ(DesignShownUnitCount(kind), 5);
        EXPECT_EQ(DesignUnitExponent(kind, 4), -9);
        const ScaledNumber n = ScaleNumber(1.23e-7, kind, 3, kPoint);
        double read = 0;
        ASSERT_TRUE(ReadNumber(n.number, ".", read));
        // One rounding in the reading and one in the multiplication by the unit.
        EXPECT_NEAR(read * DesignUnitSize(kind, n.unit), 1.23e-7, 4e-16 * 1.23e-7);
    }
    for (const DesignUnitKind kind : {DesignUnitKind::Voltage, DesignUnitKind::Resistance}) {
        EXPECT_EQ(DesignShownUnitCount(kind), 4);
    }
}

// Every value of every series in every decade is written with the series' significant digits
// and reads back, in its unit, to the part's resistance.
TEST(DesignText, EverySeriesValueReadsBack) {
    for (int s = 0; s < kSeriesCount; ++s) {
        const auto series = static_cast<Series>(s);
        for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
            for (const SeriesMantissa m : SeriesMantissas(series)) {
                const double ohms = SeriesValue(m, decade);
                const ScaledNumber n =
                    ScaleNumber(ohms, DesignUnitKind::Resistance, SeriesDigits(series), kComma);
                double read = 0;
                ASSERT_TRUE(ReadNumber(n.number, ",", read)) << n.number;
                ASSERT_GE(read, 1) << n.number;
                ASSERT_LT(read, 1000) << n.number;
                const double back = read * DesignUnitSize(DesignUnitKind::Resistance, n.unit);
                // One rounding in the reading and one in the multiplication by the unit.
                EXPECT_NEAR(back, ohms, 4e-16 * ohms) << n.number;
                // A leg of the part shows it so, with no digit more.
                EXPECT_EQ(LegText({LegKind::Single, {ohms, 0}}, series, kComma),
                          n.number + " " +
                              std::string(DesignUnitText(DesignUnitKind::Resistance, n.unit)));
                std::string digits;
                for (const char c : n.number) {
                    if (c >= '0' && c <= '9') {
                        digits += c;
                    }
                }
                const std::string mantissa = std::to_string(m);
                EXPECT_EQ(digits.substr(0, static_cast<std::size_t>(SeriesDigits(series))),
                          mantissa.substr(0, static_cast<std::size_t>(SeriesDigits(series))))
                    << n.number;
            }
        }
    }
}

} // namespace
} // namespace karvel
