// SPDX-License-Identifier: MIT
// The table of the designer's fields: every row reaches its own member of the request and of
// the page and no other, its default is the request's, its names are those of the page's
// controls, and what it accepts reads as the refusals and the help say it.
#include "calc/design/design_fields.h"
#include "separators.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

// A value the field can hold that differs from the request's default.
double OtherValue(const DesignFieldRow& row) {
    switch (row.kind) {
    case FieldKind::Choice:
        return row.items.back().value == row.value.fetch(DesignRequest{}) ? row.items.front().value
                                                                          : row.items.back().value;
    case FieldKind::Flag:
        return 1;
    case FieldKind::Count:
        return 7;
    default:
        return row.limits.oneOf.empty() ? 1234.5 : row.limits.oneOf.front();
    }
}

// The value a row holds in a request, a number or a list, to be compared with another's.
std::string Held(const DesignFieldRow& row, const DesignRequest& q) {
    std::string text;
    if (row.list != nullptr) {
        for (const double v : (q.*row.list).value_or(std::vector<double>{-1})) {
            text += std::to_string(v) + " ";
        }
        return text;
    }
    const std::optional<double> x = row.value.fetch(q);
    return x ? std::to_string(*x) : "none";
}

TEST(DesignFields, EachRowStoresIntoItsOwnMemberOnly) {
    const DesignRequest start;
    for (const DesignFieldRow& row : DesignFields()) {
        SCOPED_TRACE(static_cast<int>(row.field));
        DesignRequest q;
        if (row.list != nullptr) {
            q.*row.list = std::vector<double>{470, 4700};
            EXPECT_EQ(Held(row, q), "470.000000 4700.000000 ");
        } else {
            const double x = OtherValue(row);
            row.value.store(q, x);
            EXPECT_EQ(row.value.fetch(q), x) << row.name;
        }
        EXPECT_NE(q, start) << row.name;
        for (const DesignFieldRow& other : DesignFields()) {
            if (other.field != row.field) {
                EXPECT_EQ(Held(other, q), Held(other, start))
                    << row.name << " changed " << other.name;
            }
        }
    }
}

TEST(DesignFields, EachControlHasItsOwnPageMember) {
    const auto edits = [](const auto& holds) {
        return std::count_if(DesignFields().begin(), DesignFields().end(), holds);
    };
    for (const DesignFieldRow& row : DesignFields()) {
        SCOPED_TRACE(std::string(row.name));
        if (row.control == FieldControl::Edit) {
            ASSERT_NE(row.text, nullptr);
            EXPECT_EQ(row.unit == nullptr, !KindTakesPrefix(row.kind));
            EXPECT_EQ(row.unit == nullptr, row.unitLabel.empty());
            DesignPage page;
            page.*row.text = "marked";
            EXPECT_EQ(edits([&](const DesignFieldRow& r) {
                          return r.text != nullptr && page.*r.text == "marked";
                      }),
                      1);
            if (row.unit != nullptr) {
                // Another unit than the field's own at start, and only its unit moves.
                const DesignPage start;
                page.*row.unit = (start.*row.unit + 1) % kRangeCount;
                EXPECT_EQ(edits([&](const DesignFieldRow& r) {
                              return r.unit != nullptr && page.*r.unit != start.*r.unit;
                          }),
                          1);
            }
            continue;
        }
        if (row.control == FieldControl::None) {
            continue; // not on the page
        }
        // A list, box or counter: what is set is what is read, and the page changes.
        DesignPage page;
        const int before = DesignControlValue(page, row.field);
        const int after = row.control == FieldControl::Counter ? 7 : 1 - std::min(before, 1);
        SetDesignControlValue(page, row.field, after);
        EXPECT_EQ(DesignControlValue(page, row.field), after);
        EXPECT_NE(page, DesignPage{});
    }
}

TEST(DesignFields, DefaultsAreTheRequestsOwn) {
    const DesignRequest start;
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.fallback) {
            EXPECT_EQ(row.value.fetch(start), *row.fallback) << row.name;
        }
        // A field with neither a default nor leave to stay empty must be typed on the command
        // line; that is the supply or the reference and the wanted voltage, and the window's
        // limits, the pin current's magnitude or the share of good boards once asked.
        const bool required = !row.fallback && !row.optional && row.kind != FieldKind::Flag &&
                              !row.options[0].name.empty();
        const std::set<DesignField> kRequired{
            DesignField::Uo,        DesignField::Vref,      DesignField::Wanted, DesignField::Pin,
            DesignField::WindowMin, DesignField::WindowMax, DesignField::Yield};
        EXPECT_EQ(required, kRequired.contains(row.field)) << row.name;
    }
}

// The window's code finds controls by these names, as C strings.
TEST(DesignFields, NamesAreThoseOfThePageControls) {
    std::set<std::string_view> names;
    std::set<std::string_view> options;
    constexpr std::array<std::string_view, 5> kPrefixes{"", "ed", "cb", "chk", "spn"};
    for (const DesignFieldRow& row : DesignFields()) {
        // A field the page does not show yet has no control; it may carry the names its
        // control will have, and has no unit label.
        if (row.control == FieldControl::None) {
            EXPECT_TRUE(row.unitLabel.empty()) << row.name;
            EXPECT_TRUE(row.name.empty() ||
                        (row.name.ends_with("Design") && names.insert(row.name).second))
                << row.name;
        } else {
            EXPECT_TRUE(row.name.starts_with(kPrefixes[static_cast<int>(row.control)])) << row.name;
            EXPECT_TRUE(row.name.ends_with("Design")) << row.name;
            EXPECT_TRUE(names.insert(row.name).second) << row.name;
        }
        EXPECT_TRUE(row.unitLabel.empty() ||
                    (row.unitLabel.starts_with("lbl") && row.unitLabel.ends_with("UnitDesign")))
            << row.unitLabel;
        for (const std::string_view text :
             {row.name, row.caption, row.unitLabel, row.spoken, row.hint}) {
            EXPECT_TRUE(text.empty() || text.data()[text.size()] == '\0') << text;
        }
        for (const FieldOption& option : row.options) {
            EXPECT_TRUE(option.name.empty() ||
                        (option.name.starts_with("--") && options.insert(option.name).second))
                << option.name;
        }
        EXPECT_EQ(row.options[0].name.empty(), row.help.empty()) << row.name;
        EXPECT_EQ(row.help.empty(), row.manual.empty()) << row.name;
    }
}

TEST(DesignFields, LimitsInWords) {
    struct Case {
        DesignField field;
        const NumberSeparators* seps;
        const char* separator;
        const char* last;
        const char* text;
    };
    const Case cases[] = {
        {DesignField::Uo, &kComma, "; ", "", "от 1 мкВ до 1 МВ"},
        {DesignField::UoTol, &kComma, "; ", "", "от 0 до 20 %"},
        {DesignField::Window, &kComma, "; ", "", "больше 0 и меньше 100 %"},
        {DesignField::Wanted, &kComma, "; ", "", "больше нуля"},
        {DesignField::Count, &kComma, "; ", "", "от 1 до 1000"},
        {DesignField::Tol, &kComma, "; ", "", "0,1; 0,25; 0,5; 1; 2; 5; 10; 20 %"},
        {DesignField::Rating, &kPoint, ", ", " или ", "0.063, 0.1, 0.125, 0.25, 0.5, 1 или 2 Вт"},
        {DesignField::Three, &kComma, "; ", "", ""},
        {DesignField::Tcr, &kComma, "; ", "", "от 0 до 10000 ppm/К"},
        {DesignField::TempMin, &kComma, "; ", "", "от -273 до 500 °C"},
        {DesignField::Rth, &kPoint, "; ", "", "от 0 до 10000 К/Вт"},
        {DesignField::Yield, &kComma, "; ", "", "больше 0 и меньше 100 %"},
        {DesignField::Seed, &kComma, "; ", "", "от 0 до 9007199254740991"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitsText(FieldRow(c.field), *c.seps, c.separator, c.last), c.text);
    }
}

TEST(DesignFields, InUseAndTheOptionGiven) {
    DesignRequest q;
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::Window), q));
    EXPECT_FALSE(FieldInUse(FieldRow(DesignField::WindowMin), q));
    EXPECT_FALSE(FieldInUse(FieldRow(DesignField::LimitMax), q)); // no limit
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::Wanted), q));
    EXPECT_EQ(OptionOf(DesignField::Wanted, q), "--u2");
    q.side = WantedSide::U1;
    q.windowMode = WindowMode::Limits;
    q.limitMode = LimitMode::Current;
    EXPECT_FALSE(FieldInUse(FieldRow(DesignField::Window), q));
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::WindowMin), q));
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::LimitMax), q));
    EXPECT_EQ(OptionOf(DesignField::Wanted, q), "--u1");
    EXPECT_EQ(OptionOf(DesignField::LimitMax, q), "--current-max");
    EXPECT_EQ(OptionOf(DesignField::Count, q), "--count");

    // On the page the limit fields are always in use: the list offers no "none".
    DesignPage page;
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::LimitMin), page));
    EXPECT_FALSE(FieldInUse(FieldRow(DesignField::WindowMax), page));
    page.cbWindowModeDesign = WindowMode::Limits;
    EXPECT_TRUE(FieldInUse(FieldRow(DesignField::WindowMax), page));
    EXPECT_FALSE(FieldInUse(FieldRow(DesignField::Window), page));
}

// A choice list's index is its item's place, whatever the enum's value: the limit list starts
// at LimitMode::Total, which is 1.
TEST(DesignFields, ChoiceListsMapTheirItems) {
    DesignPage page;
    EXPECT_EQ(DesignControlValue(page, DesignField::LimitMode), 0);
    SetDesignControlValue(page, DesignField::LimitMode, 1);
    EXPECT_EQ(page.cbLimitModeDesign, LimitMode::Current);
    SetDesignControlValue(page, DesignField::Series, 6);
    EXPECT_EQ(page.cbSeriesDesign, Series::E192);
    EXPECT_EQ(DesignListCaptions(DesignField::LimitMode, kComma),
              (std::vector<std::string>{"R1 + R2", "ток"}));
    EXPECT_EQ(DesignListCaptions(DesignField::Series, kComma).front(), "E3");
}

} // namespace
} // namespace karvel
