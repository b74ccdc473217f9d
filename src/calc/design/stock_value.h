// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace karvel {

// The first field of a line of a stock list, read as a resistance in ohms (stock_list.h states
// the whole format). The line starts at its first non-blank character.
//
// A value is a number, "+" or "-" first if need be, with "." as its decimal separator, or ","
// between two digits when the file's commas may be decimal; at least one digit; an optional
// exponent ("e" or "E", a sign, digits); then an optional multiplier (m or м 10^-3, k K к К
// 10^3, M М 10^6, G Г 10^9) and an optional unit (Ом ом ОМ, Ohm ohm OHM, Ohms ohms OHMS, Ω
// U+03A9 or U+2126, R), directly or after spaces. Or the resistance code of IEC 60062: digits
// with a multiplier letter or R in the place of the decimal point and at least one digit after
// it ("4K7", "R47", "2M2"), then optionally a unit. The value ends the line or is followed by a
// tab, ";", "," or a space; what comes after that is free. A field in double quotes is read whole:
// only the value and spaces inside, a comma between digits decimal, and a separator or the end
// after the closing quote.
//
// The number is correctly rounded from the decimal text with the multiplier's power of ten
// (ReadNumber of read_value.h does the rounding): "4.7k" is the double nearest to 4700, never
// 4.7 * 1000. A number too small for a double reads as zero, one too large as infinity.
enum class StockFieldStatus {
    Read,
    Unreadable,
    // A number, spaces and a word that begins like a multiplier but is none ("4.7 kilo",
    // "1 Meg"): read as a number and free text it would be a thousand times off.
    UnknownUnit,
    // A whole number of one to three digits, spaces and three digits ("4 700", "470 100"): a
    // number with its thousands set apart, or a number and a count.
    GroupedDigits,
    // A number with a decimal comma and a comma right after it ("470,100,0603"): one decimal
    // number, or whole numbers in a comma-separated line.
    CommaAfterDecimalComma,
};

struct StockField {
    StockFieldStatus status = StockFieldStatus::Unreadable;
    double value = 0; // Read: ohms, of any sign, infinite when beyond a double
};

// The first field of `line`; `commaIsDecimal` is false in a file whose header separates its
// fields with commas. Examples (true): "4,7 кОм;100" -> 4700, "4K7 0603" -> 4700,
// "\"4,7k\",5" -> 4700, "4.7,100" -> 4.7, "470 Ohm" -> 470, "4.7kk" -> Unreadable; (false):
// "470,100" -> 470.
StockField ReadStockFirstField(std::string_view line, bool commaIsDecimal);

// The text of the first field as a header would have it: inside the quotes when it starts with
// one, else up to the first tab, ";", "," or space. "Value,Qty" -> "Value".
std::string_view StockFirstFieldText(std::string_view line);

} // namespace karvel
