// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace karvel::helpgen {

// Renders the Markdown text as an A4 PDF at pdfPath, with page numbers in the footer and the
// first heading as the document's title. On failure returns false and says why in error.
bool WriteHelpPdf(const QString& markdown, const QString& pdfPath, QString& error);

} // namespace karvel::helpgen
