// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// The fewest characters that read back to x (std::to_chars), in the C locale: "0.25", "5e-04",
// "1e+06"; zero is "0" whatever its sign. With std::chars_format::fixed never an exponent:
// "1000000", "0.47".
std::string ShortestNumber(double x, std::optional<std::chars_format> format = std::nullopt);

// Writes JSON text (RFC 8259) with the layout karvel-find uses: the elements of the outermost
// array each on a line of its own, indented by two spaces; everything deeper on that line, with
// ", " between members and elements and ": " after a key. Strings are escaped as the RFC says
// (the quote, the backslash and every control character below U+0020; other characters, UTF-8,
// as they are); numbers are ShortestNumber's, and a number that is not finite, which JSON cannot
// hold, is null. Example: BeginArray, BeginObject, Key("a"), Number(1), EndObject, EndArray ->
// "[\n  {\"a\": 1}\n]".
class JsonWriter {
public:
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Number(double x, std::optional<std::chars_format> format = std::nullopt);
    // A number already written as JSON writes numbers ("-0.00625"), for a value in another unit
    // whose digits were shifted rather than multiplied (DataNumber with a point).
    JsonWriter& NumberText(std::string_view number);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view text);

    const std::string& Text() const { return text_; }

private:
    struct Level {
        bool object;
        int count;
    };
    void BeforeValue();
    JsonWriter& Open(char bracket, bool object);
    JsonWriter& Close(char bracket);

    std::string text_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace karvel
