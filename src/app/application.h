// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"

namespace karvel {

// The application-wide settings the program starts with: its name "Karvel", which is also the
// main window's caption, its icon, and Qt's own texts in Russian (InstallQtTranslation).
void ConfigureApplication();

// The decimal and thousands separators of the user's locale, for every number the program
// writes or reads.
NumberSeparators LocaleSeparators();

} // namespace karvel
