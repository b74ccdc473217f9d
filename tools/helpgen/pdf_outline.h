// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace karvel::helpgen {

// One entry of a PDF's outline (its bookmarks): a heading's text and level (1 for "#"), and
// where a click on it goes: the page (0-based) and the heading's top left corner in PDF points
// from the page's bottom left corner.
struct OutlineEntry {
    QString title;
    int level = 1;
    int page = 0;
    double left = 0;
    double top = 0;
};

// Qt's PDF writer has no outline: its catalogue names only the pages, the embedded files and
// the metadata. This writes `pdf`, a complete document, to `path` with an outline added: the
// entries in document order, each under the nearest earlier entry of a lower level, all open,
// and the document set to open with its outline shown. The text, fonts and pages stay as they
// are. An empty list writes the document unchanged but for the outline's empty root.
// On failure (not a PDF, a page number beyond the document, a file that cannot be written)
// returns false, says why in `error` and leaves no file at `path`.
//   {{"Karvel", 1, 0, 62, 790}, {"Делитель", 2, 0, 62, 600}} -> "Karvel" with "Делитель" under it
bool WriteWithOutline(const QByteArray& pdf, const std::vector<OutlineEntry>& entries,
                      const QString& path, QString& error);

} // namespace karvel::helpgen
