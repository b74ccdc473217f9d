// SPDX-License-Identifier: MIT
// The numbers on the axis of the designer's picture: the window's ends and the wanted voltage in
// one unit with one number of decimals, each the value rounded to those decimals.
#include "calc/design/design_axis.h"
#include "calc/design/design_text.h"
#include "calc/read_value.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

DesignRequest Percent(double wanted, double percent) {
    DesignRequest q;
    q.wanted = wanted;
    q.windowPercent = percent;
    return q;
}

DesignRequest Limits(double wanted, double min, double max) {
    DesignRequest q;
    q.wanted = wanted;
    q.windowMode = WindowMode::Limits;
    q.windowMin = min;
    q.windowMax = max;
    return q;
}

struct AxisCase {
    DesignRequest request;
    NumberSeparators seps;
    DesignAxisTexts texts;
};

TEST(DesignAxisTest, WritesTheWindowInTheWantedVoltagesUnit) {
    const AxisCase cases[] = {
        {Percent(3.3, 2), kComma, {"3,234", "3,300", "3,366", "В"}},
        {Percent(3.3, 2), kPoint, {"3.234", "3.300", "3.366", "В"}},
        // The ends keep the wanted voltage's decimals, whatever their own first digit.
        {Percent(1, 5), kComma, {"0,950", "1,000", "1,050", "В"}},
        {Percent(9.99, 1), kComma, {"9,890", "9,990", "10,090", "В"}},
        {Limits(0.5, 0.45, 0.6), kComma, {"450,0", "500,0", "600,0", "мВ"}},
        {Limits(1200, 1150, 1250), kPoint, {"1.150", "1.200", "1.250", "кВ"}},
        // Ends that fall between two decimals are rounded to the nearer.
        {Percent(3.3, 0.1), kComma, {"3,297", "3,300", "3,303", "В"}},
    };
    for (const AxisCase& c : cases) {
        EXPECT_EQ(DesignAxis(c.request, c.seps), c.texts)
            << c.request.wanted << " " << c.texts.min << " " << c.texts.max;
    }
}

// Over a sweep of wanted voltages and windows, each number reads back to its value within half a
// unit of its last decimal: none is cut short or shifted by a unit.
TEST(DesignAxisTest, EachNumberIsItsValueRounded) {
    for (double wanted = 1e-3; wanted < 1e3; wanted *= 1.37) {
        for (const double percent : {0.1, 2.0, 10.0, 49.0}) {
            const DesignRequest q = Percent(wanted, percent);
            const DesignAxisTexts texts = DesignAxis(q, kComma);
            const ScaledNumber unit = ScaleNumber(wanted, DesignUnitKind::Voltage, 4, kComma);
            ASSERT_EQ(texts.unit, DesignUnitText(DesignUnitKind::Voltage, unit.unit));
            const double size = DesignUnitSize(DesignUnitKind::Voltage, unit.unit);
            // Half the last decimal, and a few ulps of the division by the unit.
            const double half = 0.5 * std::pow(10.0, -unit.decimals) * (1 + 1e-12);
            const VoltageWindow window = WantedWindow(q);
            for (const auto& [text, value] :
                 {std::pair{texts.min, window.min}, std::pair{texts.wanted, wanted},
                  std::pair{texts.max, window.max}}) {
                double read = 0;
                ASSERT_TRUE(ReadNumber(text, ",", read)) << text;
                EXPECT_LE(std::abs(read - value / size), half) << text << " for " << value;
            }
        }
    }
}

} // namespace
} // namespace karvel
