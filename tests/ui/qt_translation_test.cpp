// SPDX-License-Identifier: MIT
// Qt's own texts in Russian: the context menus that Qt's widgets build themselves (a field of the
// main window, the report's text) speak Russian once the program has installed Qt's catalogue,
// whatever the locale the test runs in; a missing or broken catalogue changes nothing.
#include "app/qt_translation.h"
#include "ui/UfrmMain.h"
#include "ui/UfrmReport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace karvel;

namespace {

// The items of a text's standard context menu, without accelerator marks and shortcuts.
const QStringList kEnglishItems{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
const QStringList kRussianItems{"Отменить действие", "Повторить действие", "Вырезать",
                                "Копировать",        "Вставить",           "Удалить",
                                "Выделить всё"};

// Right-clicks the widget as a user does and returns the items of the menu that opens, closing
// it again; empty when no menu opened.
QStringList ContextMenuItems(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {};
    }
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            items.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
        }
    }
    menu->close();
    return items;
}

} // namespace

class QtTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void missingOrBrokenCatalogueChangesNothing();
    void catalogueIsInstalled();
    void fieldMenuIsRussian();
    void reportMenuIsRussian();

private:
    std::unique_ptr<TfrmMain> FMain;
};

void QtTranslationTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    FMain = std::make_unique<TfrmMain>(NumberSeparators{".", " "});
    FMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(FMain.get()));
}

void QtTranslationTest::cleanup() {
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
}

// A folder without the catalogue, and one whose "qtbase_ru.qm" is not a catalogue: the call
// reports it, and Qt's texts stay as they were.
void QtTranslationTest::missingOrBrokenCatalogueChangesNothing() {
    QTemporaryDir empty;
    QVERIFY(!InstallQtTranslation(*qApp, empty.path()));
    QTemporaryDir broken;
    QFile file(broken.filePath(QStringLiteral("qtbase_ru.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a catalogue");
    file.close();
    QVERIFY(!InstallQtTranslation(*qApp, broken.path()));
    QCOMPARE(ContextMenuItems(FMain->findChild<QLineEdit*>(QStringLiteral("edUo"))), kEnglishItems);
}

// The catalogue comes with Debian's qt6-translations-l10n, which the program depends on.
void QtTranslationTest::catalogueIsInstalled() {
    QVERIFY2(InstallQtTranslation(*qApp),
             qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void QtTranslationTest::fieldMenuIsRussian() {
    for (const char* name : {"edUo", "edR1", "edId", "edU2"}) {
        QCOMPARE(ContextMenuItems(FMain->findChild<QLineEdit*>(QLatin1String(name))),
                 kRussianItems);
    }
}

void QtTranslationTest::reportMenuIsRussian() {
    TfrmReport report(FMain.get());
    report.SetText(QStringLiteral("Исходные данные:"));
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    auto* memo = report.findChild<QPlainTextEdit*>(QStringLiteral("memReport"));
    QCOMPARE(ContextMenuItems(memo->viewport()), kRussianItems);
}

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
