// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the number reader and holds it to an independent statement of the
// typed-number grammar and to the C library's strtod.
//
// Input: the first byte picks the decimal separator the caller hands in, the rest is the
// typed text. Byte 0 modulo 8: 0 ".", 1 ",", 2 U+066B (two bytes), 3 U+2396 (three bytes),
// 4 empty (the reader falls back to "."), 5 to 7: the next 1 to 3 input bytes with their top
// bit set, a multi-byte separator that can be cut off by the end of the text.
#include "calc/read_value.h"
#include "fuzz_check.h"
#include "typed_number_grammar.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace karvel::fuzz {
namespace {

constexpr std::array<std::string_view, 5> kSeparators = {".", ",", "\u066B", "\u2396", ""};

struct ReaderInput {
    std::string separator;
    std::string_view text;
};

ReaderInput Decode(const std::uint8_t* data, std::size_t size) {
    ReaderInput input;
    if (size == 0) {
        return input;
    }
    const std::size_t choice = data[0] % 8;
    std::size_t used = 1;
    if (choice < kSeparators.size()) {
        input.separator = kSeparators[choice];
    } else {
        for (std::size_t i = 0; i < choice - 4 && used < size; ++i, ++used) {
            input.separator += static_cast<char>(data[used] | 0x80);
        }
    }
    input.text = std::string_view(reinterpret_cast<const char*>(data) + used, size - used);
    return input;
}

// What strtod makes of the normalised text: its value, or nothing when it lies beyond the
// largest double (the reader refuses those).
std::optional<double> ReferenceValue(const std::string& ascii) {
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    Require(end == ascii.c_str() + ascii.size(), "strtod reads the whole normalised text",
            [&] { return "normalised " + Quoted(ascii); });
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

bool SameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

void CheckReader(std::string_view text, std::string_view separator) {
    // The separator lives in a buffer of its exact size, so that a read past it is caught.
    const auto ownSeparator = std::make_unique<char[]>(separator.size());
    std::copy(separator.begin(), separator.end(), ownSeparator.get());
    const std::string_view exactSeparator(ownSeparator.get(), separator.size());

    const auto ascii = NormaliseTypedNumber(text, separator.empty() ? "." : separator);
    const std::optional<double> expected = ascii ? ReferenceValue(*ascii) : std::nullopt;
    const auto describe = [&] {
        return "text " + Quoted(text) + "\nseparator " + Quoted(separator) + "\nnormalised " +
               (ascii ? Quoted(*ascii) : std::string("(outside the grammar)"));
    };

    const double untouched = std::numeric_limits<double>::quiet_NaN();
    double value = untouched;
    const bool read = ReadNumber(text, exactSeparator, value);
    Require(read == expected.has_value(), "ReadNumber accepts exactly the grammar's texts",
            describe);
    if (!read) {
        Require(std::isnan(value), "a refused text leaves the value alone", describe);
    } else {
        Require(SameDouble(value, *expected), "ReadNumber reads the value strtod reads", [&] {
            return describe() + "\nread " + Exact(value) + "\nstrtod " + Exact(*expected);
        });
    }

    double edit = untouched;
    const bool positive = ReadEditValue(text, exactSeparator, edit);
    Require(positive == (read && value > 0), "ReadEditValue is true for numbers above zero",
            describe);
    Require(read ? SameDouble(edit, value) : std::isnan(edit),
            "ReadEditValue stores every number it could read, and nothing else", describe);
}

} // namespace
} // namespace karvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const karvel::fuzz::ReaderInput input = karvel::fuzz::Decode(data, size);
    karvel::fuzz::CheckReader(input.text, input.separator);
    return 0;
}
