// SPDX-License-Identifier: MIT
// Renders Karvel's windows to PNG files, for looking at them, for the README and the guide:
//   karvel_screenshots [--dark] <folder>
// With --dark the windows are drawn by the Fusion style with the dark palette commonly given to
// it, to look at them as users of dark desktops see them.
// Run it under the offscreen platform (QT_QPA_PLATFORM=offscreen) or on a display. Under the
// plain offscreen platform the screen is a 1920 x 1080 one (960 x 540 at QT_SCALE_FACTOR=2), the
// designer page's window opens as it would there, and the user's settings are neither read nor
// written: the pictures are the same on every machine.
#include "karvel_resources.h"
#include "ui/UfrmAbout.h"
#include "ui/UfrmMain.h"
#include "ui/UfrmReport.h"
#include "ui/design/design_worker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// The screen the offscreen platform gives the windows, when it was not given one.
void UseFullHdScreen(const QTemporaryDir& scratch) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !scratch.isValid()) {
        return;
    }
    QFile config(scratch.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) {
        return;
    }
    config.write(R"({"screens": [{"name": "screenshots", "x": 0, "y": 0, "width": 1920,)"
                 R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

bool Save(QWidget* window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "karvel_screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The designer page once its first search has delivered, at the size it opens at on its task
// tab and on its limits tab, and with the window made larger by hand.
bool SaveDesignPage(QWidget& main, QTabWidget* pages, const QDir& folder) {
    pages->setCurrentIndex(2);
    const auto* worker = main.findChild<karvel::DesignWorker*>();
    const bool searched = QTest::qWaitFor([worker] { return !worker->Busy(); }, 60000);
    bool ok = searched && Save(&main, folder, QStringLiteral("main-design.png"));
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("pcTaskDesign"));
    tabs->setCurrentIndex(1);
    ok = Save(&main, folder, QStringLiteral("main-design-limits.png")) && ok;
    tabs->setCurrentIndex(0);
    const QSize opening = main.size();
    main.resize(opening + QSize(240, 160));
    ok = Save(&main, folder, QStringLiteral("main-design-larger.png")) && ok;
    main.resize(opening);
    return ok;
}

// The calculation page after "В расчет" of the designer's first row with a load of 10 kOhm,
// which the page cannot hold: it shows the carry's note in the place of its second hint.
bool SaveCarriedDivider(QWidget& main, QTabWidget* pages, const QDir& folder) {
    pages->setCurrentIndex(2);
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("pcTaskDesign"));
    tabs->setCurrentIndex(1);
    QTest::keyClicks(main.findChild<QLineEdit*>(QStringLiteral("edLoadDesign")),
                     QStringLiteral("10"));
    tabs->setCurrentIndex(0);
    const auto* worker = main.findChild<karvel::DesignWorker*>();
    const bool searched = QTest::qWaitFor([worker] { return !worker->Busy(); }, 60000);
    main.findChild<QPushButton*>(QStringLiteral("btnCarryDesign"))->click();
    return searched && Save(&main, folder, QStringLiteral("main-calc-carry.png"));
}

// A field of the page typed over, a list's item chosen, as a user does.
void Type(QWidget& main, const char* name, const char* text) {
    auto* edit = main.findChild<QLineEdit*>(QLatin1String(name));
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

void Choose(QWidget& main, const char* name, int index) {
    main.findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(index);
}

// The designer page in feedback mode with the guide's first example: a reference of 0.8 V within
// 1 % across R2, 3.3 V within 3 %, E96 at 1 %, a pin current within 100 nA.
bool SaveFeedbackPage(QWidget& main, QTabWidget* pages, const QDir& folder) {
    pages->setCurrentIndex(2);
    const auto type = [&main](const char* name, const char* text) { Type(main, name, text); };
    const auto choose = [&main](const char* name, int index) { Choose(main, name, index); };
    choose("cbModeDesign", 1);
    type("edVrefDesign", "0.8");
    type("edVrefTolDesign", "1");
    type("edWantedDesign", "3.3");
    type("edWindowDesign", "3");
    choose("cbSeriesDesign", 5);
    choose("cbPinModeDesign", 1);
    type("edPinDesign", "0.1");
    const auto* worker = main.findChild<karvel::DesignWorker*>();
    const bool searched = QTest::qWaitFor([worker] { return !worker->Busy(); }, 60000);
    return searched && Save(&main, folder, QStringLiteral("main-design-feedback.png"));
}

// The designer page with a yield asked, on its tab of temperature and spread: a divider from
// 12 V to 3.3 V within 1 %, E96 at 1 %, 50 ppm/K from -40 to 85 °C, 99 % of boards good.
bool SaveYieldPage(QWidget& main, QTabWidget* pages, const QDir& folder) {
    pages->setCurrentIndex(2);
    const auto type = [&main](const char* name, const char* text) { Type(main, name, text); };
    const auto choose = [&main](const char* name, int index) { Choose(main, name, index); };
    choose("cbModeDesign", 0);
    choose("cbSeriesDesign", 5);
    type("edWantedDesign", "3.3");
    type("edWindowDesign", "1");
    auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("pcTaskDesign"));
    tabs->setCurrentWidget(main.findChild<QWidget*>(QStringLiteral("tsBudgetDesign")));
    type("edTcrDesign", "50");
    type("edTempMinDesign", "-40");
    type("edTempMaxDesign", "85");
    choose("cbCriterionDesign", 1);
    const auto* worker = main.findChild<karvel::DesignWorker*>();
    const bool searched = QTest::qWaitFor([worker] { return !worker->Busy(); }, 60000);
    // The table scrolled to its last columns, the budget's and the yield's.
    auto* table = main.findChild<QAbstractItemView*>(QStringLiteral("tblDesign"));
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    return searched && Save(&main, folder, QStringLiteral("main-design-yield.png"));
}

void UseDarkPalette() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor window(53, 53, 53);
    const QColor accent(42, 130, 218);
    QPalette palette(window, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText,
          QPalette::HighlightedText}) {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    for (const QPalette::ColorRole role :
         {QPalette::Link, QPalette::LinkVisited, QPalette::Highlight}) {
        palette.setColor(role, accent);
    }
    QApplication::setPalette(palette);
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir scratch;
    UseFullHdScreen(scratch);
    QApplication application(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setWindowIcon(karvel::AppIcon());
    const bool dark = argc == 3 && QByteArray(argv[1]) == "--dark";
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: karvel_screenshots [--dark] <folder>\n");
        return 2;
    }
    if (dark) {
        UseDarkPalette();
    }
    const char* const path = argv[argc - 1];
    const QDir folder(QString::fromLocal8Bit(path));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "karvel_screenshots: cannot create %s\n", path);
        return 1;
    }
    karvel::TfrmMain main({".", " "});
    main.show();
    bool ok = Save(&main, folder, QStringLiteral("main-calc.png"));
    auto* pages = main.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    pages->setCurrentIndex(1);
    ok = Save(&main, folder, QStringLiteral("main-fit.png")) && ok;
    ok = SaveDesignPage(main, pages, folder) && ok;
    pages->setCurrentIndex(0);

    karvel::TfrmAbout about;
    about.show();
    ok = Save(&about, folder, QStringLiteral("about.png")) && ok;
    about.close();

    // The report opens modally from a click on a limit: picture it once it is up, then close it.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("frmReport") && window->isVisible()) {
                ok = Save(window, folder, QStringLiteral("report.png")) && ok;
                window->close();
            }
        }
    });
    auto* limit = main.findChild<QWidget*>(QStringLiteral("stIdUp"));
    const QPointF at(limit->rect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, limit->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, limit->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(limit, &press);
    QApplication::sendEvent(limit, &release);

    // A unit menu as it opens on a right click on the supply's unit.
    auto* unit = main.findChild<QWidget*>(QStringLiteral("lblUou"));
    auto* menu = main.findChild<QMenu*>(QStringLiteral("popMnuUUnits"));
    QContextMenuEvent context(QContextMenuEvent::Mouse, unit->rect().center(),
                              unit->mapToGlobal(unit->rect().center()));
    QApplication::sendEvent(unit, &context);
    if (menu->isVisible()) {
        ok = Save(menu, folder, QStringLiteral("unit-menu.png")) && ok;
        menu->close();
    }

    // The range menu of the supply as it opens on a right click on its track bar.
    pages->setCurrentIndex(1);
    auto* trackBar = main.findChild<QWidget*>(QStringLiteral("trUoFit"));
    auto* ranges = main.findChild<QMenu*>(QStringLiteral("popMnuUo"));
    QContextMenuEvent rangeContext(QContextMenuEvent::Mouse, trackBar->rect().center(),
                                   trackBar->mapToGlobal(trackBar->rect().center()));
    QApplication::sendEvent(trackBar, &rangeContext);
    if (ranges->isVisible()) {
        ok = Save(ranges, folder, QStringLiteral("range-menu.png")) && ok;
        ranges->close();
    }
    ok = SaveCarriedDivider(main, pages, folder) && ok;
    ok = SaveFeedbackPage(main, pages, folder) && ok;
    ok = SaveYieldPage(main, pages, folder) && ok;
    return ok ? 0 : 1;
}
