// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace karvel {

// Bytes from outside (a file's line, a file's name) quoted for a one-line message in UTF-8:
// «text», with at most `maxChars` characters of the text and "…" after it when it was cut.
// Valid UTF-8 passes as it is; what could break the line or hide or reorder the text is shown
// as an escape instead: control bytes and bytes that are not UTF-8 as \xNN, and invisible or
// direction-changing characters (C1 controls, zero-width and bidirectional marks, line and
// paragraph separators, the byte-order mark) as \uXXXX. A cut never splits a character.
//   QuotedText("4,7 кОм", 60) -> "«4,7 кОм»"
//   QuotedText("4.7k\t\x01", 60) -> "«4.7k\x09\x01»" (the escapes as four visible characters)
//   QuotedText("abcdef", 3) -> "«abc…»"
std::string QuotedText(std::string_view bytes, std::size_t maxChars);

} // namespace karvel
