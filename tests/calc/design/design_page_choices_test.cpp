// SPDX-License-Identifier: MIT
// The captions of the designer page's tolerance and rating lists, the switch of its limit
// fields between R1 + R2 and the current, and the count of the limits in use.
#include "calc/design/design_page.h"
#include "separators.h"

#include <gtest/gtest.h>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

TEST(DesignChoicesTest, ToleranceAndRatingCaptions) {
    using Captions = std::vector<std::string>;
    EXPECT_EQ(DesignListCaptions(DesignField::Tol, kComma),
              (Captions{"0,1 %", "0,25 %", "0,5 %", "1 %", "2 %", "5 %", "10 %", "20 %"}));
    EXPECT_EQ(DesignListCaptions(DesignField::Tol, kPoint)[1], "0.25 %");
    EXPECT_EQ(DesignListCaptions(DesignField::Rating, kComma),
              (Captions{"не задана", "0,063 Вт", "0,1 Вт", "0,125 Вт", "0,25 Вт", "0,5 Вт", "1 Вт",
                        "2 Вт"}));
    EXPECT_EQ(DesignListCaptions(DesignField::Rating, kPoint)[3], "0.125 Вт");
}

// The limits keep their numbers; the units start over so that they read as the same kind of
// size, and the request follows the mode.
TEST(DesignChoicesTest, LimitModeResetsTheUnits) {
    DesignPage page = DefaultDesignPage(kComma);
    page.edLimitMinDesign = "10";
    page.lblLimitMinUnitDesign = 0; // МОм
    ChooseLimitMode(page, LimitMode::Current);
    EXPECT_EQ(page.cbLimitModeDesign, LimitMode::Current);
    EXPECT_EQ(page.lblLimitMinUnitDesign, 2); // мА
    EXPECT_EQ(page.lblLimitMaxUnitDesign, 2);
    EXPECT_EQ(page.edLimitMinDesign, "10");
    DesignEntry entry = ReadDesignPage(page, kComma);
    ASSERT_TRUE(entry.refusals.empty());
    EXPECT_EQ(entry.request.limitMode, LimitMode::Current);
    EXPECT_EQ(entry.request.limit.min, 0.01);

    ChooseLimitMode(page, LimitMode::Total);
    EXPECT_EQ(page.lblLimitMinUnitDesign, 1); // кОм
    entry = ReadDesignPage(page, kComma);
    ASSERT_TRUE(entry.refusals.empty());
    EXPECT_EQ(entry.request.limitMode, LimitMode::Total);
    EXPECT_EQ(entry.request.limit.min, 1e4);
}

// Each limit counts once however many of its fields are filled; spaces fill none.
TEST(DesignChoicesTest, LimitsInUse) {
    DesignPage page = DefaultDesignPage(kComma);
    EXPECT_EQ(DesignLimitsInUse(page), 0);
    page.edLimitMaxDesign = "100";
    EXPECT_EQ(DesignLimitsInUse(page), 1);
    page.edLimitMinDesign = "1";
    EXPECT_EQ(DesignLimitsInUse(page), 1);
    page.edRoutMinDesign = "  ";
    EXPECT_EQ(DesignLimitsInUse(page), 1);
    page.edRoutMaxDesign = "5";
    page.edLoadDesign = "x"; // set, even if it does not read
    page.cbRatingDesign = 2;
    EXPECT_EQ(DesignLimitsInUse(page), 4);
    EXPECT_EQ(DesignLimitsCaption(0), "Ограничения");
    EXPECT_EQ(DesignLimitsCaption(4), "Ограничения (4)");
}

} // namespace
} // namespace karvel
