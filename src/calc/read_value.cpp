// SPDX-License-Identifier: MIT
#include "read_value.h"

#include <charconv>
#include <string>
#include <system_error>

namespace karvel {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void ReplaceFirst(std::string& text, std::string_view what, std::string_view by) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos) {
        text.replace(at, what.size(), by);
    }
}

// The grammar, over the text with its separators replaced. Builds the ASCII form
// "[-]digits[.digits][e[-]digits]" that std::from_chars reads with correct rounding, and the
// decimal exponent of the leading non-zero digit (saturated), which tells an underflow from
// an overflow when the value does not fit a double.
struct Scanned {
    std::string ascii;
    long magnitude = 0;
    bool allZero = true;
};

// The signed mantissa from `i`: an optional sign, then digits with at most one separator, at
// least one digit in all. Leaves `i` after it and counts its digits before the separator and
// the position of its first non-zero digit (-1 for none). False when it has no digit.
bool ScanMantissa(std::string_view s, std::size_t& i, std::size_t end, std::string_view sep,
                  Scanned& out, long& integerDigits, long& firstNonZero) {
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            out.ascii += '-';
        }
        ++i;
    }
    int digits = 0;
    bool pointSeen = false;
    while (i < end) {
        if (IsDigit(s[i])) {
            if (s[i] != '0' && firstNonZero < 0) {
                firstNonZero = digits;
            }
            ++digits;
            if (!pointSeen) {
                ++integerDigits;
            }
            out.ascii += s[i++];
        } else if (!pointSeen && !sep.empty() && s.substr(i, sep.size()) == sep) {
            pointSeen = true;
            out.ascii += '.';
            i += sep.size();
        } else {
            break;
        }
    }
    return digits > 0;
}

// The exponent from `i`, if the text has one there: "E" or "e", an optional sign and at least
// one digit. Its value saturates at a million, far beyond any double. False when an "E" is not
// followed by digits.
bool ScanExponent(std::string_view s, std::size_t& i, std::size_t end, Scanned& out,
                  long& exponent) {
    if (i >= end || (s[i] != 'e' && s[i] != 'E')) {
        return true;
    }
    ++i;
    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    out.ascii += negative ? "e-" : "e";
    for (; i < end && IsDigit(s[i]); ++i) {
        out.ascii += s[i];
        if (exponent < 1'000'000) {
            exponent = exponent * 10 + (s[i] - '0');
        }
    }
    if (i == first) {
        return false;
    }
    exponent = negative ? -exponent : exponent;
    return true;
}

bool Scan(std::string_view s, std::string_view sep, Scanned& out) {
    std::size_t i = 0;
    const std::size_t end = s.find_last_not_of(' ') + 1;
    while (i < end && s[i] == ' ') {
        ++i;
    }
    long integerDigits = 0;
    long firstNonZero = -1; // position among all mantissa digits
    long exponent = 0;
    if (!ScanMantissa(s, i, end, sep, out, integerDigits, firstNonZero) ||
        !ScanExponent(s, i, end, out, exponent) || i != end) {
        return false;
    }
    out.allZero = firstNonZero < 0;
    out.magnitude = integerDigits - 1 - firstNonZero + exponent;
    return true;
}

} // namespace

bool ReadNumber(std::string_view text, std::string_view decimalSeparator, double& value) {
    if (decimalSeparator.empty()) {
        decimalSeparator = ".";
    }
    std::string s(text);
    ReplaceFirst(s, ".", decimalSeparator);
    ReplaceFirst(s, ",", decimalSeparator);
    Scanned scanned;
    if (!Scan(s, decimalSeparator, scanned)) {
        return false;
    }
    double result = 0;
    const char* first = scanned.ascii.data();
    const auto [ptr, ec] = std::from_chars(first, first + scanned.ascii.size(), result);
    if (ptr != first + scanned.ascii.size()) {
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        if (scanned.allZero || scanned.magnitude >= 0) {
            return false; // beyond the largest double
        }
        result = scanned.ascii.front() == '-' ? -0.0 : 0.0; // below the smallest one
    } else if (ec != std::errc{}) {
        return false;
    }
    value = result;
    return true;
}

bool ReadEditValue(std::string_view text, std::string_view decimalSeparator, double& value) {
    return ReadNumber(text, decimalSeparator, value) && value > 0;
}

} // namespace karvel
