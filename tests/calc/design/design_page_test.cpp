// SPDX-License-Identifier: MIT
// The designer page without a window: its start state, its reading with refusals per field,
// and the texts of its table, with both decimal separators.
#include "calc/design/design_fields.h"
#include "calc/design/design_page.h"
#include "calc/read_value.h"
#include "separators.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace karvel {

// The separators as they read, so that test listings show them rather than the bytes.
void PrintTo(const NumberSeparators& s, std::ostream* os) {
    *os << '"' << s.decimal << "\" \"" << s.thousands << '"';
}

namespace {

using test::kComma;
using test::kPoint;

// Each TEST_P of this fixture runs once per separator set given at the instantiation below (comma
// and point). Start builds the default page with that set, and every read uses the same set, so
// texts written by the page read back under the same convention.
class DesignPageTest : public ::testing::TestWithParam<NumberSeparators> {
protected:
    const NumberSeparators& Seps() const { return GetParam(); }
    DesignPage Start() const { return DefaultDesignPage(Seps()); }
};

// The untouched page must read with no refusals, into a request equal to a default DesignRequest
// with only three fields changed: supply 12, wanted 3.3 and window 2 %. Every other field of the
// page must therefore read as the request's own default.
TEST_P(DesignPageTest, StartStateReadsAsTheDefaultRequest) {
    const DesignEntry entry = ReadDesignPage(Start(), Seps());
    ASSERT_TRUE(entry.refusals.empty());
    DesignRequest expected;
    expected.uo = 12;
    expected.wanted = 3.3;
    expected.windowPercent = 2;
    EXPECT_EQ(entry.request, expected);
    EXPECT_EQ(Start().edWantedDesign, "3" + Seps().decimal + "3");
}

// The window limits start as the percentage's window, written so that they read back to
// exactly the numbers shown.
TEST_P(DesignPageTest, StartWindowLimitsReadBack) {
    // The start limits are 3.3 × 0.98 = 3.234 and 3.3 × 1.02 = 3.366. The exact EXPECT_EQ below
    // checks that these texts parse back to the very doubles 3.234 and 3.366.
    DesignPage page = Start();
    EXPECT_EQ(page.edWindowMinDesign, "3" + Seps().decimal + "234");
    EXPECT_EQ(page.edWindowMaxDesign, "3" + Seps().decimal + "366");
    // Only in Limits mode does the reader take the two limit fields instead of the percentage, so
    // switching the mode is what brings the start limits into the request.
    page.cbWindowModeDesign = WindowMode::Limits;
    const DesignEntry entry = ReadDesignPage(page, Seps());
    ASSERT_TRUE(entry.refusals.empty());
    EXPECT_EQ(entry.request.windowMode, WindowMode::Limits);
    EXPECT_EQ(entry.request.windowMin, 3.234);
    EXPECT_EQ(entry.request.windowMax, 3.366);
}

// Each unit index scales its number into base units. Wanted 3.3 at index 2 gives 0.0033 V. Part
// min 4.7 at index 1 gives 4700 Ω. Limit min 0.5 at index 2 in Current mode gives 0.0005 A. Load 1
// at index 0 gives 1e6 Ω.
TEST_P(DesignPageTest, UnitsScaleTheNumbers) {
    DesignPage page = Start();
    page.lblWantedUnitDesign = 2; // мВ
    page.edPartMinDesign = "4" + Seps().decimal + "7";
    page.lblPartMinUnitDesign = 1; // кОм
    page.edLimitMinDesign = "0" + Seps().decimal + "5";
    page.cbLimitModeDesign = LimitMode::Current;
    page.lblLimitMinUnitDesign = 2; // мА
    page.edLoadDesign = "1";
    page.lblLoadUnitDesign = 0; // МОм
    // The rating list counts "not set" as its index 0, so index 4 is the fourth rating, 0.25 W, as
    // in the caption list.
    page.cbRatingDesign = 4;    // 0.25 W
    page.cbSeriesDesign = Series::E96;
    page.cbTolDesign = 0; // 0.1 %
    page.chkThreeDesign = true;
    page.cbSideDesign = WantedSide::U1;
    const DesignEntry entry = ReadDesignPage(page, Seps());
    ASSERT_TRUE(entry.refusals.empty());
    const DesignRequest& q = entry.request;
    // DOUBLE_EQ is used where a decimal text times a unit factor can round in the last bit. Plain
    // EQ is kept for values that come out exact, such as 1 × 1e6 or a listed class.
    EXPECT_DOUBLE_EQ(q.wanted, 0.0033);
    EXPECT_EQ(q.side, WantedSide::U1);
    EXPECT_DOUBLE_EQ(q.partMin, 4700);
    EXPECT_EQ(q.limitMode, LimitMode::Current);
    EXPECT_DOUBLE_EQ(*q.limit.min, 0.0005);
    // Only the lower limit field was filled, so the upper limit stays empty rather than reading as
    // zero.
    EXPECT_FALSE(q.limit.max.has_value());
    EXPECT_EQ(q.load, 1e6);
    EXPECT_EQ(q.rating, 0.25);
    EXPECT_EQ(q.series, Series::E96);
    EXPECT_EQ(q.tolPercent, 0.1);
    EXPECT_TRUE(q.three);
    // The unit kind of a limit field follows the limit mode (current here), while the
    // output-resistance field stays a resistance whatever the mode.
    EXPECT_EQ(EditUnitKind(page, DesignField::LimitMin), DesignUnitKind::Current);
    EXPECT_EQ(EditUnitKind(page, DesignField::RoutMax), DesignUnitKind::Resistance);
}

// One refusal case. Its name labels the test, change is applied to a fresh default page, and
// expected lists the refusals in the order the reader gives them.
struct PageCase {
    const char* name;
    std::function<void(DesignPage&)> change;
    std::vector<DesignPageRefusal> expected;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// Defined in namespace karvel beside DesignPageRefusal so that gtest finds it by
// argument-dependent lookup. It prints the field's row name instead of its enum number.
void PrintTo(const DesignPageRefusal& r, std::ostream* os) {
    *os << FieldRow(r.field).name << ": " << r.reason;
}

namespace {

std::vector<PageCase> PageCases() {
    using E = DesignField;
    // In the part-range case the refusal text repeats for both ends, so it is held once here.
    const std::string none = "В диапазоне нет ни одного значения ряда E24";
    return {
        {"EmptySupply", [](auto& p) { p.edUoDesign = " "; }, {{E::Uo, "Введите значение"}}},
        {"SupplyWithUnitTyped", [](auto& p) { p.edUoDesign = "12 В"; }, {{E::Uo, "Не число"}}},
        // An unreadable supply is not held against the wanted voltage.
        {"UnreadableSupplyAndHighWanted",
         [](auto& p) {
             // The supply does not read, so the wanted 15 V cannot be compared with it, and only
             // the supply is refused.
             p.edUoDesign = "abc";
             p.edWantedDesign = "15";
         },
         {{E::Uo, "Не число"}}},
        {"WantedAboveSupply",
         [](auto& p) { p.edWantedDesign = "15"; },
         {{E::Wanted, "Напряжение должно быть меньше напряжения питания"}}},
        {"SupplyTolerance",
         [](auto& p) { p.edUoTolDesign = "25"; },
         {{E::UoTol, "Допуск питания должен быть от 0 до 20 %"}}},
        {"WindowLimitAboveWanted",
         [](auto& p) {
             // With unit index 2, 3400 reads as a value above the wanted 3.3, so only the minimum
             // is refused. The percentage field holds text, but it brings no refusal because this
             // mode does not read it.
             p.cbWindowModeDesign = WindowMode::Limits;
             p.edWindowMinDesign = "3400";
             p.lblWindowMinUnitDesign = 2;
             p.edWindowMaxDesign = "4";
             p.edWindowDesign = "not read in this mode";
         },
         {{E::WindowMin, "Минимум окна выше нужного напряжения"}}},
        {"EmptyWindowLimit",
         [](auto& p) {
             // An empty limit is refused as missing, not as a number that failed to parse.
             p.cbWindowModeDesign = WindowMode::Limits;
             p.edWindowMaxDesign = "";
         },
         {{E::WindowMax, "Введите значение"}}},
        {"NoSeriesValueInThePartRange",
         [](auto& p) {
             // At unit index 1 the range is 1.95..1.99 MΩ. E24 steps from 1.8 to 2.0 there, so the
             // range holds no value, and both ends carry the refusal.
             p.edPartMinDesign = "1950";
             p.lblPartMinUnitDesign = 1;
             p.edPartMaxDesign = "1990";
             p.lblPartMaxUnitDesign = 1;
         },
         {{E::PartMin, none}, {E::PartMax, none}}},
        {"UnreadableOptionalField",
         [](auto& p) { p.edLimitMaxDesign = "1..2"; },
         {{E::LimitMax, "Не число"}}},
        {"NegativeOutputResistance",
         [](auto& p) { p.edRoutMaxDesign = "-1"; },
         {{E::RoutMax, "Значение должно быть больше нуля"}}},
        {"LoadBeyondADouble",
         [](auto& p) {
             // At unit index 0, 1e308 is scaled by 1e6, which exceeds the largest double (about
             // 1.8e308). The field is refused for size rather than left as infinity.
             p.edLoadDesign = "1e308";
             p.lblLoadUnitDesign = 0;
         },
         {{E::Load, "Число слишком велико для этой единицы"}}},
        {"SeveralInFieldOrder",
         [](auto& p) {
             // The fields are set in an order different from DesignField's, yet the refusals come
             // back as Uo, Window, Load. The supply of 1e7 V is above the 1 MV bound.
             p.edLoadDesign = "0";
             p.edWindowDesign = "";
             p.edUoDesign = "1e7";
         },
         {{E::Uo, "Напряжение питания должно быть от 1 мкВ до 1 МВ"},
          {E::Window, "Введите значение"},
          {E::Load, "Значение должно быть больше нуля"}}},
    };
}

class PageRefusalTest : public ::testing::TestWithParam<PageCase> {};

// Each case is run under both separators against the same expected list. The change texts use no
// decimal separator, so the outcome must not depend on it. The separator is streamed on failure to
// tell the two runs apart.
TEST_P(PageRefusalTest, MarksTheFieldWithItsReason) {
    for (const NumberSeparators& seps : {kComma, kPoint}) {
        DesignPage page = DefaultDesignPage(seps);
        GetParam().change(page);
        EXPECT_EQ(ReadDesignPage(page, seps).refusals, GetParam().expected) << seps.decimal;
    }
}

// The case's own name becomes the gtest parameter name, so a failing case is reported by name.
INSTANTIATE_TEST_SUITE_P(Fields, PageRefusalTest, ::testing::ValuesIn(PageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One row worked out by hand: 10 V to 1 V with 18k over 2k, 1 % parts, exact supply.
//   band: 10 * 2.02 / (17.82 + 2.02) = 1.01815, 10 * 1.98 / (18.18 + 1.98) = 0.98214
//   R1 at its worst sees R2 low (1.98k) and takes it at its own low end (17.82k):
//     100 * 17820 / 19800^2 = 4.545 mW; R2 sees R1 low and takes its high end:
//     100 * 2020 / 19840^2 = 0.513 mW.
TEST_P(DesignPageTest, RowTexts) {
    // Worked numbers: the current is 10 V / 20 kΩ = 500 µA, the output resistance is 18k ∥ 2k =
    // 1.8 kΩ, and the error is 0 because 10 × 2 / 20 = 1 exactly. Power is printed with three
    // significant digits, so 4.545 mW becomes 4.55 mW.
    DesignRequest q;
    q.uo = 10;
    q.wanted = 1;
    q.windowPercent = 1; // which the band of +/-1.8 % leaves
    q.count = 1;
    const DesignResult r = FindDividers(q);
    const std::string d = Seps().decimal;
    const DesignRowTexts expected{"нет",
                                  "18 кОм",
                                  "2" + d + "0 кОм",
                                  "1" + d + "000 В",
                                  "0" + d + "000 %",
                                  "0" + d + "982…1" + d + "018 В",
                                  "500 мкА",
                                  "1" + d + "80 кОм",
                                  "4" + d + "55 мВт",
                                  "513 мкВт"};
    // count is 1, so exactly one row is produced.
    ASSERT_EQ(DesignRows(q, r, Seps()).size(), 1U);
    EXPECT_EQ(DesignRows(q, r, Seps()).front(), expected);
}

// For 29.9 V to 4.2 V, R1 = 11 kΩ over R2 = 1.8 kΩ gives 29.9 × 1.8 / 12.8 = 4.2047 V, which is
// +0.112 %. A positive error carries an explicit plus sign.
TEST_P(DesignPageTest, ThreePartRowAndError) {
    DesignRequest q;
    q.uo = 29.9;
    q.wanted = 4.2;
    q.count = 1;
    q.tolPercent = 0.1;
    const DesignRowTexts row = DesignRows(q, FindDividers(q), Seps()).front();
    EXPECT_EQ(row.error, "+0" + Seps().decimal + "112 %");
    EXPECT_EQ(row.r1, "11 кОм");
    q.uo = 5;
    q.wanted = 1.2;
    q.windowPercent = 0.5;
    // With three parts, the second row is R1 = 2.0k + 5.6k = 7.6 kΩ over R2 = 2.4 kΩ. That gives 5
    // × 2.4 / 10 = 1.2 V exactly, so the error is 0. For a pair, the power text holds one value
    // per part, joined by "; ".
    q.three = true;
    q.count = 2;
    const DesignRowTexts second = DesignRows(q, FindDividers(q), Seps()).back();
    const std::string d = Seps().decimal;
    EXPECT_EQ(second.r1, "2" + d + "0 кОм + 5" + d + "6 кОм");
    EXPECT_EQ(second.r2, "2" + d + "4 кОм");
    EXPECT_EQ(second.error, "0" + d + "000 %");
    EXPECT_EQ(second.powerR1.find("; ") != std::string::npos, true) << second.powerR1;
}

INSTANTIATE_TEST_SUITE_P(Separators, DesignPageTest, ::testing::Values(kComma, kPoint),
                         [](const auto& info) {
                             // The parameter names Comma and Point are chosen by the decimal text.
                             return info.param.decimal == "," ? "Comma" : "Point";
                         });

// The status line counts the rows and those in the window, or says why there are none.
TEST(DesignPageTable, StatusText) {
    // 10 V to 9 V on side U1 with count 2 yields two rows, both within the window.
    DesignRequest q;
    q.uo = 10;
    q.wanted = 9;
    q.side = WantedSide::U1;
    q.count = 2;
    const DesignResult r = FindDividers(q);
    EXPECT_EQ(DesignStatusText(q, r), "Найдено делителей: 2, в окне: 2");
    // With parts at most 10 kΩ and no third part, the divider totals at most 20 kΩ. At 1000 V it
    // dissipates at least 1000² / 20000 = 50 W, so one resistor always exceeds 0.063 W, and the
    // power check removes every divider.
    q.rating = 0.063;
    q.uo = 1000;
    q.wanted = 900;
    q.partMax = 1e4;
    const DesignResult none = FindDividers(q);
    EXPECT_EQ(DesignStatusText(q, none), "Нет делителей: все отброшены ограничением мощности");
}

} // namespace
} // namespace karvel
