// SPDX-License-Identifier: MIT
#include "calc/e24_fit.h"
#include "separators.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace karvel {
namespace {

using test::kPoint;

// One row of the table: a name, the selection handed to CalcFit, and the 24 texts it must give;
// the name is what PrintTo and the test-name generator show.
struct FitCase {
    const char* name;
    // Positions and ranges of the source and both resistors, plus the tolerance position; TolPos 0
    // is the widest band, 20 %, and 5 the narrowest, 0.5 %, as TolFitText shows.
    FitSelection selection;
    // In every case the expected current limits are the nominal current divided by 1 - t and 1 +
    // t: at 20 % the start's 5.0 gives 5.0 / 0.8 = 6.25 and 5.0 / 1.2 = 4.167, and at 10 % the
    // 31.25 row gives 34.722 and 28.409.
    FitTexts expected;
};

// The case's name, so that test listings show it rather than the bytes of the case.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// Every case gives all 24 texts; in each limit pair U1 + U2 = Uo. The texts of a case in the rows
// of the page: chosen values, nominals and their units, limits and theirs, powers and theirs.
// clang-format off
const FitCase kFits[] = {
    {"StartSelection",
     {.UoPos = 0, .UoRange = 0, .R1Pos = 0, .R1Range = 0, .R2Pos = 0, .R2Range = 0,
      .TolPos = 0},
     {.edUoFit = "1.0", .edR1Fit = "0.1", .edR2Fit = "0.1",
      .edU1Fit = "0.5", .edU2Fit = "0.5", .edIFit = "5.0",
      .lblU1FitUnits = "мВ", .lblU2FitUnits = "мВ", .lblIFitUnits = "мА",
      .edU1MinValue = "0.4", .edU2MinValue = "0.4", .edU1MaxValue = "0.6",
      .edU2MaxValue = "0.6", .edIMaxValue = "6.25", .edIMinValue = "4.167",
      .lblU1FitLimUnits = "мВ", .lblU2FitLimUnits = "мВ", .lblIFitLimUnits = "мА",
      .edlPdValue = "5.0", .edlP1Value = "2.5", .edlP2Value = "2.5",
      .lblPUnits = "мкВт", .lblP1Units = "мкВт", .lblP2Units = "мкВт"}},
    {"TwoVoltsAcrossKiloohms",
     {.UoPos = 7, .UoRange = 3, .R1Pos = 10, .R1Range = 4, .R2Pos = 4, .R2Range = 4,
      .TolPos = 2},
     {.edUoFit = "2.0", .edR1Fit = "2.7", .edR2Fit = "1.5",
      .edU1Fit = "1.29", .edU2Fit = "0.71", .edIFit = "0.48",
      .lblU1FitUnits = "В", .lblU2FitUnits = "В", .lblIFitUnits = "мА",
      .edU1MinValue = "1.239", .edU2MinValue = "0.669", .edU1MaxValue = "1.331",
      .edU2MaxValue = "0.761", .edIMaxValue = "0.501", .edIMinValue = "0.454",
      .lblU1FitLimUnits = "В", .lblU2FitLimUnits = "В", .lblIFitLimUnits = "мА",
      .edlPdValue = "0.95", .edlP1Value = "0.61", .edlP2Value = "0.34",
      .lblPUnits = "мВт", .lblP1Units = "мВт", .lblP2Units = "мВт"}},
    // Exactly 0.5 V is shown in millivolts, and its limits stay there.
    {"HalfVoltStaysInMillivolts",
     {.UoPos = 0, .UoRange = 3, .R1Pos = 0, .R1Range = 4, .R2Pos = 0, .R2Range = 4,
      .TolPos = 0},
     {.edUoFit = "1.0", .edR1Fit = "1.0", .edR2Fit = "1.0",
      .edU1Fit = "500.0", .edU2Fit = "500.0", .edIFit = "0.5",
      .lblU1FitUnits = "мВ", .lblU2FitUnits = "мВ", .lblIFitUnits = "мА",
      .edU1MinValue = "400.0", .edU2MinValue = "400.0", .edU1MaxValue = "600.0",
      .edU2MaxValue = "600.0", .edIMaxValue = "0.625", .edIMinValue = "0.417",
      .lblU1FitLimUnits = "мВ", .lblU2FitLimUnits = "мВ", .lblIFitLimUnits = "мА",
      .edlPdValue = "0.5", .edlP1Value = "0.25", .edlP2Value = "0.25",
      .lblPUnits = "мВт", .lblP1Units = "мВт", .lblP2Units = "мВт"}},
    {"KilovoltsAcrossTenthsOfAnOhm",
     {.UoPos = 23, .UoRange = 6, .R1Pos = 0, .R1Range = 0, .R2Pos = 0, .R2Range = 0,
      .TolPos = 0},
     {.edUoFit = "9.1", .edR1Fit = "0.1", .edR2Fit = "0.1",
      .edU1Fit = "4.55", .edU2Fit = "4.55", .edIFit = "45.5",
      .lblU1FitUnits = "кВ", .lblU2FitUnits = "кВ", .lblIFitUnits = "кА",
      .edU1MinValue = "3.64", .edU2MinValue = "3.64", .edU1MaxValue = "5.46",
      .edU2MaxValue = "5.46", .edIMaxValue = "56.875", .edIMinValue = "37.917",
      .lblU1FitLimUnits = "кВ", .lblU2FitLimUnits = "кВ", .lblIFitLimUnits = "кА",
      .edlPdValue = "414050.0", .edlP1Value = "207025.0", .edlP2Value = "207025.0",
      .lblPUnits = "кВт", .lblP1Units = "кВт", .lblP2Units = "кВт"}},
    // Every intermediate is a plain double: with a 64-bit mantissa both upper voltage limits
    // would round up to 0.503, and U1 down to 3.12 in the next row.
    {"HalfPercentLimitsInDoubles",
     {.UoPos = 0, .UoRange = 0, .R1Pos = 0, .R1Range = 0, .R2Pos = 0, .R2Range = 0,
      .TolPos = 5},
     {.edUoFit = "1.0", .edR1Fit = "0.1", .edR2Fit = "0.1",
      .edU1Fit = "0.5", .edU2Fit = "0.5", .edIFit = "5.0",
      .lblU1FitUnits = "мВ", .lblU2FitUnits = "мВ", .lblIFitUnits = "мА",
      .edU1MinValue = "0.497", .edU2MinValue = "0.497", .edU1MaxValue = "0.502",
      .edU2MaxValue = "0.502", .edIMaxValue = "5.025", .edIMinValue = "4.975",
      .lblU1FitLimUnits = "мВ", .lblU2FitLimUnits = "мВ", .lblIFitLimUnits = "мА",
      .edlPdValue = "5.0", .edlP1Value = "2.5", .edlP2Value = "2.5",
      .lblPUnits = "мкВт", .lblP1Units = "мкВт", .lblP2Units = "мкВт"}},
    {"TenMillivoltsNominalInDoubles",
     {.UoPos = 0, .UoRange = 1, .R1Pos = 0, .R1Range = 3, .R2Pos = 8, .R2Range = 3,
      .TolPos = 1},
     {.edUoFit = "10.0", .edR1Fit = "100.0", .edR2Fit = "220.0",
      .edU1Fit = "3.13", .edU2Fit = "6.88", .edIFit = "31.25",
      .lblU1FitUnits = "мВ", .lblU2FitUnits = "мВ", .lblIFitUnits = "мкА",
      .edU1MinValue = "2.711", .edU2MinValue = "6.429", .edU1MaxValue = "3.571",
      .edU2MaxValue = "7.289", .edIMaxValue = "34.722", .edIMinValue = "28.409",
      .lblU1FitLimUnits = "мВ", .lblU2FitLimUnits = "мВ", .lblIFitLimUnits = "мкА",
      .edlPdValue = "0.31", .edlP1Value = "0.1", .edlP2Value = "0.21",
      .lblPUnits = "мкВт", .lblP1Units = "мкВт", .lblP2Units = "мкВт"}},
    // Below half of the last decimal of the smallest unit a value shows as zero.
    {"MillivoltAcrossMegaohms",
     {.UoPos = 0, .UoRange = 0, .R1Pos = 23, .R1Range = 7, .R2Pos = 23, .R2Range = 7,
      .TolPos = 0},
     {.edUoFit = "1.0", .edR1Fit = "9.1", .edR2Fit = "9.1",
      .edU1Fit = "0.5", .edU2Fit = "0.5", .edIFit = "0.0",
      .lblU1FitUnits = "мВ", .lblU2FitUnits = "мВ", .lblIFitUnits = "мкА",
      .edU1MinValue = "0.4", .edU2MinValue = "0.4", .edU1MaxValue = "0.6",
      .edU2MaxValue = "0.6", .edIMaxValue = "0.0", .edIMinValue = "0.0",
      .lblU1FitLimUnits = "мВ", .lblU2FitLimUnits = "мВ", .lblIFitLimUnits = "мкА",
      .edlPdValue = "0.0", .edlP1Value = "0.0", .edlP2Value = "0.0",
      .lblPUnits = "мкВт", .lblP1Units = "мкВт", .lblP2Units = "мкВт"}},
};
// clang-format on

class FitTest : public ::testing::TestWithParam<FitCase> {};

// Every text of the selection page by name, so that a failure names the control.
constexpr std::pair<const char*, std::string FitTexts::*> kFitFields[] = {
    {"edUoFit", &FitTexts::edUoFit},
    {"edR1Fit", &FitTexts::edR1Fit},
    {"edR2Fit", &FitTexts::edR2Fit},
    {"edU1Fit", &FitTexts::edU1Fit},
    {"edU2Fit", &FitTexts::edU2Fit},
    {"edIFit", &FitTexts::edIFit},
    {"lblU1FitUnits", &FitTexts::lblU1FitUnits},
    {"lblU2FitUnits", &FitTexts::lblU2FitUnits},
    {"lblIFitUnits", &FitTexts::lblIFitUnits},
    {"edU1MinValue", &FitTexts::edU1MinValue},
    {"edU2MinValue", &FitTexts::edU2MinValue},
    {"edU1MaxValue", &FitTexts::edU1MaxValue},
    {"edU2MaxValue", &FitTexts::edU2MaxValue},
    {"edIMaxValue", &FitTexts::edIMaxValue},
    {"edIMinValue", &FitTexts::edIMinValue},
    {"lblU1FitLimUnits", &FitTexts::lblU1FitLimUnits},
    {"lblU2FitLimUnits", &FitTexts::lblU2FitLimUnits},
    {"lblIFitLimUnits", &FitTexts::lblIFitLimUnits},
    {"edlPdValue", &FitTexts::edlPdValue},
    {"edlP1Value", &FitTexts::edlP1Value},
    {"edlP2Value", &FitTexts::edlP2Value},
    {"lblPUnits", &FitTexts::lblPUnits},
    {"lblP1Units", &FitTexts::lblP1Units},
    {"lblP2Units", &FitTexts::lblP2Units},
};

// The test checks field by field first, so that each mismatch is reported with its control's name.
// It then compares whole structs, which also catches any field of FitTexts that kFitFields does
// not list.
TEST_P(FitTest, ComputesAllTexts) {
    // kPoint makes every decimal separator a point, as the expected texts are written.
    const FitTexts t = CalcFit(GetParam().selection, kPoint);
    const FitTexts& e = GetParam().expected;
    for (const auto& [name, field] : kFitFields) {
        // Reads the same member from both structs through the member pointer.
        EXPECT_EQ(t.*field, e.*field) << name;
    }
    EXPECT_EQ(t, e); // and nothing else differs
}

// Each test is named after its case, so the names must stay unique and usable as test names:
// letters and digits only.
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
    // The decimal separator comes from the NumberSeparators passed in: position 10 at range 4, 2.7
    // kilohms, is written 2,7.
    EXPECT_EQ(ResFitText(10, 4, {",", " "}), "2,7");
}

// A caption depends only on the range index. Uo has three millivolt ranges before volts; resistors
// have four ohm ranges, starting at the 0.1 factor, before kilohms.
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

// The track bar runs from the widest tolerance at position 0 to the narrowest at 5. This is the
// reverse of the up-downs in the report tests, where 0 means 0.5 %.
TEST(FitTexts, TrackBarTolerancesFromTheTop) {
    const char* expected[] = {"20", "10", "5", "2", "1", "0.5"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(TolFitText(p, kPoint), expected[p]);
    }
    // The only text here with decimals, 0.5, takes the comma.
    EXPECT_EQ(TolFitText(5, {",", " "}), "0,5");
}

// Narrowing the tolerance closes every limit in on its nominal value and leaves the nominals
// and powers alone.
TEST(FitTexts, TighterToleranceNarrowsOnlyTheLimits) {
    // Positional braces follow the member order UoPos, UoRange, R1Pos, R1Range, R2Pos, R2Range,
    // TolPos. This is the TwoVoltsAcrossKiloohms selection at the widest tolerance, 20 %.
    FitSelection s{7, 3, 10, 4, 4, 4, 0};
    FitTexts previous = CalcFit(s, kPoint);
    // Each step moves one position toward the narrowest band and compares with the texts of the
    // step before.
    for (s.TolPos = 1; s.TolPos < 6; ++s.TolPos) {
        const FitTexts t = CalcFit(s, kPoint);
        // The nominal voltage and the powers must come out identical whatever the tolerance.
        EXPECT_EQ(t.edU1Fit, previous.edU1Fit);
        EXPECT_EQ(t.edlPdValue, previous.edlPdValue);
        EXPECT_EQ(t.edlP2Value, previous.edlP2Value);
        // std::stod reads these texts because kPoint writes a point; each voltage upper limit must
        // fall and each lower limit rise strictly.
        EXPECT_LT(std::stod(t.edU1MaxValue), std::stod(previous.edU1MaxValue));
        EXPECT_GT(std::stod(t.edU1MinValue), std::stod(previous.edU1MinValue));
        // The current limits are held to the same order, except that the lower one need only not
        // fall.
        EXPECT_LT(std::stod(t.edIMaxValue), std::stod(previous.edIMaxValue));
        EXPECT_GE(std::stod(t.edIMinValue), std::stod(previous.edIMinValue));
        // Carries this step's texts forward as the reference for the next.
        previous = t;
    }
}

} // namespace
} // namespace karvel
