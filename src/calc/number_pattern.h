// SPDX-License-Identifier: MIT
#pragma once

#include "number_separators.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace karvel {

// A compiled number pattern such as "0.0#", "0.#%" or "\"text \"#,###\" more\"".
//
// Before the point, "0" is a digit that is always written and "#" adds nothing; a "," among
// them groups the integer digits by three. After the point, "0" is a digit that is always
// written and "#" one that is written only when it is not a trailing zero. Text in quotes and
// any other character stand as they are, before or after the digits. The integer part is
// always written in full.
struct NumberPattern {
    std::string_view prefix;
    std::string_view suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

namespace detail {

constexpr bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

// Reads literal text (one quoted run or a run of plain characters) starting at `pos`.
constexpr std::string_view ReadAffix(std::string_view pattern, std::size_t& pos, bool before) {
    if (pos >= pattern.size()) {
        return {};
    }
    const char quote = pattern[pos];
    if (quote == '"' || quote == '\'') {
        const std::size_t end = pattern.find(quote, pos + 1);
        if (end == std::string_view::npos) {
            throw std::invalid_argument("unterminated quote in number pattern");
        }
        std::string_view text = pattern.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        return text;
    }
    const std::size_t start = pos;
    while (
        pos < pattern.size() && pattern[pos] != '"' && pattern[pos] != '\'' &&
        !(before && (IsDigitPlace(pattern[pos]) || pattern[pos] == '.' || pattern[pos] == ','))) {
        ++pos;
    }
    return pattern.substr(start, pos - start);
}

} // namespace detail

// Compiles a pattern; each affix may be one quoted run or one run of plain characters.
constexpr NumberPattern ParseNumberPattern(std::string_view pattern) {
    NumberPattern result;
    std::size_t pos = 0;
    result.prefix = detail::ReadAffix(pattern, pos, true);
    bool digitsSeen = false;
    for (; pos < pattern.size(); ++pos) {
        const char c = pattern[pos];
        if (c == '0') {
            ++result.minIntegerDigits;
        } else if (c == ',') {
            result.grouping = true;
        } else if (c != '#') {
            break;
        }
        digitsSeen = true;
    }
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        for (; pos < pattern.size() && detail::IsDigitPlace(pattern[pos]); ++pos) {
            if (pattern[pos] == '0') {
                if (result.maxDecimals != result.minDecimals) {
                    throw std::invalid_argument("'0' after '#' in the decimals");
                }
                ++result.minDecimals;
            }
            ++result.maxDecimals;
            digitsSeen = true;
        }
    }
    if (!digitsSeen) {
        throw std::invalid_argument("number pattern without digit places");
    }
    result.suffix = detail::ReadAffix(pattern, pos, false);
    if (pos != pattern.size()) {
        throw std::invalid_argument("number pattern with text in several pieces");
    }
    return result;
}

// The patterns the program writes its numbers with.
inline constexpr NumberPattern kPatternValue = ParseNumberPattern("0.0#");     // values, powers
inline constexpr NumberPattern kPatternFitLimit = ParseNumberPattern("0.0##"); // selection limits
inline constexpr NumberPattern kPatternFitTol = ParseNumberPattern("0.#");   // selection tolerance
inline constexpr NumberPattern kPatternPercent = ParseNumberPattern("0.#%"); // tolerances

// The magnitude from which a number is written in exponent form: from 1e18 up a fixed layout
// could no longer show the 18 significant digits every text starts from digit for digit.
inline constexpr double kExponentFormFrom = 1e18;

// Writes x with the pattern. The value is first taken to 18 significant digits from its exact
// binary value, then rounded half away from zero at the last decimal the pattern allows.
// Magnitudes of kExponentFormFrom and more are written in exponent form ("1.5E+20"): the same
// decimals on a mantissa in [1, 10), then "E", the sign and the exponent, a form the number
// reader accepts. Infinities and NaN, which no caller passes, come out as "INF", "-INF" and
// "NAN". FormatNumber(0.125, kPatternValue, {".", ","}) -> "0.13";
// FormatNumber(1234.5, ParseNumberPattern("#,##0.0"), {",", " "}) -> "1 234,5".
std::string FormatNumber(double x, const NumberPattern& pattern, const NumberSeparators& seps);

// Writes x in the exponent form described above, whatever its magnitude:
// FormatNumberExponent(0.00123, kPatternValue, {".", ","}) -> "1.23E-3".
std::string FormatNumberExponent(double x, const NumberPattern& pattern,
                                 const NumberSeparators& seps);

struct SignificantDigits;

// The two layouts above from digits already taken (TakeDigits), for a caller that looks at the
// digits before it picks one: the fixed layout and the exponent form. Unlike FormatNumber,
// FormatDigitsFixed writes every magnitude in full; only a pattern of more than 240 decimals,
// which the program has none of, falls back to the exponent form.
std::string FormatDigitsFixed(const SignificantDigits& digits, const NumberPattern& pattern,
                              const NumberSeparators& seps);
std::string FormatDigitsExponent(const SignificantDigits& digits, const NumberPattern& pattern,
                                 const NumberSeparators& seps);

} // namespace karvel
