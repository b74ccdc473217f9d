// SPDX-License-Identifier: MIT
// karvel_find_manual TEMPLATE OUTPUT: copies the manual page's template, with the line that
// holds only kMarker replaced by the option list of the field table.
#include "find/find_help.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kMarker =
    ".\\\" The options, written by the build from karvel-find's table";

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: karvel_find_manual TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2]);
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line == kMarker) {
            out << karvel::FindManualOptions();
            replaced = true;
        } else {
            out << line << '\n';
        }
    }
    if (!in.eof() || !replaced || !out) {
        std::cerr << "karvel_find_manual: no option list written to " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
