// SPDX-License-Identifier: MIT
#include "help_pdf.h"

#include "help_document.h"
#include "pdf_outline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace karvel::helpgen {
namespace {

// The document is laid out at 96 pixels per inch on a device of its own, whatever screen the
// tool happens to run on, and painted onto the PDF scaled by the writer's resolution. Sizes in
// the formats (margins, borders, indents) therefore keep their on-screen meaning.
constexpr int kLayoutDpi = 96;
constexpr double kInchesPerMetre = 39.3700787;
const QMarginsF kPageMarginsMm(22, 18, 22, 14);
constexpr double kFooterHeight = 28; // layout pixels kept free at the foot of each page
constexpr double kFooterPoints = 8;
constexpr char kFooterText[] = "Karvel. Руководство пользователя";

QImage LayoutDevice() {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(kLayoutDpi * kInchesPerMetre));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

int PageOf(double y, double pageHeight) {
    return int(std::floor(y / pageHeight));
}

void SetBreakBefore(QTextBlock block, QTextFormat::PageBreakFlags policy) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(policy);
    QTextCursor(block).mergeBlockFormat(format);
}

bool BreakBefore(QTextBlock block) {
    SetBreakBefore(block, QTextFormat::PageBreak_AlwaysBefore);
    return true;
}

bool IsCode(const QTextBlock& block) {
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

// The top of a block's first or last line in the document.
double LineTop(const QTextBlock& block, bool last) {
    const QTextLayout& lines = *block.layout();
    const QTextLine line = lines.lineAt(last ? lines.lineCount() - 1 : 0);
    return lines.position().y() + line.y();
}

// The page a block's first or last line is on. Its middle decides: a line that the layout
// moves onto the next page may start a fraction of a pixel above the page's top, as the layout
// rounds its positions to 1/64 pixel.
int LinePage(const QTextBlock& block, bool last, double pageHeight) {
    const QTextLayout& lines = *block.layout();
    const QTextLine line = lines.lineAt(last ? lines.lineCount() - 1 : 0);
    return PageOf(LineTop(block, last) + line.height() / 2, pageHeight);
}

// A heading must share its page with at least the first line of what follows it. Moving it
// also takes back a break that an earlier pass put before that text, which follows the
// heading onto the new page by itself.
bool MoveStrandedHeading(const QTextBlock& block, double pageHeight) {
    const QTextBlock next = block.next();
    if (block.blockFormat().headingLevel() == 0 || !next.isValid() ||
        block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto ||
        LinePage(block, false, pageHeight) == LinePage(next, false, pageHeight)) {
        return false;
    }
    SetBreakBefore(next, QTextFormat::PageBreak_Auto);
    return BreakBefore(block);
}

// Qt's layout draws a paragraph that runs from one page onto the next on both pages, clipped,
// with the line beside the page break in both: invisible, but in the text layer twice, so that
// copying and searching find it twice. A paragraph, and a run of code lines, is therefore kept
// on one page: when it starts on one page and ends on the next, it moves to the next. Every
// paragraph of the guide is far shorter than a page.
bool MoveSplitParagraph(const QTextBlock& block, double pageHeight) {
    if (QTextCursor(block).currentTable() != nullptr ||
        (IsCode(block) && block.previous().isValid() && IsCode(block.previous()))) {
        return false;
    }
    QTextBlock last = block;
    while (IsCode(block) && last.next().isValid() && IsCode(last.next())) {
        last = last.next();
    }
    if (block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
        return false;
    }
    // A first line that the layout leaves starting above the top of the page it belongs to (it
    // may, by a pixel or two, after a table) is drawn at the foot of the page before as well.
    const int first = LinePage(block, false, pageHeight);
    if (LineTop(block, false) < first * pageHeight) {
        return BreakBefore(block);
    }
    if (first == LinePage(last, true, pageHeight)) {
        return false;
    }
    return BreakBefore(block);
}

// The space below a paragraph that ends a page has no use there, and running into the next
// page it would make the layout draw the paragraph on that page too, unseen but in the text
// layer: it is taken away.
bool TrimSpaceAtPageEnd(const QTextBlock& block, const QAbstractTextDocumentLayout& layout,
                        double pageHeight) {
    if (block.blockFormat().bottomMargin() == 0 || QTextCursor(block).currentTable() != nullptr) {
        return false;
    }
    const QRectF box = layout.blockBoundingRect(block);
    if (LinePage(block, true, pageHeight) == PageOf(box.bottom(), pageHeight)) {
        return false;
    }
    QTextBlockFormat format;
    format.setBottomMargin(0);
    QTextCursor(block).mergeBlockFormat(format);
    return true;
}

// A table that fits on one page must not be split across two.
bool IsSplitTable(QTextTable& table, const QAbstractTextDocumentLayout& layout, double pageHeight) {
    const QRectF box = layout.frameBoundingRect(&table);
    return table.format().pageBreakPolicy() == QTextFormat::PageBreak_Auto &&
           box.height() < pageHeight &&
           PageOf(box.top(), pageHeight) != PageOf(box.bottom(), pageHeight);
}

// Moves the first stranded heading, split paragraph or split table to the next page. Each
// move shifts everything after it, so the caller repeats until nothing is left to move.
bool KeepFirstBrokenPartTogether(QTextDocument& doc) {
    // The layout goes ahead in steps, on a timer; the page count waits for it to finish, so that
    // every block's lines exist when they are looked at.
    doc.pageCount();
    const double pageHeight = doc.pageSize().height();
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (MoveStrandedHeading(block, pageHeight) || MoveSplitParagraph(block, pageHeight) ||
            TrimSpaceAtPageEnd(block, layout, pageHeight)) {
            return true;
        }
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (table != nullptr && block == table->cellAt(0, 0).firstCursorPosition().block() &&
            IsSplitTable(*table, layout, pageHeight)) {
            QTextTableFormat format = table->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            table->setFormat(format);
            return true;
        }
    }
    return false;
}

// The footer is drawn in the writer's own coordinates, so that its point size is the printed
// one; body is the text area in layout pixels and scale turns those into the writer's.
void DrawFooter(QPainter& painter, const QSizeF& body, double scale, int page, int pages) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kFooterPoints);
    painter.setFont(font);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    const double rule = (body.height() + 10) * scale;
    painter.drawLine(QPointF(0, rule), QPointF(body.width() * scale, rule));
    const QRectF line(0, rule, body.width() * scale, (kFooterHeight - 10) * scale);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kFooterText));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 из %2").arg(page).arg(pages));
}

void PaintPages(QTextDocument& doc, QPdfWriter& writer, QPainter& painter) {
    const QSizeF body = doc.pageSize();
    const double scale = double(writer.resolution()) / kLayoutDpi;
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        DrawFooter(painter, body, scale, page + 1, pages);
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -page * body.height());
        const QRectF pageRect(0, page * body.height(), body.width(), body.height());
        // The layout draws every block that touches the clip, whole: a paragraph that starts at
        // the foot of a page would also print its next-page lines into the footer.
        painter.setClipRect(pageRect);
        // The layout also draws a line whose top lies up to a pixel above the clip's foot, and
        // the first line on a page can start a fraction of a pixel above the page's top (its
        // positions are rounded to 1/64 pixel): so that such a line is not written into the
        // text layer of the page before as well, the layout's clip ends a pixel short of the
        // page's foot, where no line of this page starts.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = pageRect.adjusted(0, 0, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

// The headings, for the outline: where each one's first line lies on the printed page, in
// points from the page's bottom left corner.
std::vector<OutlineEntry> Headings(const QTextDocument& doc, const QPageLayout& page) {
    const double pageHeight = doc.pageSize().height();
    const QMarginsF margins = page.margins(QPageLayout::Point);
    const double paperHeight = page.fullRect(QPageLayout::Point).height();
    constexpr double kPointsPerPixel = 72.0 / kLayoutDpi;
    std::vector<OutlineEntry> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) {
            continue;
        }
        const int onPage = LinePage(block, false, pageHeight);
        const double inPage = std::max(0.0, LineTop(block, false) - onPage * pageHeight);
        const double fromTop = margins.top() + inPage * kPointsPerPixel;
        headings.push_back(
            {block.text().trimmed(), level, onPage, margins.left(), paperHeight - fromTop});
    }
    return headings;
}

} // namespace

bool WriteHelpPdf(const QString& markdown, const QDir& folder, const QString& pdfPath,
                  QString& error) {
    QImage layoutDevice = LayoutDevice();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&layoutDevice);
    if (!BuildHelpDocument(doc, markdown, folder, error)) {
        return false;
    }

    // Qt writes the pages into memory; the file itself is written with the outline added.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pages);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kPageMarginsMm, QPageLayout::Millimeter));
    writer.setTitle(DocumentTitle(doc));
    writer.setCreator(QStringLiteral("Karvel"));
    const QRectF paintArea = writer.pageLayout().paintRectPixels(writer.resolution());
    const double scale = double(writer.resolution()) / kLayoutDpi;
    // The pictures take their sizes before the page size lays the document out.
    FitPictures(doc, paintArea.width() / scale);
    doc.setPageSize(QSizeF(paintArea.width() / scale, paintArea.height() / scale - kFooterHeight));
    while (KeepFirstBrokenPartTogether(doc)) {
        // each pass moves one heading or table; the layout follows on the next query
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("cannot write %1").arg(pdfPath);
        return false;
    }
    PaintPages(doc, writer, painter);
    if (!painter.end()) {
        error = QStringLiteral("cannot finish %1").arg(pdfPath);
        return false;
    }
    return WriteWithOutline(pages.data(), Headings(doc, writer.pageLayout()), pdfPath, error);
}

} // namespace karvel::helpgen
