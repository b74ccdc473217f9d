// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QDir;

namespace karvel::helpgen {

// Renders the Markdown text as an A4 PDF at pdfPath, with page numbers in the footer, the first
// heading as the document's title and an outline of the headings; its pictures come from
// `folder` and are narrowed to the text's width where they are wider. A paragraph, a run of
// code lines, a table that fits and a heading with the first line after it are each kept on one
// page, so that every line is written once into the text layer. On failure returns false and
// says why in error.
bool WriteHelpPdf(const QString& markdown, const QDir& folder, const QString& pdfPath,
                  QString& error);

} // namespace karvel::helpgen
