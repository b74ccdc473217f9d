// SPDX-License-Identifier: MIT
// The two build tools, run as separate programs the way the build runs them.
#include "pixel_checks.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the two build tools, karvel_svgrender and karvel_helpgen, as child processes and checks
// what they leave in a scratch folder: PNG sizes and transparency, PDF page counts, embedded fonts
// and images, and for refused requests a non-zero exit, an error signed with the tool's name and
// no output file. RunTool collects the exit code and standard error into an Outcome; Out, Guide
// and InScratch build paths inside the QTemporaryDir, whose validity initTestCase checks before
// the other tests run. The last test reads the guide the build itself wrote, not one made here.
struct Outcome {
    // RunTool returns this default when the tool times out or crashes, so such a run reads as exit
    // code -1 with no errors.
    int exitCode = -1;
    QString errors;
};

Outcome RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Up to 120 seconds; a crash or a timeout leaves exitCode at -1 and errors empty.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    // Only standard error is kept; standard output is never read.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, so the following startsWith checks fail instead of
    // the test stopping on an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt's PDF writer names every page object "/Type /Page" and the page tree "/Type /Pages".
int CountPdfPages(const QByteArray& pdf) {
    // The lookahead leaves out the page tree: "/Type /Pages" is not counted, while "/Type/Page"
    // is; Latin-1 maps every byte to one character, so binary streams in the PDF cannot break the
    // decoding.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

QString Picture(const char* name) {
    // The SVG masters in the source tree, not the copies in the resources.
    return QStringLiteral(KARVEL_PICTURES_DIR "/") + QString::fromLatin1(name);
}

// A build tool as a refused request sees it: the program, the name it signs its errors with, and
// the scratch file its rows ask it to write, which must not appear.
struct Tool {
    // The executable's path as the build gives it.
    QString program;
    // Must appear in the error text followed by ": ".
    QString name;
    // A file name inside the scratch folder, matching the one the row's arguments write to.
    QString output;
};

} // namespace

// Lets Tool be a column of QTest data rows.
Q_DECLARE_METATYPE(Tool)

class ToolsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void svgrenderWritesTheRequestedSize_data();
    void svgrenderWritesTheRequestedSize();
    void svgrenderKeepsTheGroundTransparent();
    void helpgenWritesTheGuide();
    void helpgenFitsAShortTextOnOnePage();
    void helpgenShowsPictures();
    void helpgenNeedsItsPictures();
    void toolsRejectBadRequests_data();
    void toolsRejectBadRequests();
    void buildPutsTheGuideBesideTheProgram();

private:
    QString Out(const QString& name) const { return dir_.filePath(name); }
    // A guide of the given Markdown text in the scratch folder; its path.
    QString Guide(const char* name, const char* markdown) const;
    // Replaces "@" in each argument by the scratch folder.
    QStringList InScratch(const QStringList& arguments) const;

    // Shared by all tests, so files such as size.png carry over from one row to the next unless a
    // test removes them first.
    QTemporaryDir dir_;
};

void ToolsTest::initTestCase() {
    QVERIFY(dir_.isValid());
}

QStringList ToolsTest::InScratch(const QStringList& arguments) const {
    QStringList result;
    // Taken by value, so replace changes the copy and every "@" in it becomes the scratch path.
    for (QString argument : arguments) {
        result << argument.replace(QLatin1Char('@'), dir_.path());
    }
    return result;
}

void ToolsTest::svgrenderWritesTheRequestedSize_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("icon at 16") << Picture("karvel.svg") << QStringList{"16"} << QSize(16, 16);
    QTest::newRow("icon at 48") << Picture("karvel.svg") << QStringList{"48"} << QSize(48, 48);
    // One number is the width; the tool derives the height from the aspect, 236 * 462 / 231 = 472.
    QTest::newRow("schematic at 2x, height from its aspect")
        << Picture("schematic.svg") << QStringList{"462"} << QSize(462, 472);
    // Two numbers set both sides, so the picture is stretched to 100 x 50.
    QTest::newRow("schematic stretched")
        << Picture("schematic.svg") << QStringList{"100", "50"} << QSize(100, 50);
}

void ToolsTest::svgrenderWritesTheRequestedSize() {
    QFETCH(QString, picture);
    QFETCH(QStringList, sizes);
    QFETCH(QSize, expected);
    const QString png = Out(QStringLiteral("size.png"));
    // Removed so that a tool that exits 0 without writing cannot pass on the file of the previous
    // row.
    QFile::remove(png);
    const Outcome outcome = RunTool(KARVEL_SVGRENDER, QStringList{picture, png} + sizes);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QImage image(png);
    QCOMPARE(image.size(), expected);
    QVERIFY(CountInk(image, image.rect(), Ink::Transparent) < image.width() * image.height() / 2);
}

void ToolsTest::svgrenderKeepsTheGroundTransparent() {
    const QString png = Out(QStringLiteral("help.png"));
    const Outcome outcome =
        RunTool(KARVEL_SVGRENDER, {Picture("help.svg"), png, QStringLiteral("32")});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QImage image(png);
    QVERIFY(image.hasAlphaChannel());
    QVERIFY(IsInk(image.pixelColor(0, 0), Ink::Transparent));
    // At 32 pixels, (0, 0) lies outside the disc and (5, 17) on it.
    QVERIFY(IsInk(image.pixelColor(5, 17), Ink::Blue));
}

void ToolsTest::helpgenWritesTheGuide() {
    const QString pdf = Out(QStringLiteral("help.pdf"));
    // The real guide source is used, so the page count and font checks describe the shipped guide.
    const Outcome outcome = RunTool(KARVEL_HELPGEN, {KARVEL_HELP_SOURCE, pdf});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QByteArray bytes = ReadAll(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(CountPdfPages(bytes) > 2);
    // The Cyrillic text needs the DejaVu faces embedded; a fallback face would name another
    // font here.
    QVERIFY(bytes.contains("DejaVuSans"));
    QVERIFY(bytes.contains("DejaVuSansMono"));
}

void ToolsTest::helpgenFitsAShortTextOnOnePage() {
    const QString source = Out(QStringLiteral("short.md"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A heading, one line with a formula and a two-by-two table: small enough that more than one
    // page means the tool breaks pages too early.
    file.write("# Заголовок\n\nКороткий текст, Iд = Uo / (R1 + R2).\n\n| А | Б |\n|---|---|\n"
               "| 1 | 2 |\n");
    file.close();
    const QString pdf = Out(QStringLiteral("short.pdf"));
    const Outcome outcome = RunTool(KARVEL_HELPGEN, {source, pdf});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    QCOMPARE(CountPdfPages(ReadAll(pdf)), 1);
}

QString ToolsTest::Guide(const char* name, const char* markdown) const {
    const QString path = Out(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(markdown);
    }
    return path;
}

// A guide with a picture wider than the page: the picture is read from the guide's folder and
// goes into the PDF, narrowed to the text, which stays on one page with it.
void ToolsTest::helpgenShowsPictures() {
    // 2000 pixels is wider than any PDF text width, so the tool must narrow it to fit.
    QImage wide(2000, 300, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    QVERIFY(wide.save(Out(QStringLiteral("wide.png"))));
    const QString pdf = Out(QStringLiteral("picture.pdf"));
    const Outcome outcome = RunTool(
        KARVEL_HELPGEN,
        {Guide("picture.md",
               "# Заголовок\n\nТекст перед рисунком.\n\n![Рисунок](wide.png)\n\nТекст после.\n"),
         pdf});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    const QByteArray bytes = ReadAll(pdf);
    QCOMPARE(CountPdfPages(bytes), 1);
    QVERIFY(bytes.contains("/Subtype /Image"));
    // The image keeps its pixel width in the PDF even though it is shown narrower on the page.
    QVERIFY(bytes.contains("/Width 2000"));
}

void ToolsTest::helpgenNeedsItsPictures() {
    const Outcome outcome =
        RunTool(KARVEL_HELPGEN, {Guide("lost.md", "# Заголовок\n\n![Рисунок](none.png)\n"),
                                 Out(QStringLiteral("b.pdf"))});
    // The picture named in the guide does not exist in the scratch folder, so the tool must
    // refuse.
    QCOMPARE_NE(outcome.exitCode, 0);
    QVERIFY2(outcome.errors.contains(QStringLiteral("cannot read the picture")) &&
                 outcome.errors.contains(QStringLiteral("none.png")),
             qPrintable(outcome.errors));
    // A refused guide leaves no partial PDF behind.
    QVERIFY(!QFile::exists(Out(QStringLiteral("b.pdf"))));
}

void ToolsTest::toolsRejectBadRequests_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Each row's arguments write to the Tool's output name, so the final absence check looks at
    // the right file.
    const Tool svgrender{KARVEL_SVGRENDER, "karvel_svgrender", "a.png"};
    const Tool helpgen{KARVEL_HELPGEN, "karvel_helpgen", "b.pdf"};
    // Rows are named like "karvel_svgrender: no width"; returning the QTestData lets each call
    // stream in the remaining columns.
    const auto row = [](const Tool& tool, const char* name) -> QTestData& {
        return QTest::addRow("%s: %s", qPrintable(tool.name), name) << tool;
    };
    const QString help = Picture("help.svg");
    row(svgrender, "no arguments") << QStringList{} << "usage";
    row(svgrender, "no width") << QStringList{help, "@/a.png"} << "usage";
    row(svgrender, "missing picture")
        << QStringList{"@/none.svg", "@/a.png", "16"} << "cannot read";
    // The Markdown guide handed over as a picture must be refused like a missing file.
    row(svgrender, "not a picture")
        << QStringList{KARVEL_HELP_SOURCE, "@/a.png", "16"} << "cannot read";
    // Zero, a word and a negative height all expect the same message, so only positive whole
    // numbers are accepted.
    row(svgrender, "width zero") << QStringList{help, "@/a.png", "0"} << "whole numbers";
    row(svgrender, "width in words") << QStringList{help, "@/a.png", "big"} << "whole numbers";
    row(svgrender, "bad height") << QStringList{help, "@/a.png", "16", "-4"} << "whole numbers";
    // A nested folder that does not exist, so writing fails rather than the folder being made.
    row(svgrender, "folder missing")
        << QStringList{help, "@/no/such/a.png", "16"} << "cannot write";
    row(helpgen, "no arguments") << QStringList{} << "usage";
    row(helpgen, "no output") << QStringList{KARVEL_HELP_SOURCE} << "usage";
    row(helpgen, "missing source") << QStringList{"@/none.md", "@/b.pdf"} << "cannot read";
    row(helpgen, "folder missing")
        << QStringList{KARVEL_HELP_SOURCE, "@/no/such/b.pdf"} << "cannot write";
}

void ToolsTest::toolsRejectBadRequests() {
    QFETCH(Tool, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The "@" placeholders become the scratch folder only here, at run time, since the folder's
    // path is known only once dir_ exists.
    const Outcome outcome = RunTool(tool.program, InScratch(arguments));
    QCOMPARE_NE(outcome.exitCode, 0);
    QVERIFY2(outcome.errors.contains(tool.name + QStringLiteral(": ")) &&
                 outcome.errors.contains(message),
             qPrintable(outcome.errors));
    // A refused request must write nothing, even when the failure is found late.
    QVERIFY(!QFile::exists(Out(tool.output)));
}

// The help button opens help.pdf from the folder of the executable; the build must put it there.
void ToolsTest::buildPutsTheGuideBesideTheProgram() {
    const QByteArray bytes = ReadAll(QStringLiteral(KARVEL_BUILT_HELP));
    // The path itself is the failure message, so a missing or wrong file shows where it was looked
    // for.
    QVERIFY2(bytes.startsWith("%PDF-"), KARVEL_BUILT_HELP);
    QVERIFY(CountPdfPages(bytes) > 2);
}

QTEST_MAIN(ToolsTest)
#include "tools_test.moc"
