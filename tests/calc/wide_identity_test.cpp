// SPDX-License-Identifier: MIT
// The core's formulas evaluated with the x87 hardware and with SoftWide must agree on every bit
// and every text. Where long double is the x87 format, the core is built twice, once with
// each arithmetic (the second build's namespace renamed to karvel_twin, see
// src/calc/CMakeLists.txt), and every case runs through both. Elsewhere the one build, in
// software, must reproduce the digests of what the hardware gave for the same cases.
#include "wide_identity_probe.h"
#include "wide_test_support.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#ifdef KARVEL_TEST_HAS_TWIN
namespace karvel_twin {
std::vector<wide_identity::Outcome> EvaluateDividers(std::span<const wide_identity::DividerCase>);
std::vector<wide_identity::Outcome> EvaluateEntries(std::span<const wide_identity::EntryCase>);
bool ComputesInSoftware();
} // namespace karvel_twin
#endif

namespace karvel {
namespace {

using wide_identity::DividerCase;
using wide_identity::EntryCase;
using wide_identity::Outcome;

// Inputs of every kind the calculation meets, from the raw output of mt19937_64 (fixed bit
// for bit by the standard, so that every machine draws the same cases).
class Inputs {
public:
    DividerCase Divider() {
        DividerCase c;
        c.r1 = Value();
        c.r2 = Value();
        c.uo = Below(4) == 0 ? SupplyNearThreshold(c.r1, c.r2) : Value();
        c.tolerances = {Below(6), Below(6), Below(6)};
        c.rangeProbes = {NearThreshold(), Value()};
        return c;
    }

    EntryCase Entry() {
        EntryCase c;
        for (int i = 0; i < 6; ++i) {
            c.texts[i] = Text(Value());
            c.unitTags[i] = Below(4);
        }
        c.tolerances = {Below(6), Below(6), Below(6)};
        c.field = Below(6);
        return c;
    }

private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

    // 1 <= m < 2 with random bits, times 2^e
    double Scaled(int e) {
        return std::ldexp(1 + static_cast<double>(random_() >> 12) * 0x1p-52, e);
    }

    double Value() {
        switch (Below(8)) {
        case 0:
            return NearThreshold();
        case 1: // binary fractions, whose quotients end exactly on the patterns' ties
            return (1 + Below(64)) / 8.0;
        case 2:
            return Decimal();
        case 3: // the extremes that the overflow guards refuse, subnormals among them
            return Below(2) == 0 ? Scaled(Below(2) == 0 ? 950 + Below(74) : -1074 + Below(120))
                                 : std::bit_cast<double>(random_() >> 12);
        default: // the values of practice, 1e-13 to 1e13
            return Scaled(Below(90) - 45);
        }
    }

    // A few ulps from a unit threshold of voltages, currents or resistances.
    double NearThreshold() {
        constexpr std::array<double, 5> kThresholds{1000, 0.5, 5e-5, 1e6, 1e-3};
        const double t = kThresholds[Below(5)];
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(t) + Below(17) - 8);
    }

    // A supply that puts Id, U1 or U2 within an ulp or so of a threshold.
    double SupplyNearThreshold(double r1, double r2) {
        constexpr std::array<double, 3> kThresholds{1000, 0.5, 5e-5};
        const double t = kThresholds[Below(3)];
        switch (Below(3)) {
        case 0:
            return t * (r1 + r2);
        case 1:
            return t * (r1 + r2) / r1;
        default:
            return t * (r1 + r2) / r2;
        }
    }

    // A short decimal ending in 5, the ties of the number patterns: "0.0125", "4.75e3". (The
    // draws are statements of their own: the operands of + may be evaluated in any order.)
    double Decimal() {
        const int integer = Below(1000);
        const int decimals = Below(100);
        const int exponent = Below(13) - 6;
        const std::string text = std::to_string(integer) + "." + std::to_string(decimals) + "5e" +
                                 std::to_string(exponent);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    static std::string Text(double v) {
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
        return std::string(buffer.data(), end);
    }

    std::mt19937_64 random_{20260214};
};

void AddOutcome(test::Digest& digest, const Outcome& o) {
    for (const std::uint64_t n : o.numbers) {
        digest.Add(n);
    }
    for (const std::string& text : o.texts) {
        digest.Add(std::uint64_t{text.size()});
        for (const char ch : text) {
            digest.Add(std::uint64_t{static_cast<unsigned char>(ch)});
        }
    }
}

// Digests of the outcomes after the first `cases` cases, as the x87 build gives them.
struct Checkpoint {
    int cases;
    std::uint64_t digest;
};

template <class Case> using Evaluate = std::vector<Outcome> (*)(std::span<const Case>);

#ifdef KARVEL_TEST_HAS_TWIN
constexpr Evaluate<DividerCase> kTwinDividers = karvel_twin::EvaluateDividers;
constexpr Evaluate<EntryCase> kTwinEntries = karvel_twin::EvaluateEntries;

TEST(WideIdentity, TheTwoBuildsUseTheTwoArithmetics) {
    EXPECT_NE(ComputesInSoftware(), karvel_twin::ComputesInSoftware());
}
#else
constexpr Evaluate<DividerCase> kTwinDividers = nullptr;
constexpr Evaluate<EntryCase> kTwinEntries = nullptr;
#endif

// Runs the cases in batches through this build and the twin, where there is one, comparing
// case by case, and checks the digests at their checkpoints.
template <class Case, class Draw>
void RunCases(const std::vector<Checkpoint>& checkpoints, Draw draw, Evaluate<Case> evaluate,
              Evaluate<Case> evaluateTwin) {
    constexpr int kBatch = 1000;
    test::Digest digest;
    int done = 0;
    int mismatches = 0;
    for (const Checkpoint& checkpoint : checkpoints) {
        if (&checkpoint - checkpoints.data() == test::kCheckpointsToRun) {
            break;
        }
        while (done < checkpoint.cases) {
            std::vector<Case> cases;
            for (int i = 0; i < std::min(kBatch, checkpoint.cases - done); ++i) {
                cases.push_back(draw());
            }
            const std::vector<Outcome> outcomes = evaluate(cases);
            std::vector<Outcome> twin;
            if (evaluateTwin != nullptr) {
                twin = evaluateTwin(cases);
                for (std::size_t i = 0; i < cases.size(); ++i) {
                    if (outcomes[i] != twin[i] && ++mismatches <= 10) {
                        ADD_FAILURE() << "case " << done + static_cast<int>(i) << " differs";
                    }
                }
            }
            // the digests are the hardware's
            const bool twinIsHardware = evaluateTwin != nullptr && ComputesInSoftware();
            for (const Outcome& o : twinIsHardware ? twin : outcomes) {
                AddOutcome(digest, o);
            }
            done += static_cast<int>(cases.size());
        }
        EXPECT_EQ(digest.Value(), checkpoint.digest) << "after " << done << " cases";
    }
    EXPECT_EQ(mismatches, 0);
}

// SolveDivider, CanShow, the report's figures and the range functions: a million dividers.
TEST(WideIdentity, DividerFormulas) {
    const std::vector<Checkpoint> checkpoints{
        {5000, 0xDF9B3D109655F0EA}, {100000, 0xEBDF38AA340095FB}, {1000000, 0x317B12FA7CCB020B}};
    Inputs inputs;
    RunCases<DividerCase>(
        checkpoints, [&inputs] { return inputs.Divider(); }, EvaluateDividers, kTwinDividers);
}

// Enter in every field, with typed texts in every unit, to every text of the page and the
// report: the entry formulas (units to base, Id and partial-voltage entries) and the texts.
TEST(WideIdentity, EntriesToEveryText) {
    const std::vector<Checkpoint> checkpoints{
        {1000, 0x96F9E0E837831E1B}, {10000, 0x5A6B4200E35E7D9C}, {100000, 0xB732D3950467E5E5}};
    Inputs inputs;
    RunCases<EntryCase>(
        checkpoints, [&inputs] { return inputs.Entry(); }, EvaluateEntries, kTwinEntries);
}

} // namespace
} // namespace karvel
