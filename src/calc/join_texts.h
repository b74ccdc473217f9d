// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The texts one after another, `separator` between them, or `last` before the last one when it
// is given: JoinTexts({"a", "b", "c"}, ", ") -> "a, b, c";
// JoinTexts({"a", "b", "c"}, ", ", " или ") -> "a, b или c"; no texts -> "".
inline std::string JoinTexts(std::span<const std::string> texts, std::string_view separator,
                             std::string_view last = {}) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == texts.size() && !last.empty() ? last : separator;
        }
        joined += texts[i];
    }
    return joined;
}

} // namespace karvel
