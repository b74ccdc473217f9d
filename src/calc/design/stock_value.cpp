// SPDX-License-Identifier: MIT
#include "stock_value.h"

#include "calc/read_value.h"

#include <array>
#include <limits>
#include <string>

namespace karvel {
namespace {

struct Multiplier {
    std::string_view text;
    int exponent;
};

// The multipliers, Latin and Cyrillic (escaped, since М and M look alike). In a code they stand
// for the decimal point, and so does R (kCodeOhm), which multiplies by one.
constexpr std::array<Multiplier, 10> kMultipliers{{{"m", -3},
                                                   {"\u043C", -3}, // м
                                                   {"k", 3},
                                                   {"K", 3},
                                                   {"\u043A", 3}, // к
                                                   {"\u041A", 3}, // К
                                                   {"M", 6},
                                                   {"\u041C", 6}, // М
                                                   {"G", 9},
                                                   {"\u0413", 9}}}; // Г
constexpr Multiplier kCodeOhm{"R", 0};

// The spellings of the ohm. None begins like a multiplier, so that a suffix reads greedily: a
// multiplier if one is there, then a unit.
constexpr std::array<std::string_view, 12> kUnits{
    "Ohms",         "ohms",         "OHMS",         "Ohm",    "ohm",    "OHM",
    "\u041E\u043C", "\u043E\u043C", "\u041E\u041C", "\u03A9", "\u2126", "R"};

// The largest exponent kept exactly: far beyond any double, and beyond the most leading
// zeros a list's line can hold, so that saturating changes no result.
constexpr long kExponentCap = 100'000'000;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What ends an unquoted field.
constexpr bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ';' || c == ',';
}

bool DigitAt(std::string_view s, std::size_t i) {
    return i < s.size() && IsDigit(s[i]);
}

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (DigitAt(s, i)) {
        ++i;
    }
    return i;
}

std::size_t SkipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    return i;
}

const Multiplier* MultiplierAt(std::string_view s, std::size_t i) {
    for (const Multiplier& m : kMultipliers) {
        if (s.substr(i, m.text.size()) == m.text) {
            return &m;
        }
    }
    return nullptr;
}

std::size_t UnitLengthAt(std::string_view s, std::size_t i) {
    for (const std::string_view unit : kUnits) {
        if (s.substr(i, unit.size()) == unit) {
            return unit.size();
        }
    }
    return 0;
}

// A number as read so far: "[-]digits.digits" for ReadNumber, and the power of ten to apply.
struct Number {
    std::string mantissa;
    long exponent = 0;
    bool code = false;         // an IEC 60062 code: its letter was the multiplier
    bool decimalComma = false; // its separator was a comma
    bool plain = false;        // whole digits only: no separator, exponent or letter
    std::size_t digits = 0;    // before the separator
};

// "e", a sign and digits at `i`, added to the number's exponent; `i` is left alone when there
// is no exponent (an "e" without digits is then left to fail as a suffix).
void ScanExponent(std::string_view s, std::size_t& i, Number& n) {
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) {
        return;
    }
    std::size_t k = i + 1;
    const bool negative = k < s.size() && s[k] == '-';
    k += k < s.size() && (s[k] == '-' || s[k] == '+');
    if (!DigitAt(s, k)) {
        return;
    }
    long e = 0;
    for (; DigitAt(s, k); ++k) {
        e = e < kExponentCap ? e * 10 + (s[k] - '0') : e;
    }
    n.exponent += negative ? -e : e;
    n.plain = false;
    i = k;
}

// The letter of a code at `i`: a multiplier or R with a digit right after it.
const Multiplier* CodeLetterAt(std::string_view s, std::size_t i) {
    const Multiplier* letter = s.substr(i, 1) == kCodeOhm.text ? &kCodeOhm : MultiplierAt(s, i);
    return letter != nullptr && DigitAt(s, i + letter->text.size()) ? letter : nullptr;
}

// The number at `i`: sign, digits, then a code's letter and digits, or a decimal separator and
// digits and an exponent. False when it holds no digit.
bool ScanNumber(std::string_view s, std::size_t& i, bool commaIsDecimal, Number& n) {
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.mantissa += s[i] == '-' ? "-" : "";
        ++i;
    }
    const std::size_t first = i;
    i = SkipDigits(s, i);
    n.digits = i - first;
    n.mantissa += s.substr(first, n.digits);
    n.plain = n.digits > 0;
    if (const Multiplier* letter = CodeLetterAt(s, i)) {
        const std::size_t fraction = i + letter->text.size();
        i = SkipDigits(s, fraction);
        n.mantissa += "." + std::string(s.substr(fraction, i - fraction));
        n.exponent = letter->exponent;
        n.code = true;
        n.plain = false;
        return true;
    }
    // A point needs a digit on one side of it, a comma on both: "5." and ".5" are numbers, while
    // "5," is a 5 and a separator.
    const bool point = i < s.size() && s[i] == '.' && (n.digits > 0 || DigitAt(s, i + 1));
    const bool comma =
        commaIsDecimal && i < s.size() && s[i] == ',' && n.digits > 0 && DigitAt(s, i + 1);
    if (point || comma) {
        const std::size_t fraction = i + 1;
        i = SkipDigits(s, fraction);
        n.mantissa += "." + std::string(s.substr(fraction, i - fraction));
        n.decimalComma = comma;
        n.plain = false;
    }
    if (n.mantissa.find_first_of("0123456789") == std::string::npos) {
        return false;
    }
    ScanExponent(s, i, n);
    return true;
}

// A multiplier (not after a code, whose letter was one) and a unit at `i`, at least one of
// them. Leaves `i` after them and adds the multiplier's power to `exponent`.
bool ScanSuffix(std::string_view s, std::size_t& i, bool code, long& exponent) {
    std::size_t k = i;
    long power = 0;
    if (const Multiplier* m = code ? nullptr : MultiplierAt(s, k)) {
        k += m->text.size();
        power = m->exponent;
    }
    k += UnitLengthAt(s, k);
    if (k == i) {
        return false;
    }
    i = k;
    exponent += power;
    return true;
}

// Whether a field may end at `i`: a whole (quoted) field has only spaces left, another one a
// separator or nothing.
bool FieldEndsAt(std::string_view s, std::size_t i, bool whole) {
    return whole ? SkipSpaces(s, i) == s.size() : i == s.size() || IsSeparator(s[i]);
}

StockField Value(const Number& n) {
    const std::string text = n.mantissa + "e" + std::to_string(n.exponent);
    double value = 0;
    if (!ReadNumber(text, ".", value)) {
        // The text is in ReadNumber's grammar by construction, so only a number beyond the
        // largest double is refused.
        value = n.mantissa.front() == '-' ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
    }
    return {StockFieldStatus::Read, value};
}

// The value of a field that holds a number and ends at `i` or has spaces there: a suffix after
// the spaces joins the value; a word that starts like a multiplier but is none, or a group of
// three digits after a short whole number, is refused rather than guessed.
StockField AfterSpaces(std::string_view s, std::size_t i, bool whole, Number& n) {
    const std::size_t word = SkipSpaces(s, i);
    if (word > i && word < s.size()) {
        std::size_t k = word;
        long exponent = n.exponent;
        if (ScanSuffix(s, k, n.code, exponent) && FieldEndsAt(s, k, whole)) {
            n.exponent = exponent;
            return Value(n);
        }
        if (MultiplierAt(s, word) != nullptr) {
            return {StockFieldStatus::UnknownUnit};
        }
        if (n.plain && n.digits <= 3 && SkipDigits(s, word) == word + 3) {
            return {StockFieldStatus::GroupedDigits};
        }
    }
    return FieldEndsAt(s, i, whole) ? Value(n) : StockField{};
}

StockField ReadField(std::string_view s, bool commaIsDecimal, bool whole) {
    std::size_t i = SkipSpaces(s, 0);
    Number n;
    if (!ScanNumber(s, i, commaIsDecimal, n)) {
        return {};
    }
    if (i < s.size() && !IsSeparator(s[i])) {
        return ScanSuffix(s, i, n.code, n.exponent) && FieldEndsAt(s, i, whole) ? Value(n)
                                                                                : StockField{};
    }
    if (!whole && n.decimalComma && i < s.size() && s[i] == ',') {
        return {StockFieldStatus::CommaAfterDecimalComma};
    }
    return AfterSpaces(s, i, whole, n);
}

} // namespace

StockField ReadStockFirstField(std::string_view line, bool commaIsDecimal) {
    if (line.empty() || line.front() != '"') {
        return ReadField(line, commaIsDecimal, false);
    }
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos ||
        (close + 1 < line.size() && !IsSeparator(line[close + 1]))) {
        return {};
    }
    return ReadField(line.substr(1, close - 1), true, true);
}

std::string_view StockFirstFieldText(std::string_view line) {
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        return line.substr(1, close == std::string_view::npos ? close : close - 1);
    }
    return line.substr(0, line.find_first_of(" \t;,"));
}

} // namespace karvel
