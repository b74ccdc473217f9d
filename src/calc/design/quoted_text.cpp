// SPDX-License-Identifier: MIT
#include "quoted_text.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace karvel {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Characters a reader cannot see, or that reorder the text around them in a bidirectional
// display (so that a line could be made to look like another): C1 controls, the soft hyphen,
// zero-width spaces and joiners, direction marks, embeddings, overrides and isolates, the line
// and paragraph separators, word joiners and invisible operators, and the byte-order mark.
constexpr std::array<CodeRange, 8> kHiddenCharacters{{{0x80, 0x9F},
                                                      {0xAD, 0xAD},
                                                      {0x061C, 0x061C},
                                                      {0x200B, 0x200F},
                                                      {0x2028, 0x202E},
                                                      {0x2060, 0x206F},
                                                      {0xFEFF, 0xFEFF},
                                                      {0xFFF9, 0xFFFB}}};

bool Hidden(char32_t c) {
    for (const CodeRange& range : kHiddenCharacters) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

bool Continuation(std::string_view s, std::size_t i) {
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `i` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF) and its code point, or 0 when the byte starts none.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4) {
        return 0;
    }
    c = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        if (!Continuation(s, i + k)) {
            return 0;
        }
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return c < kLeast[length] || surrogate || c > 0x10FFFF ? 0 : length;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

} // namespace

std::string QuotedText(std::string_view bytes, std::size_t maxChars) {
    std::string out = "«";
    std::size_t i = 0;
    for (std::size_t shown = 0; i < bytes.size() && shown < maxChars; ++shown) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(bytes, i, c);
        if (length == 0 || c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02X", static_cast<unsigned char>(bytes[i]));
            ++i;
        } else if (Hidden(c)) {
            AppendEscape(out, "\\u%04X", static_cast<unsigned>(c));
            i += length;
        } else {
            out += bytes.substr(i, length);
            i += length;
        }
    }
    if (i < bytes.size()) {
        out += "…";
    }
    return out + "»";
}

} // namespace karvel
