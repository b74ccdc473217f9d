// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"

#include <QString>
#include <cstdint>

namespace karvel {

// The machine's total installed physical memory in KiB (bytes shifted right by 10, rounded
// down), in 64 bits so that machines with 4 GiB and more are shown in full. 0 when the system
// does not tell.
std::uint64_t TotalPhysicalMemoryKiB();

// The About window's memory line: "Доступная физическая память: ", the amount in KiB grouped
// by thousands with the given separator, and " кБ".
QString MemoryLine(std::uint64_t kib, const NumberSeparators& seps);

} // namespace karvel
