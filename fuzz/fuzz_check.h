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

} // namespace karvel::fuzz
