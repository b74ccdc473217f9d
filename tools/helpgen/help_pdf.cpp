// SPDX-License-Identifier: MIT
#include "help_pdf.h"

#include "help_document.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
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

bool BreakBefore(QTextBlock block) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
    return true;
}

// A heading must share its page with at least the first line of what follows it.
bool IsStrandedHeading(const QTextBlock& block, const QAbstractTextDocumentLayout& layout,
                       double pageHeight) {
    const QTextBlock next = block.next();
    if (block.blockFormat().headingLevel() == 0 || !next.isValid() ||
        block.blockFormat().pageBreakPolicy() != QTextFormat::PageBreak_Auto) {
        return false;
    }
    const double top = layout.blockBoundingRect(block).top();
    const double nextFirstLineBottom =
        layout.blockBoundingRect(next).top() + next.layout()->lineAt(0).rect().bottom();
    return PageOf(top, pageHeight) != PageOf(nextFirstLineBottom, pageHeight);
}

// A table that fits on one page must not be split across two.
bool IsSplitTable(QTextTable& table, const QAbstractTextDocumentLayout& layout, double pageHeight) {
    const QRectF box = layout.frameBoundingRect(&table);
    return table.format().pageBreakPolicy() == QTextFormat::PageBreak_Auto &&
           box.height() < pageHeight &&
           PageOf(box.top(), pageHeight) != PageOf(box.bottom(), pageHeight);
}

// Moves the first stranded heading or split table to the next page. Each move shifts
// everything after it, so the caller repeats until nothing is left to move.
bool KeepFirstBrokenPartTogether(QTextDocument& doc) {
    const double pageHeight = doc.pageSize().height();
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (IsStrandedHeading(block, layout, pageHeight)) {
            return BreakBefore(block);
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
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * body.height(), body.width(), body.height());
        // The layout draws every block that touches the clip, whole: a paragraph that starts at
        // the foot of a page would also print its next-page lines into the footer.
        painter.setClipRect(context.clip);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

} // namespace

bool WriteHelpPdf(const QString& markdown, const QString& pdfPath, QString& error) {
    QImage layoutDevice = LayoutDevice();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&layoutDevice);
    BuildHelpDocument(doc, markdown);

    QPdfWriter writer(pdfPath);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     kPageMarginsMm, QPageLayout::Millimeter));
    writer.setTitle(DocumentTitle(doc));
    writer.setCreator(QStringLiteral("Karvel"));
    const QRectF paintArea = writer.pageLayout().paintRectPixels(writer.resolution());
    const double scale = double(writer.resolution()) / kLayoutDpi;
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
    return true;
}

} // namespace karvel::helpgen
