// SPDX-License-Identifier: MIT
// The running program must name the desktop entry that is installed for it: a Wayland
// compositor and the task bars find the program's name and icon only through that name.
#include "app/application.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

class DesktopIdTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheInstalledDesktopEntry() {
        QVERIFY(QGuiApplication::desktopFileName().isEmpty());
        karvel::ConfigureApplication();
        const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QVERIFY2(QFileInfo::exists(QStringLiteral(KARVEL_DESKTOP_DIR) + u'/' + entry),
                 qPrintable(entry + QStringLiteral(" is not the desktop entry the build makes")));
    }
};

QTEST_MAIN(DesktopIdTest)
#include "desktop_id_test.moc"
