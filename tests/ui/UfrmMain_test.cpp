// SPDX-License-Identifier: MIT
// The main window's frame: caption, fixed size, design geometry at the screen's density, fonts,
// the start page and focus, and the help and About buttons.
#include "ui/UfrmMain.h"
#include "url_recorder.h"
#include "util/help_document.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <memory>

using namespace karvel;

// Each test gets a fresh TfrmMain from init, built with the separators "." and " ", and loses it
// in cleanup. The recorder lives for the whole run and catches the file URLs handed to the
// desktop.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void captionAndFixedSize();
    void frameGeometry_data();
    void frameGeometry();
    void startsOnTheCalculationPage();
    void everyControlTakesTheWindowFace();
    void pagesBuiltLaterTakeTheWindowFace();
    void tabGoesThroughThePageThenTheFrame_data();
    void tabGoesThroughThePageThenTheFrame();
    void buttonsCarryPicturesAndAccelerator();
    void helpIsLookedForBesideTheProgram();
    void helpButtonHandsTheDocumentToTheDesktop();
    void aboutButtonShowsTheAboutWindow();

private:
    // Looks a child of the window up by type and object name. A missing control ends the whole run
    // through qFatal instead of failing one test, so no later check dereferences a null pointer.
    template <typename W> W* Find(const char* name) const {
        W* w = window->findChild<W*>(QLatin1String(name));
        if (w == nullptr) {
            qFatal("no control %s", name);
        }
        return w;
    }
    std::unique_ptr<TfrmMain> window;
    test::UrlRecorder recorder;
};

void MainFrameTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    // Sends every file URL that QDesktopServices would open to the recorder's "record" slot, so
    // the help button's hand-off is captured and no viewer starts. The handler is removed in
    // cleanupTestCase while the recorder still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "record");
}

void MainFrameTest::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void MainFrameTest::init() {
    window = std::make_unique<TfrmMain>(NumberSeparators{".", " "});
    // Emptying the list lets each test see only the URLs it caused itself.
    recorder.urls.clear();
}

void MainFrameTest::cleanup() {
    window.reset();
}

void MainFrameTest::captionAndFixedSize() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Karvel"));
    // The window is pinned to the scaled design size: size, minimum and maximum all match, and
    // only the minimize and close buttons are offered.
    const QSize design(ScaleValue(713), ScaleValue(321));
    QCOMPARE(window->size(), design);
    QCOMPARE(window->minimumSize(), design);
    QCOMPARE(window->maximumSize(), design);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

// Rectangles are in design pixels at 96 DPI, and Qt geometry is relative to the parent widget. As
// a worked check, imSch's 4 + 231 + 4 = 239 and 4 + 236 + 4 = 244 match pnlSch's box.
void MainFrameTest::frameGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::newRow("pcMain") << "pcMain" << QRect(256, 8, 449, 305);
    QTest::newRow("pnlSch") << "pnlSch" << QRect(8, 28, 239, 244);
    QTest::newRow("imSch") << "imSch" << QRect(4, 4, 231, 236);
    QTest::newRow("pnlSchCap") << "pnlSchCap" << QRect(8, 8, 239, 24);
    QTest::newRow("btnHelp") << "btnHelp" << QRect(8, 280, 97, 33);
    QTest::newRow("btnAbout") << "btnAbout" << QRect(112, 280, 135, 33);
}

// Design pixels at 96 DPI, scaled to the screen's logical density.
void MainFrameTest::frameGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, design);
    const auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // Each of the four numbers goes through ScaleValue on its own. At 96 DPI the expected
    // rectangle is the design one, so pcMain stays 256,8 449 x 305.
    const QRect expected(ScaleValue(design.left()), ScaleValue(design.top()),
                         ScaleValue(design.width()), ScaleValue(design.height()));
    QCOMPARE(control->geometry(), expected);
}

void MainFrameTest::startsOnTheCalculationPage() {
    auto* pages = Find<QTabWidget>("pcMain");
    // Three pages with fixed Russian captions, and the calculation page is current before the
    // window is even shown.
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("Расчет"));
    QCOMPARE(pages->tabText(1), QStringLiteral("Подбор"));
    QCOMPARE(pages->tabText(2), QStringLiteral("Поиск"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tsCalc"));
    // Focus settles only once the window is active. Comparing focusWidget before the wait could
    // find no focus widget at all.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>("edUo"));
    // The schematic's caption strip covers the top of the picture's frame.
    QVERIFY(window->children().indexOf(Find<QWidget>("pnlSchCap")) >
            window->children().indexOf(Find<QWidget>("pnlSch")));
}

// No control keeps the design face; each keeps its own size and style.
void MainFrameTest::everyControlTakesTheWindowFace() {
    const QString face = window->font().family();
    // The window must have replaced the design face, while keeping its 8-point size.
    QVERIFY(face != QLatin1String("MS Sans Serif"));
    QCOMPARE(window->font().pointSize(), 8);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Menus and unnamed children, such as the inner parts of composite widgets, are left out.
        // Only the controls the form names are checked.
        if (qobject_cast<const QMenu*>(control) != nullptr || control->objectName().isEmpty()) {
            continue;
        }
        QVERIFY2(control->font().family() == face, qPrintable(control->objectName()));
        if (control->property("FitText").toBool()) {
            continue; // checked below
        }
        QVERIFY2(control->font().pointSize() == 8, qPrintable(control->objectName()));
    }
    // A hint keeps its design box and shows its whole text, at 8 points where the face allows
    // and a little smaller where it is wider than the box was designed for.
    for (const char* name : {"lblHint1", "lblHint2"}) {
        const auto* hint = Find<QLabel>(name);
        // The label's wrapped text needs no more height than the label has at its current width,
        // so no line is cut off. The allowed size is 6 to 8 points.
        QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(), name);
        QVERIFY2(hint->font().pointSizeF() <= 8 && hint->font().pointSizeF() >= 6, name);
    }
    // Weight stays per control after the face change. The Uo label and edit stay bold, while the
    // tolerance edit and the first hint stay normal.
    QVERIFY(Find<QLabel>("lblUoc")->font().bold());
    QVERIFY(Find<QLineEdit>("edUo")->font().bold());
    QVERIFY(!Find<QLineEdit>("edUoTol")->font().bold());
    QVERIFY(!Find<QLabel>("lblHint1")->font().bold());
}

// The selection and designer pages build their controls when first shown, after start-up gave
// the window its face: theirs take it too, and their captions are sized in it.
void MainFrameTest::pagesBuiltLaterTakeTheWindowFace() {
    // Showing comes first because choosing a page builds it. The loop starts at page 1, since page
    // 0 was checked by the previous test.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* pages = Find<QTabWidget>("pcMain");
    const QString face = window->font().family();
    for (int page = 1; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const QList<QWidget*> controls = pages->currentWidget()->findChildren<QWidget*>();
        // More than 20 children guards against passing on an empty or unbuilt page.
        QVERIFY(controls.size() > 20);
        for (const QWidget* control : controls) {
            if (qobject_cast<const QMenu*>(control) != nullptr || control->objectName().isEmpty()) {
                continue;
            }
            const QString name = control->objectName();
            QVERIFY2(control->font().family() == face, qPrintable(name));
            QVERIFY2(control->font().pointSize() == 8, qPrintable(name));
            if (const auto* label = qobject_cast<const QLabel*>(control);
                label != nullptr && label->property("AutoSize").toBool()) {
                // An AutoSize caption at least as wide as its size hint shows its whole text in
                // the window's face.
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
            }
        }
    }
    // These lookups come after the loop. Until each page has been chosen its controls may not
    // exist, and Find would end the run.
    QVERIFY(Find<QLabel>("lblUoFit")->font().bold());
    QVERIFY(!Find<QWidget>("gbLim")->font().bold());
}

void MainFrameTest::tabGoesThroughThePageThenTheFrame_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    // "qt_tabwidget_tabbar" is Qt's own object name for a QTabWidget's tab bar. The frame's three
    // stops close every page's circle. The calculation page has 18 + 3 = 21 stops and the
    // selection page 20 + 3 = 23.
    const QStringList frame{"qt_tabwidget_tabbar", "btnHelp", "btnAbout"};
    QTest::newRow("calculation page")
        << 0
        << QStringList{"edUo",    "edR1",     "edR2",    "edUoTol", "updUoTol", "updR1Tol",
                       "edR1Tol", "updR2Tol", "edR2Tol", "edId",    "edU1",     "edU2",
                       "stIdUp",  "stIdDn",   "stU1Up",  "stU1Dn",  "stU2Up",   "stU2Dn"} +
               frame;
    QTest::newRow("selection page")
        << 1
        << QStringList{"edUoFit",      "trUoFit",      "edR1Fit",      "trR1Fit",
                       "edR2Fit",      "trR2Fit",      "edIFit",       "edU1Fit",
                       "edU2Fit",      "edIMaxValue",  "edIMinValue",  "edU1MaxValue",
                       "edU1MinValue", "edU2MinValue", "edU2MaxValue", "edTol",
                       "trTol",        "edlPdValue",   "edlP1Value",   "edlP2Value"} +
               frame;
}

// Tab walks the controls of the page shown, then the page tabs and the two buttons, and comes
// round to the page's first control; Shift+Tab walks the same circle backwards. The focus
// comes to the page's first control when the page is chosen.
void MainFrameTest::tabGoesThroughThePageThenTheFrame() {
    QFETCH(int, page);
    QFETCH(QStringList, order);

    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Find<QTabWidget>("pcMain")->setCurrentIndex(page);
    // Choosing the page must already put the focus on its first control, before any key is
    // pressed.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
    // Presses the key on whatever holds the focus and records where the focus lands, step by step.
    const auto walk = [](Qt::Key key, qsizetype steps) {
        QStringList names;
        for (qsizetype i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    };
    // With 21 Tab presses from edUo the walk yields edR1 through btnAbout and then edUo again.
    // That is the list rotated by one, which proves the circle closes.
    QCOMPARE(walk(Qt::Key_Tab, order.size()), order.mid(1) + order.mid(0, 1));
    QStringList backwards(order.rbegin(), order.rend());
    // Backtab from the first control goes first to the last stop, btnAbout, and ends on edUo after
    // a full circle. That is exactly the reversed list.
    QCOMPARE(walk(Qt::Key_Backtab, order.size()), backwards);
}

void MainFrameTest::buttonsCarryPicturesAndAccelerator() {
    auto* help = Find<QPushButton>("btnHelp");
    auto* about = Find<QPushButton>("btnAbout");
    // The "&" marks the help button's accelerator, which the shortcut check confirms as Alt+С. The
    // About caption carries none.
    QCOMPARE(help->text(), QStringLiteral("&Справка..."));
    QCOMPARE(about->text(), QStringLiteral("О программе..."));
    QCOMPARE(help->shortcut(), QKeySequence(QStringLiteral("Alt+С")));
    for (const QPushButton* button : {help, about}) {
        QVERIFY(!button->icon().isNull());
        // Icons are 16 x 16 design pixels, scaled like the geometry.
        QCOMPARE(button->iconSize(), QSize(ScaleValue(16), ScaleValue(16)));
    }
}

// The program's own folder first, then the installed data folder; never the working folder.
void MainFrameTest::helpIsLookedForBesideTheProgram() {
    QTemporaryDir program;
    QTemporaryDir data;
    QTemporaryDir working;
    QVERIFY(program.isValid() && data.isValid() && working.isValid());
    // Creates an empty help.pdf. Opening for writing is enough to make the file.
    auto touch = [](const QString& folder) {
        QFile file(QDir(folder).filePath(QStringLiteral("help.pdf")));
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(touch(working.path()));
    QVERIFY(QDir::setCurrent(working.path()));
    // Only the working folder holds the document, and it is the current folder, yet nothing is
    // found.
    QCOMPARE(FindHelpDocument(program.path(), data.path()), QString());
    QVERIFY(touch(data.path()));
    QCOMPARE(FindHelpDocument(program.path(), data.path()),
             QDir(data.path()).filePath(QStringLiteral("help.pdf")));
    QVERIFY(touch(program.path()));
    // With both folders holding the file, the program's folder wins over the data folder.
    QCOMPARE(FindHelpDocument(program.path(), data.path()),
             QDir(program.path()).filePath(QStringLiteral("help.pdf")));
    // An empty data folder path still lets the program's folder be searched.
    QCOMPARE(FindHelpDocument(program.path(), QString()),
             QDir(program.path()).filePath(QStringLiteral("help.pdf")));
    // A program in <prefix>/bin finds the data folder of its own prefix.
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    // mkpath creates the nested share/karvel folder in one call.
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/karvel")));
    // The expected path is canonical, so links in the temporary folder's path are resolved on both
    // sides.
    QCOMPARE(InstalledDataFolder(prefix.filePath(QStringLiteral("bin"))),
             QDir(prefix.filePath(QStringLiteral("share/karvel"))).canonicalPath());
    // A folder named help.pdf is not the document.
    QTemporaryDir odd;
    QVERIFY(QDir(odd.path()).mkdir(QStringLiteral("help.pdf")));
    // Only a file counts, so a folder with the document's name gives an empty result.
    QCOMPARE(FindHelpDocument(odd.path(), QString()), QString());
}

void MainFrameTest::helpButtonHandsTheDocumentToTheDesktop() {
    // Without the document, and when the desktop refuses it, the user is told: open_failure_test.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("help.pdf");
    QFile file(beside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::mouseClick(Find<QPushButton>("btnHelp"), Qt::LeftButton);
    // The file is removed before the comparison, so a failing check still leaves nothing behind
    // the test.
    QFile::remove(beside);
    // Exactly one URL is expected, the local-file URL of the document beside the test executable.
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(beside)});
    // The window is still enabled after the click, so no modal state is left over.
    QVERIFY(window->isEnabled());
}

void MainFrameTest::aboutButtonShowsTheAboutWindow() {
    window->show();
    QString caption;
    // The zero-delay timer fires only when an event loop runs. The caption is expected right after
    // the click, so the About window is found while the click is being handled, then closed so the
    // click returns.
    QTimer::singleShot(0, this, [&caption] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmAbout") && top->isVisible()) {
                caption = top->windowTitle();
                top->close();
            }
        }
    });
    QTest::mouseClick(Find<QPushButton>("btnAbout"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("О программе \"Karvel\""));
    // Showing About leaves the calculation input at its start value.
    QCOMPARE(Find<QLineEdit>("edUo")->text(), QStringLiteral("10.0"));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MainFrameTest)
#include "UfrmMain_test.moc"
