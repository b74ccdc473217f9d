// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QDir;
class QTextDocument;

namespace karvel::helpgen {

// Fills doc from the Markdown text (CommonMark with GitHub tables) and gives it the look of the
// printed help: DejaVu faces, coloured headings, spaced paragraphs, ruled tables and shaded
// code blocks. Pictures (![caption](file.png)) are read from `folder`, the guide's own, and
// centred on their lines. Layout happens later, on the paint device that the caller has set.
// Returns false, saying which, when a picture cannot be read.
bool BuildHelpDocument(QTextDocument& doc, const QString& markdown, const QDir& folder,
                       QString& error);

// Narrows every picture wider than `width` layout pixels to that width, keeping its shape.
void FitPictures(QTextDocument& doc, double width);

// The text of the first heading, or an empty text when the document has none.
QString DocumentTitle(const QTextDocument& doc);

} // namespace karvel::helpgen
