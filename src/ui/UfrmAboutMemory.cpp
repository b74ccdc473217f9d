// SPDX-License-Identifier: MIT
#include "ui/UfrmAboutMemory.h"

#include "calc/number_pattern.h"

#include <unistd.h>

namespace karvel {
namespace {

inline constexpr NumberPattern kPatternMemory =
    ParseNumberPattern("\"Доступная физическая память: \"#,###\" кБ\"");

} // namespace

std::uint64_t TotalPhysicalMemoryKiB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    const std::uint64_t bytes =
        static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    return bytes >> 10;
}

// Any amount of KiB a machine can hold lies far below 2^53, so the double carries it exactly.
QString MemoryLine(std::uint64_t kib, const NumberSeparators& seps) {
    return QString::fromStdString(FormatNumber(static_cast<double>(kib), kPatternMemory, seps));
}

} // namespace karvel
