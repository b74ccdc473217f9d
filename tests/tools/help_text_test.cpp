// SPDX-License-Identifier: MIT
// The user's guide as a PDF reader sees it, read with poppler's tools: its text layer holds every
// sentence of the guide as often as the guide has it (once, but for short sentences that recur),
// and no character more or less; its outline names every section in order and leads to the page
// that shows it.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>

namespace {

// A tool's standard output, or an empty text with the reason in `error`.
QString Run(const QString& program, const QStringList& arguments, QString& error) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = program + QLatin1String(": ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Spaces of every kind: the Markdown reader keeps a source line break inside a paragraph as a
// Unicode line separator.
QString WithoutSpaces(QString text) {
    static const QRegularExpression space(QStringLiteral("\\s+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(space);
}

// The pages' text without the footer the tool adds to every page ("Karvel. Руководство
// пользователя", "3 из 10"), which the guide's source does not have.
QStringList BodyPages(const QString& text) {
    static const QRegularExpression footer(
        QStringLiteral("^(Karvel\\. Руководство пользователя)? ?(\\d+ из \\d+)?$"));
    QStringList pages;
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (!footer.match(line.trimmed()).hasMatch()) {
                lines.append(line);
            }
        }
        pages.append(lines.join(QLatin1Char('\n')));
    }
    return pages;
}

struct Guide {
    QStringList sentences; // of the paragraphs, list items and headings
    QString text;          // everything the pages show: blocks, table cells, list numbers
    QStringList headings;
};

// The guide read with the same Markdown reader the tool uses.
Guide ReadGuide(const QString& markdown) {
    QTextDocument doc;
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    Guide guide;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A picture stands in the text as one object character, and in the PDF as no text.
        const QString text = block.text().remove(QChar::ObjectReplacementCharacter);
        // A numbered item's number is written as text; a bullet is drawn as a shape.
        const QTextList* list = block.textList();
        const bool numbered =
            list != nullptr && list->format().style() <= QTextListFormat::ListDecimal;
        guide.text += (numbered ? list->itemText(block) : QString()) + text;
        if (block.blockFormat().headingLevel() > 0) {
            guide.headings.append(text.trimmed());
        }
        if (QTextCursor(block).currentTable() == nullptr &&
            !block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            for (const QString& sentence : text.split(sentenceEnd, Qt::SkipEmptyParts)) {
                guide.sentences.append(sentence.trimmed());
            }
        }
    }
    return guide;
}

QString Sorted(QString text) {
    std::sort(text.begin(), text.end());
    return text;
}

} // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everySentenceAsOftenAsInTheGuide();
    void textLayerHoldsTheGuideExactly();
    void outlineLeadsToEverySection();

private:
    Guide FGuide;
    QStringList FPages; // the text of each page, without footers
};

void HelpTextTest::initTestCase() {
    QFile source(QStringLiteral(KARVEL_HELP_SOURCE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    FGuide = ReadGuide(QString::fromUtf8(source.readAll()));
    QVERIFY(FGuide.sentences.size() > 100);
    QString error;
    // In the order the text was drawn: the reader's default layout analysis would also join
    // a word broken at a hyphen ("по-прежнему") and drop the hyphen.
    const QString text =
        Run(QStringLiteral(KARVEL_PDFTOTEXT),
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
             QStringLiteral(KARVEL_BUILT_HELP), QStringLiteral("-")},
            error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    FPages = BodyPages(text);
}

// A line that a page break cuts was written on both pages; a sentence that holds it then shows
// up twice, or its start does.
void HelpTextTest::everySentenceAsOftenAsInTheGuide() {
    const QString pdf = WithoutSpaces(FPages.join(QString()));
    const QString guide = WithoutSpaces(FGuide.text);
    QStringList wrong;
    for (const QString& sentence : FGuide.sentences) {
        const QString bare = WithoutSpaces(sentence);
        const qsizetype inGuide = guide.count(bare);
        const qsizetype inPdf = pdf.count(bare);
        if (inPdf != inGuide) {
            wrong.append(
                QStringLiteral("%1x (guide %2x): %3").arg(inPdf).arg(inGuide).arg(sentence));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// Character for character, in any order (tables come out of the reader column by column): a
// line written twice, or a character that the text layer does not map back, shows here.
void HelpTextTest::textLayerHoldsTheGuideExactly() {
    const QString pdf = Sorted(WithoutSpaces(FPages.join(QString())));
    const QString guide = Sorted(WithoutSpaces(FGuide.text));
    if (pdf != guide) {
        QMap<QChar, int> difference;
        for (const QChar c : pdf) {
            ++difference[c];
        }
        for (const QChar c : guide) {
            --difference[c];
        }
        QStringList report;
        for (auto it = difference.cbegin(); it != difference.cend(); ++it) {
            if (it.value() != 0) {
                report.append(QStringLiteral("'%1' %2").arg(it.key()).arg(it.value()));
            }
        }
        QFAIL(qPrintable(QStringLiteral("more (+) or fewer (-) in the PDF: ") + report.join(", ")));
    }
}

void HelpTextTest::outlineLeadsToEverySection() {
    QString error;
    const QString xml = Run(QStringLiteral(KARVEL_PDFTOHTML),
                            {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                             QStringLiteral("-stdout"), QStringLiteral(KARVEL_BUILT_HELP)},
                            error);
    QVERIFY2(!xml.isEmpty(), qPrintable(error));
    static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]*)</item>"));
    QStringList titles;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString title = match.captured(2);
        const int page = match.captured(1).toInt();
        titles.append(title);
        QVERIFY2(page >= 1 && page <= FPages.size(), qPrintable(title));
        QVERIFY2(FPages[page - 1].contains(title), qPrintable(title));
    }
    QCOMPARE(titles, FGuide.headings);
    // The sections lie under the title, the subsections under their sections: three levels.
    for (const auto& [parent, child] :
         {std::pair{"Karvel — руководство пользователя", "Делитель напряжения"},
          std::pair{"Страница «Расчет»", "Поля страницы"},
          std::pair{"Страница «Подбор»", "Исходные данные"}}) {
        const QRegularExpression nested(
            QStringLiteral("%1</item>\\s*<outline>\\s*<item page=\"\\d+\">%2</item>")
                .arg(QString::fromUtf8(parent), QString::fromUtf8(child)));
        QVERIFY2(nested.match(xml).hasMatch(), child);
    }
}

QTEST_MAIN(HelpTextTest)
#include "help_text_test.moc"
