// SPDX-License-Identifier: MIT
// karvel-find: the divider designer of Karvel on the command line.
#include "find/find_run.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return karvel::RunFind(args, std::cout, std::cerr);
}
