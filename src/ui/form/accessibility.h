// SPDX-License-Identifier: MIT
#pragma once

namespace karvel {

// Teaches Qt's accessibility how Karvel's own controls read to assistive tools: an up-down as
// a spin box with its position and the text it stands for, a limit text as a button whose text
// is its number, an address of the About window as a link. Qt keeps one interface per control
// once it has made it, so this runs before the first such control is created; a second call
// changes nothing.
void InstallAccessibleFactory();

} // namespace karvel
