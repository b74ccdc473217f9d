// SPDX-License-Identifier: MIT
// The JSON writer of karvel-find: its layout, and what it writes read back by an independent
// parser (Boost.PropertyTree's) to the strings and numbers written.
#include "find/json_writer.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

namespace karvel {
namespace {

using boost::property_tree::ptree;

ptree Parsed(const std::string& text) {
    std::istringstream in(text);
    ptree tree;
    boost::property_tree::read_json(in, tree); // throws on text that is not JSON
    return tree;
}

TEST(JsonWriter, OneElementOfTheOuterArrayPerLine) {
    JsonWriter json;
    json.BeginArray();
    json.BeginObject().Key("a").Number(1).Key("b").BeginArray().Number(0.5).Bool(true);
    json.EndArray().EndObject();
    json.BeginObject().Key("c").BeginObject().Key("d").String("x").EndObject().EndObject();
    json.EndArray();
    EXPECT_EQ(json.Text(), "[\n  {\"a\": 1, \"b\": [0.5, true]},\n  {\"c\": {\"d\": \"x\"}}\n]");
    EXPECT_EQ(JsonWriter().BeginArray().EndArray().Text(), "[]");
    EXPECT_EQ(Parsed(json.Text()).size(), 2U);
}

// Every character that RFC 8259 says must be escaped, and some that need not be.
TEST(JsonWriter, StringsReadBackAsWritten) {
    using namespace std::string_literals;
    const std::string texts[] = {
        "",
        "plain",
        "quote \" and backslash \\ and slash /",
        "line\nfeed, tab\t, return\r, back\b, form\f",
        "nul \0 and \x01 \x1f \x7f"s, // a literal with its NUL: its length from the literal itself
        "Ом ∥ «кавычки» и эмодзи 😀",
    };
    for (const std::string& text : texts) {
        JsonWriter json;
        json.BeginObject().Key("key \" \n").String(text).EndObject();
        const ptree tree = Parsed(json.Text());
        EXPECT_EQ(tree.get<std::string>(ptree::path_type("key \" \n", '\0')), text) << json.Text();
        for (const char c : json.Text()) {
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control character";
        }
    }
}

double Number(const std::string& text) {
    double x = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(ec == std::errc{} && end == text.data() + text.size()) << text;
    return x;
}

TEST(JsonWriter, NumbersReadBackToTheSameDouble) {
    const double numbers[] = {0,      -0.0, 1,    -2.5,    0.1,     1e-300, 1.7976931348623157e308,
                              5e-324, 1e6,  4700, 1.0 / 3, -6.25e-5};
    for (const double x : numbers) {
        JsonWriter json;
        json.BeginArray().Number(x).Number(std::abs(x), std::chars_format::fixed).EndArray();
        const ptree tree = Parsed(json.Text());
        ASSERT_EQ(tree.size(), 2U);
        const std::string shortest = tree.begin()->second.data();
        const std::string fixed = std::next(tree.begin())->second.data();
        EXPECT_EQ(Number(shortest), x) << shortest;
        EXPECT_EQ(Number(fixed), std::abs(x)) << fixed;
        EXPECT_EQ(fixed.find_first_of("eE"), std::string::npos) << fixed;
    }
    // JSON holds no infinity: a number that is not finite is null.
    JsonWriter json;
    json.BeginArray().Number(std::numeric_limits<double>::infinity()).EndArray();
    EXPECT_EQ(json.Text(), "[\n  null\n]");
}

} // namespace
} // namespace karvel
