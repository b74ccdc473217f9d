// SPDX-License-Identifier: MIT
// karvel-find against its own earlier output: the requests of recorded/requests.txt, written
// by the program before its options were read from the designer's field table (and adapted to
// later changes of the output as that file says), must give the same rows with the same
// values, in TSV and in JSON. Values are compared as numbers, exactly: both texts read back to
// the same double, so equal doubles are the claim. Only the recorded columns and members are
// compared, so that columns added later leave the test as it is; a column renamed or dropped
// is a difference, and so is a cell filled where the record has it empty.
#include "find/find_run.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace karvel {
namespace {

using boost::property_tree::ptree;

const std::string kFolder = KARVEL_FIND_RECORDED;

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// A cell as numbers and what stands between them: "2000+5600" is {2000, "+", 5600},
// "true" is {"t", "r", "u", "e"}.
struct Piece {
    bool number;
    double value;
    char other;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Pieces(const std::string& cell) {
    std::vector<Piece> pieces;
    const char* at = cell.data();
    const char* const end = at + cell.size();
    while (at < end) {
        double value = 0;
        const auto [stop, ec] = std::from_chars(at, end, value);
        if (ec == std::errc{} && stop > at) {
            pieces.push_back({true, value, 0});
            at = stop;
        } else {
            pieces.push_back({false, 0, *at++});
        }
    }
    return pieces;
}

// The rows of a TSV text, each a map from its column's name to its cell; the empty cells at a
// line's end, which the split drops, are there as empty cells.
std::vector<std::map<std::string, std::string>> Rows(const std::string& tsv) {
    const std::vector<std::string> lines = Split(tsv, '\n');
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty()) {
        return rows;
    }
    const std::vector<std::string> header = Split(lines[0], '\t');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], '\t');
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t c = 0; c < header.size(); ++c) {
            row[header[c]] = c < cells.size() ? cells[c] : "";
        }
    }
    return rows;
}

// Every member and element of `recorded` in `actual`, leaves compared as numbers where both
// read as one. An array holds as many elements as recorded; an object may hold members added
// after the record.
void ExpectHolds(const ptree& recorded, const ptree& actual, const std::string& path) {
    if (recorded.empty()) {
        EXPECT_EQ(Pieces(recorded.data()), Pieces(actual.data()))
            << path << ": " << recorded.data() << " became " << actual.data();
        return;
    }
    if (recorded.begin()->first.empty()) {
        ASSERT_EQ(recorded.size(), actual.size()) << path;
    }
    auto it = actual.begin();
    for (const auto& [key, child] : recorded) {
        if (key.empty()) { // an array's element
            ExpectHolds(child, (it++)->second, path + "[]");
        } else {
            const auto found = actual.find(key);
            ASSERT_NE(found, actual.not_found()) << path << "." << key;
            ExpectHolds(child, found->second, path + "." + key);
        }
    }
}

struct Request {
    std::string name;
    std::vector<std::string> args;
};

std::vector<Request> Requests() {
    std::vector<Request> requests;
    for (const std::string& line : Split(Slurp(kFolder + "/requests.txt"), '\n')) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string> fields = Split(line, '\t');
        requests.push_back({fields.at(0), Split(fields.at(1), ' ')});
    }
    return requests;
}

std::string Output(const Request& request, bool json) {
    std::vector<std::string_view> args(request.args.begin(), request.args.end());
    if (json) {
        args.push_back("--json");
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunFind(args, out, err), 0) << request.name << ": " << err.str();
    return out.str();
}

TEST(FindRecorded, TheTableHoldsEnoughRequests) {
    EXPECT_GE(Requests().size(), 20U);
}

TEST(FindRecorded, SameRowsInTsv) {
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        const auto recorded = Rows(Slurp(kFolder + "/" + request.name + ".tsv"));
        const auto actual = Rows(Output(request, false));
        ASSERT_EQ(actual.size(), recorded.size());
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            for (const auto& [column, cell] : recorded[i]) {
                ASSERT_TRUE(actual[i].contains(column)) << column;
                EXPECT_EQ(Pieces(actual[i].at(column)), Pieces(cell))
                    << "row " << i << ", " << column << ": " << cell << " became "
                    << actual[i].at(column);
            }
        }
    }
}

TEST(FindRecorded, SameRowsInJson) {
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        ptree recorded, actual;
        std::istringstream recordedText(Slurp(kFolder + "/" + request.name + ".json"));
        std::istringstream actualText(Output(request, true));
        boost::property_tree::read_json(recordedText, recorded);
        boost::property_tree::read_json(actualText, actual);
        ExpectHolds(recorded, actual, request.name);
    }
}

} // namespace
} // namespace karvel
