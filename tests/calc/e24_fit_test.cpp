// SPDX-License-Identifier: MIT
#include "calc/e24_fit.h"

#include <gtest/gtest.h>
#include <string>

namespace karvel {
namespace {

const NumberSeparators kPoint{".", ","};

struct FitCase {
    const char* name;
    FitSelection selection;
    FitTexts expected;
};

// Every case gives all 24 texts; in each limit pair U1 + U2 = Uo.
const FitCase kFits[] = {
    {"StartSelection",
     {0, 0, 0, 0, 0, 0, 0},
     {"1.0", "0.1",  "0.1",   "0.5", "0.5", "5.0", "мВ",  "мВ",  "мА",  "0.4",  "0.4",  "0.6",
      "0.6", "6.25", "4.167", "мВ",  "мВ",  "мА",  "5.0", "2.5", "2.5", "мкВт", "мкВт", "мкВт"}},
    {"TwoVoltsAcrossKiloohms",
     {7, 3, 10, 4, 4, 4, 2},
     {"2.0", "2.7",   "1.5",   "1.29",  "0.71",  "0.48",  "В",     "В",
      "мА",  "1.239", "0.669", "1.331", "0.761", "0.501", "0.454", "В",
      "В",   "мА",    "0.95",  "0.61",  "0.34",  "мВт",   "мВт",   "мВт"}},
    // Exactly 0.5 V is shown in millivolts, and its limits stay there.
    {"HalfVoltStaysInMillivolts",
     {0, 3, 0, 4, 0, 4, 0},
     {"1.0", "1.0",   "1.0",   "500.0", "500.0", "0.5",   "мВ",    "мВ",
      "мА",  "400.0", "400.0", "600.0", "600.0", "0.625", "0.417", "мВ",
      "мВ",  "мА",    "0.5",   "0.25",  "0.25",  "мВт",   "мВт",   "мВт"}},
    {"KilovoltsAcrossTenthsOfAnOhm",
     {23, 6, 0, 0, 0, 0, 0},
     {"9.1", "0.1",  "0.1",      "4.55",     "4.55",     "45.5",   "кВ",     "кВ",
      "кА",  "3.64", "3.64",     "5.46",     "5.46",     "56.875", "37.917", "кВ",
      "кВ",  "кА",   "414050.0", "207025.0", "207025.0", "кВт",    "кВт",    "кВт"}},
    // Every intermediate is a plain double: with a 64-bit mantissa both upper voltage limits
    // would round up to 0.503, and U1 down to 3.12 in the next row.
    {"HalfPercentLimitsInDoubles",
     {0, 0, 0, 0, 0, 0, 5},
     {"1.0", "0.1",   "0.1",   "0.5",   "0.5",   "5.0",   "мВ",   "мВ",
      "мА",  "0.497", "0.497", "0.502", "0.502", "5.025", "4.975", "мВ",
      "мВ",  "мА",    "5.0",   "2.5",   "2.5",   "мкВт",  "мкВт", "мкВт"}},
    {"TenMillivoltsNominalInDoubles",
     {0, 1, 0, 3, 8, 3, 1},
     {"10.0", "100.0", "220.0", "3.13",  "6.88",  "31.25",  "мВ",     "мВ",
      "мкА",  "2.711", "6.429", "3.571", "7.289", "34.722", "28.409", "мВ",
      "мВ",   "мкА",   "0.31",  "0.1",   "0.21",  "мкВт",   "мкВт",   "мкВт"}},
    // Below half of the last decimal of the smallest unit a value shows as zero.
    {"MillivoltAcrossMegaohms",
     {0, 0, 23, 7, 23, 7, 0},
     {"1.0", "9.1", "9.1", "0.5", "0.5", "0.0", "мВ",  "мВ",  "мкА", "0.4",  "0.4",  "0.6",
      "0.6", "0.0", "0.0", "мВ",  "мВ",  "мкА", "0.0", "0.0", "0.0", "мкВт", "мкВт", "мкВт"}},
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ComputesAllTexts) {
    const FitTexts t = CalcFit(GetParam().selection, kPoint);
    const FitTexts& e = GetParam().expected;
    EXPECT_EQ(t.edUoFit, e.edUoFit);
    EXPECT_EQ(t.edR1Fit, e.edR1Fit);
    EXPECT_EQ(t.edR2Fit, e.edR2Fit);
    EXPECT_EQ(t.edU1Fit, e.edU1Fit);
    EXPECT_EQ(t.edU2Fit, e.edU2Fit);
    EXPECT_EQ(t.edIFit, e.edIFit);
    EXPECT_EQ(t.lblU1FitUnits, e.lblU1FitUnits);
    EXPECT_EQ(t.lblU2FitUnits, e.lblU2FitUnits);
    EXPECT_EQ(t.lblIFitUnits, e.lblIFitUnits);
    EXPECT_EQ(t.edU1MinValue, e.edU1MinValue);
    EXPECT_EQ(t.edU2MinValue, e.edU2MinValue);
    EXPECT_EQ(t.edU1MaxValue, e.edU1MaxValue);
    EXPECT_EQ(t.edU2MaxValue, e.edU2MaxValue);
    EXPECT_EQ(t.edIMaxValue, e.edIMaxValue);
    EXPECT_EQ(t.edIMinValue, e.edIMinValue);
    EXPECT_EQ(t.lblU1FitLimUnits, e.lblU1FitLimUnits);
    EXPECT_EQ(t.lblU2FitLimUnits, e.lblU2FitLimUnits);
    EXPECT_EQ(t.lblIFitLimUnits, e.lblIFitLimUnits);
    EXPECT_EQ(t.edlPdValue, e.edlPdValue);
    EXPECT_EQ(t.edlP1Value, e.edlP1Value);
    EXPECT_EQ(t.edlP2Value, e.edlP2Value);
    EXPECT_EQ(t.lblPUnits, e.lblPUnits);
    EXPECT_EQ(t.lblP1Units, e.lblP1Units);
    EXPECT_EQ(t.lblP2Units, e.lblP2Units);
    EXPECT_EQ(t, e); // and nothing else differs
}

INSTANTIATE_TEST_SUITE_P(Selections, FitTest, ::testing::ValuesIn(kFits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitTexts, ShownNumberIsMantissaTimesDisplayMultiplier) {
    EXPECT_EQ(UoFitText(17, 2, kPoint), "510.0");
    EXPECT_EQ(UoFitText(0, 6, kPoint), "1.0");
    EXPECT_EQ(UoFitText(16, 3, kPoint), "4.7");
    EXPECT_EQ(UoFitText(23, 2, kPoint), "910.0");
    EXPECT_EQ(ResFitText(23, 0, kPoint), "0.91");
    EXPECT_EQ(ResFitText(0, 0, kPoint), "0.1");
    EXPECT_EQ(ResFitText(23, 3, kPoint), "910.0");
    EXPECT_EQ(ResFitText(23, 7, kPoint), "9.1");
    EXPECT_EQ(ResFitText(10, 4, {",", " "}), "2,7");
}

TEST(FitTexts, UnitCaptionsFollowTheRangeAlone) {
    const char* uo[] = {"мВ", "мВ", "мВ", "В", "В", "В", "кВ"};
    for (int r = 0; r < kUoRangeCount; ++r) {
        EXPECT_EQ(UoRangeUnits(r), uo[r]) << r;
    }
    const char* res[] = {"Ом", "Ом", "Ом", "Ом", "кОм", "кОм", "кОм", "МОм"};
    for (int r = 0; r < kResRangeCount; ++r) {
        EXPECT_EQ(ResRangeUnits(r), res[r]) << r;
    }
}

TEST(FitTexts, TrackBarTolerancesFromTheTop) {
    const char* expected[] = {"20", "10", "5", "2", "1", "0.5"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(TolFitText(p, kPoint), expected[p]);
    }
    EXPECT_EQ(TolFitText(5, {",", " "}), "0,5");
}

// Narrowing the tolerance closes every limit in on its nominal value and leaves the nominals
// and powers alone.
TEST(FitTexts, TighterToleranceNarrowsOnlyTheLimits) {
    FitSelection s{7, 3, 10, 4, 4, 4, 0};
    FitTexts previous = CalcFit(s, kPoint);
    for (s.TolPos = 1; s.TolPos < 6; ++s.TolPos) {
        const FitTexts t = CalcFit(s, kPoint);
        EXPECT_EQ(t.edU1Fit, previous.edU1Fit);
        EXPECT_EQ(t.edlPdValue, previous.edlPdValue);
        EXPECT_EQ(t.edlP2Value, previous.edlP2Value);
        EXPECT_LT(std::stod(t.edU1MaxValue), std::stod(previous.edU1MaxValue));
        EXPECT_GT(std::stod(t.edU1MinValue), std::stod(previous.edU1MinValue));
        EXPECT_LT(std::stod(t.edIMaxValue), std::stod(previous.edIMaxValue));
        EXPECT_GE(std::stod(t.edIMinValue), std::stod(previous.edIMinValue));
        previous = t;
    }
}

} // namespace
} // namespace karvel
