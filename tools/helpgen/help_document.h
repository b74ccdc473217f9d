// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QTextDocument;

namespace karvel::helpgen {

// Fills doc from the Markdown text (CommonMark with GitHub tables) and gives it the look of the
// printed help: DejaVu faces, coloured headings, spaced paragraphs, ruled tables and shaded
// code blocks. Layout happens later, on the paint device that the caller has set.
void BuildHelpDocument(QTextDocument& doc, const QString& markdown);

// The text of the first heading, or an empty text when the document has none.
QString DocumentTitle(const QTextDocument& doc);

} // namespace karvel::helpgen
