// SPDX-License-Identifier: MIT
// Writes doubles with FormatValue and the program's fixed number patterns and reads every text
// back: whatever the program writes into a field or a report must read as the value it shows.
//
// Input: bytes 0 to 7 are the bits of the double, least significant byte first; byte 8 is the
// pattern choice, the number of "#" after "0.0" in one more pattern of FormatValue's family
// (from 240 decimals on the writer switches to exponent form); byte 9 modulo 4 picks the
// separators. Missing bytes count as zero.
#include "calc/format_value.h"
#include "calc/number_pattern.h"
#include "calc/read_value.h"
#include "fuzz_check.h"
#include "shown_step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace karvel::fuzz {
namespace {

struct SeparatorPair {
    std::string_view decimal;
    std::string_view thousands;
};

constexpr std::array<SeparatorPair, 4> kSeparators = {{
    {".", ","},
    {",", "\u00A0"},
    {"\u066B", "\u066C"}, // two bytes each
    {"\u2396", "'"},      // three bytes
}};

constexpr std::array<const NumberPattern*, 4> kFixedPatterns = {&kPatternValue, &kPatternFitLimit,
                                                                &kPatternFitTol, &kPatternPercent};

// Below this magnitude every text of a fixed pattern must read back; above it the text of a
// value next to the largest double may round past it (1.8E+308) and be refused.
constexpr double kAlwaysReadable = 1e306;

struct WriterInput {
    double x = 0;
    int hashes = 0;
    NumberSeparators seps;
};

WriterInput Decode(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 10> bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = bits << 8 | bytes[static_cast<std::size_t>(i)];
    }
    WriterInput input;
    std::memcpy(&input.x, &bits, sizeof bits);
    input.hashes = bytes[8];
    const SeparatorPair& pair = kSeparators[bytes[9] % kSeparators.size()];
    input.seps.decimal = pair.decimal;
    input.seps.thousands = pair.thousands;
    return input;
}

double Ulp(double m) {
    const double up = std::nextafter(m, std::numeric_limits<double>::infinity());
    return std::isinf(up) ? m - std::nextafter(m, 0.0) : up - m;
}

// The number read back lies within half a step of the text's last digit from the value
// written, plus one unit in the last place: the text's value is itself rounded to a double
// when read (half a unit), and the writer first takes the value to 18 significant digits, which
// can move it by a twentieth of a unit at most.
void RequireClose(double x, double back, std::string_view number, const NumberSeparators& seps,
                  const char* writer) {
    const long double halfStep = 0.5L * ShownStep(number, seps.decimal);
    const double ulp = Ulp(std::max(std::fabs(x), std::fabs(back)));
    const long double error = std::fabs(static_cast<long double>(back) - x);
    Require(error <= halfStep + ulp, "the text reads back within half a step of its last digit",
            [&] {
                return std::string(writer) + " of " + Exact(x) + " wrote " + Quoted(number) +
                       ", read back as " + Exact(back);
            });
}

// Strips the pattern's literal text and reads what is left as a typed number.
void CheckFixed(double x, const std::string& text, const NumberPattern& p,
                const NumberSeparators& seps, const char* writer) {
    const auto describe = [&] {
        return std::string(writer) + " of " + Exact(x) + " wrote " + Quoted(text);
    };
    const bool framed = text.size() >= p.prefix.size() + p.suffix.size() &&
                        text.starts_with(p.prefix) && text.ends_with(p.suffix);
    Require(framed, "the text carries the pattern's prefix and suffix", describe);
    const std::string_view number = std::string_view(text).substr(
        p.prefix.size(), text.size() - p.prefix.size() - p.suffix.size());
    double back = std::numeric_limits<double>::quiet_NaN();
    const bool read = ReadNumber(number, seps.decimal, back);
    Require(read || std::fabs(x) >= kAlwaysReadable, "the reader accepts the text", describe);
    if (read) {
        RequireClose(x, back, number, seps, writer);
    }
}

void CheckNonFinite(double x, const NumberPattern& p, const NumberSeparators& seps) {
    const std::string text = FormatNumber(x, p, seps);
    const std::string name = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    Require(text == std::string(p.prefix) + name + std::string(p.suffix),
            "a non-finite value is written by name", [&] { return Quoted(text); });
}

void CheckFormatValue(double x, const NumberSeparators& seps) {
    const std::string text = FormatValue(x, seps);
    if (!(x > 0) || !std::isfinite(x)) {
        return; // no caller passes these; writing them must merely not fail
    }
    double back = std::numeric_limits<double>::quiet_NaN();
    Require(ReadEditValue(text, seps.decimal, back), "FormatValue's text reads as above zero",
            [&] { return "FormatValue of " + Exact(x) + " wrote " + Quoted(text); });
    RequireClose(x, back, text, seps, "FormatValue");
}

void CheckWriters(const WriterInput& in) {
    CheckFormatValue(in.x, in.seps);
    const std::string chosen = "0.0" + std::string(static_cast<std::size_t>(in.hashes), '#');
    const NumberPattern extra = ParseNumberPattern(chosen);
    if (!std::isfinite(in.x)) {
        for (const NumberPattern* p : kFixedPatterns) {
            CheckNonFinite(in.x, *p, in.seps);
        }
        CheckNonFinite(in.x, extra, in.seps);
        return;
    }
    for (const NumberPattern* p : kFixedPatterns) {
        CheckFixed(in.x, FormatNumber(in.x, *p, in.seps), *p, in.seps, "FormatNumber");
        CheckFixed(in.x, FormatNumberExponent(in.x, *p, in.seps), *p, in.seps,
                   "FormatNumberExponent");
    }
    CheckFixed(in.x, FormatNumber(in.x, extra, in.seps), extra, in.seps, "FormatNumber");
    CheckFixed(in.x, FormatNumberExponent(in.x, extra, in.seps), extra, in.seps,
               "FormatNumberExponent");
}

} // namespace
} // namespace karvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    karvel::fuzz::CheckWriters(karvel::fuzz::Decode(data, size));
    return 0;
}
