// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace karvel::fuzz {

// Stops the run with a message when a property does not hold. libFuzzer takes the abort for a
// crash and keeps the input that caused it. The message is built only on failure, so a check
// costs nothing on the hot path.
template <typename Describe> void Require(bool holds, const char* property, Describe describe) {
    if (holds) {
        return;
    }
    const std::string detail = describe();
    std::fprintf(stderr, "\nProperty violated: %s\n%s\n", property, detail.c_str());
    std::abort();
}

// A double written so that it can be told apart from its neighbours.
inline std::string Exact(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", x, x);
    return text;
}

// A byte string with everything outside printable ASCII escaped, for messages.
inline std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            out += escape;
        }
    }
    return out + "\"";
}

// Well-formed UTF-8 by RFC 3629's table of byte ranges, written apart from the program's own
// decoder.
inline bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = [&](std::size_t k) {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
        };
        const auto in = [](unsigned x, unsigned lo, unsigned hi) { return x >= lo && x <= hi; };
        const unsigned c = b(0);
        std::size_t length = 0;
        if (c < 0x80) {
            length = 1;
        } else if (in(c, 0xC2, 0xDF) && in(b(1), 0x80, 0xBF)) {
            length = 2;
        } else if ((c == 0xE0 && in(b(1), 0xA0, 0xBF)) ||
                   (in(c, 0xE1, 0xEC) && in(b(1), 0x80, 0xBF)) ||
                   (c == 0xED && in(b(1), 0x80, 0x9F)) ||
                   (in(c, 0xEE, 0xEF) && in(b(1), 0x80, 0xBF))) {
            length = in(b(2), 0x80, 0xBF) ? 3 : 0;
        } else if ((c == 0xF0 && in(b(1), 0x90, 0xBF)) ||
                   (in(c, 0xF1, 0xF3) && in(b(1), 0x80, 0xBF)) ||
                   (c == 0xF4 && in(b(1), 0x80, 0x8F))) {
            length = in(b(2), 0x80, 0xBF) && in(b(3), 0x80, 0xBF) ? 4 : 0;
        }
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// Text for a person on one line: valid UTF-8 without control bytes (a tab or a line break
// included).
inline bool OneLine(std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    return ValidUtf8(s);
}

} // namespace karvel::fuzz
