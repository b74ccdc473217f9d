// SPDX-License-Identifier: MIT
// The main window as a screen reader presents it. Every control that takes the focus or a click
// has a name: the frame's here, each page's in the table beside the page, each menu's in the
// table that creates it. The number fields and limit texts name their unit in their
// description, which follows every change of the unit beside them.
#include "ui/UfrmMainAccessible.h"

#include <array>

namespace karvel {
namespace {

// The frame, under the window.
constexpr auto kFrame = std::to_array<AccessibleControl>({
    {"pcMain", "Страницы", "Ctrl+Tab — следующая страница", nullptr, nullptr},
    {"pnlSchCap", "Схема", "", nullptr, nullptr},
    {"imSch", "Схема делителя",
     "Резисторы R1 сверху и R2 снизу включены последовательно на напряжение питания Uo; через "
     "оба течет ток Iд; U1 — напряжение на R1, U2 — на R2",
     nullptr, nullptr},
    {"btnHelp", "Справка", "Открывает руководство пользователя", nullptr, nullptr},
    {"btnAbout", "О программе", "Версия программы и адреса разработчика", nullptr, nullptr},
});

} // namespace

void SetMainAccessibleTexts(QWidget* frmMain, std::span<const AccessiblePage> pages) {
    ApplyAccessibleTexts(frmMain, kFrame);
    for (const AccessiblePage& page : pages) {
        ApplyAccessibleTexts(page.root, page.controls);
    }
}

} // namespace karvel
