// SPDX-License-Identifier: MIT
#include "find/json_writer.h"

#include <array>
#include <cmath>

namespace karvel {

// Zero, negative zero included, returns "0" at once; any other value goes through std::to_chars,
// which gives the shortest text that reads back to x, or that text in the given format.
std::string ShortestNumber(double x, std::optional<std::chars_format> format) {
    if (x == 0) {
        return "0"; // no "-0" for an error that is exactly zero
    }
    // Room for the longest fixed text of a double, 5e-324 written out.
    std::array<char, 400> buffer{};
    char* const end = buffer.data() + buffer.size();
    const auto result = format ? std::to_chars(buffer.data(), end, x, *format)
                               : std::to_chars(buffer.data(), end, x);
    return std::string(buffer.data(), result.ptr);
}

// A new element: after the key of a member nothing more; in the outermost array on a line of
// its own; elsewhere after ", " unless it is the first.
void JsonWriter::BeforeValue() {
    // Key sets afterKey_, so the value after its ": " adds no separator and is not counted; the
    // key itself, written by String, was already counted. Example: {"a": 1, "b": 2}: Key("a")
    // finds count 0 and writes nothing, Key("b") finds count 1 and writes ", ".
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A value outside any container gets no separator.
    if (levels_.empty()) {
        return;
    }
    Level& level = levels_.back();
    // Only the outermost array puts its elements on lines of their own; an outermost object keeps
    // its members on one line.
    if (levels_.size() == 1 && !level.object) {
        text_ += level.count == 0 ? "\n  " : ",\n  ";
    } else if (level.count > 0) {
        text_ += ", ";
    }
    ++level.count;
}

JsonWriter& JsonWriter::Open(char bracket, bool object) {
    // The separator is written before the bracket, so a nested container counts as one element of
    // its parent.
    BeforeValue();
    text_ += bracket;
    levels_.push_back({object, 0});
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Decided before the pop, which removes the level. An empty outermost array has count 0, so it
    // closes on the same line as "[]".
    const bool lines = levels_.size() == 1 && !levels_.back().object && levels_.back().count > 0;
    levels_.pop_back();
    text_ += lines ? std::string("\n") + bracket : std::string(1, bracket);
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    return Open('[', false);
}

JsonWriter& JsonWriter::EndArray() {
    return Close(']');
}

JsonWriter& JsonWriter::BeginObject() {
    return Open('{', true);
}

JsonWriter& JsonWriter::EndObject() {
    return Close('}');
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Number(double x, std::optional<std::chars_format> format) {
    BeforeValue();
    // NaN and the infinities become null.
    text_ += std::isfinite(x) ? ShortestNumber(x, format) : "null";
    return *this;
}

JsonWriter& JsonWriter::NumberText(std::string_view number) {
    BeforeValue();
    // Written as given, with no check that it is a valid JSON number.
    text_ += number;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    BeforeValue();
    text_ += '"';
    for (const char c : text) {
        // The control test uses the unsigned byte: a UTF-8 byte is negative as a signed char, and
        // this way it passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        case '\b':
            text_ += "\\b";
            break;
        case '\f':
            text_ += "\\f";
            break;
        case '\n':
            text_ += "\\n";
            break;
        case '\r':
            text_ += "\\r";
            break;
        case '\t':
            text_ += "\\t";
            break;
        default:
            if (byte < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                text_ += "\\u00";
                text_ += kHex[byte >> 4];
                text_ += kHex[byte & 0xf];
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
    return *this;
}

} // namespace karvel
