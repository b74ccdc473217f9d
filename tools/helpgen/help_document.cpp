// SPDX-License-Identifier: MIT
#include "help_document.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <vector>

namespace karvel::helpgen {
namespace {

// The faces come with the fonts-dejavu-core package and cover Cyrillic; the PDF embeds them.
constexpr char kTextFace[] = "DejaVu Sans";
constexpr char kCodeFace[] = "DejaVu Sans Mono";
constexpr double kTextPoints = 10;
constexpr double kCodePoints = 9;

// Space above a heading by its level (index 1 = "#"), in layout pixels at 96 DPI; the title
// starts the first page and needs none.
constexpr std::array<double, 7> kHeadingSpaceAbove{0, 0, 18, 12, 10, 8, 8};
constexpr double kParagraphSpaceBelow = 6;
constexpr double kListItemSpaceBelow = 1;
constexpr double kLineHeightPercent = 125;
constexpr double kCodeSpaceAround = 8;
constexpr double kLastCodeLineHeightPercent = 150;

const QColor kHeadingColour(0x1d, 0x4f, 0x91);
const QColor kRuleColour(0x9a, 0xa4, 0xb0);
const QColor kTableHeadShade(0xe8, 0xee, 0xf6);
const QColor kCodeShade(0xf2, 0xf2, 0xf2);

bool IsCodeBlock(const QTextBlock& block) {
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

void SelectWholeBlock(QTextCursor& cursor) {
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
}

void StyleHeading(QTextCursor& cursor, int level) {
    QTextBlockFormat block;
    block.setTopMargin(kHeadingSpaceAbove[std::min<std::size_t>(level, 6)]);
    block.setBottomMargin(level == 1 ? 14 : 4);
    if (level == 1) {
        block.setAlignment(Qt::AlignHCenter);
    }
    cursor.mergeBlockFormat(block);
    QTextCharFormat chars;
    chars.setForeground(kHeadingColour);
    SelectWholeBlock(cursor);
    cursor.mergeCharFormat(chars);
}

// Each line of a code block is a block of its own. The shading covers the lines but not their
// margins: the last line is made taller, to leave room inside the shading under its letters,
// and the run keeps the usual paragraph spaces to the text around it, so that the box does not
// touch the next paragraph.
void StyleCode(QTextCursor& cursor) {
    const QTextBlock line = cursor.block();
    const bool first = !line.previous().isValid() || !IsCodeBlock(line.previous());
    const bool last = !line.next().isValid() || !IsCodeBlock(line.next());
    QTextBlockFormat block;
    block.setBackground(kCodeShade);
    block.setLeftMargin(12);
    block.setLineHeight(last ? kLastCodeLineHeightPercent : 100,
                        QTextBlockFormat::ProportionalHeight);
    block.setTopMargin(first ? kCodeSpaceAround : 0);
    block.setBottomMargin(last ? kCodeSpaceAround : 0);
    cursor.mergeBlockFormat(block);
}

// Paragraphs are spaced apart; the items of a list and the lines of a table cell stay
// together, and the last item of a list keeps the usual space to what follows.
void StyleParagraph(QTextCursor& cursor) {
    QTextBlockFormat block;
    block.setLineHeight(kLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    const QTextList* list = cursor.currentList();
    const bool listGoesOn = list != nullptr && cursor.block().next().textList() == list;
    const bool packed = cursor.currentTable() != nullptr || listGoesOn;
    // The Markdown reader also puts space above each paragraph; only the space below counts.
    block.setTopMargin(0);
    block.setBottomMargin(packed ? kListItemSpaceBelow : kParagraphSpaceBelow);
    cursor.mergeBlockFormat(block);
}

// The Markdown reader marks code with the system's fixed font; give every such run the face
// that the PDF embeds, so that the report sample keeps its columns.
void StyleFixedPitchRuns(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().fontFixedPitch() && !IsCodeBlock(block)) {
                continue;
            }
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat chars;
            chars.setFontFamilies({QString::fromLatin1(kCodeFace)});
            chars.setFontPointSize(kCodePoints);
            cursor.mergeCharFormat(chars);
        }
    }
}

void StyleBlocks(QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            StyleHeading(cursor, level);
        } else if (IsCodeBlock(block)) {
            StyleCode(cursor);
        } else {
            StyleParagraph(cursor);
        }
    }
}

// Tables get thin horizontal rules under every row and a shaded, bold header row that is
// repeated when a table runs onto the next page.
void StyleTable(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    format.setTopMargin(2);
    format.setBottomMargin(10);
    format.setHeaderRowCount(1);
    table.setFormat(format);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBottomBorder(row == 0 ? 1.0 : 0.5);
            cellFormat.setBottomBorderBrush(kRuleColour);
            cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            if (row == 0) {
                cellFormat.setBackground(kTableHeadShade);
                cellFormat.setFontWeight(QFont::Bold);
            }
            cell.setFormat(cellFormat);
        }
    }
}

void StyleTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            StyleTable(*table);
        }
    }
}

// Where each picture stands in the document, with its format.
struct PicturePlace {
    int position;
    QTextImageFormat format;
};

std::vector<PicturePlace> Pictures(const QTextDocument& doc) {
    std::vector<PicturePlace> places;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                places.push_back({it.fragment().position(), format.toImageFormat()});
            }
        }
    }
    return places;
}

// Each picture from the guide's folder into the document's resources, under the name the text
// gives it, its line centred.
bool LoadPictures(QTextDocument& doc, const QDir& folder, QString& error) {
    for (const PicturePlace& place : Pictures(doc)) {
        const QString path = folder.filePath(place.format.name());
        const QImage picture(path);
        if (picture.isNull()) {
            error = QStringLiteral("cannot read the picture %1").arg(path);
            return false;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(place.format.name()), picture);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        QTextCursor(doc.findBlock(place.position)).mergeBlockFormat(centred);
    }
    return true;
}

} // namespace

bool BuildHelpDocument(QTextDocument& doc, const QString& markdown, const QDir& folder,
                       QString& error) {
    QFont text{QString::fromLatin1(kTextFace)};
    text.setPointSizeF(kTextPoints);
    doc.setDefaultFont(text);
    doc.setDocumentMargin(0);
    doc.setUseDesignMetrics(true);
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    StyleBlocks(doc);
    StyleFixedPitchRuns(doc);
    StyleTables(doc);
    return LoadPictures(doc, folder, error);
}

void FitPictures(QTextDocument& doc, double width) {
    for (PicturePlace& place : Pictures(doc)) {
        const QImage picture =
            doc.resource(QTextDocument::ImageResource, QUrl(place.format.name())).value<QImage>();
        if (picture.isNull() || picture.width() <= width) {
            continue;
        }
        place.format.setWidth(width);
        place.format.setHeight(picture.height() * width / picture.width());
        QTextCursor cursor(&doc);
        cursor.setPosition(place.position);
        cursor.setPosition(place.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(place.format);
    }
}

QString DocumentTitle(const QTextDocument& doc) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            return block.text().trimmed();
        }
    }
    return {};
}

} // namespace karvel::helpgen
