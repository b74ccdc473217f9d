// SPDX-License-Identifier: MIT
// karvel_find_manual TEMPLATE OUTPUT: copies the manual page's template, with each line that
// holds only one of the markers below replaced by the list written from karvel-find's tables.
#include "find/find_help.h"

#include <array>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct Marker {
    std::string_view line;
    std::string (*list)();
};

constexpr std::array<Marker, 2> kMarkers{{
    {".\\\" The options, written by the build from karvel-find's table", karvel::FindManualOptions},
    {".\\\" The columns, written by the build from karvel-find's table", karvel::FindManualColumns},
}};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: karvel_find_manual TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2]);
    std::size_t replaced = 0;
    for (std::string line; std::getline(in, line);) {
        bool marker = false;
        for (const Marker& m : kMarkers) {
            if (line == m.line) {
                out << m.list();
                marker = true;
                ++replaced;
            }
        }
        if (!marker) {
            out << line << '\n';
        }
    }
    if (!in.eof() || replaced != kMarkers.size() || !out) {
        std::cerr << "karvel_find_manual: the lists were not all written to " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
