// SPDX-License-Identifier: MIT
// Help and links that cannot be opened: when the desktop refuses the user's guide, the e-mail
// link or the web link, or the guide is missing, the user is told in Russian what could not be
// opened and where it is, in a message whose text can be selected and copied; the windows go on
// as before. An address the desktop takes shows nothing.
#include "ui/UfrmAbout.h"
#include "ui/UfrmMain.h"
#include "url_recorder.h"
#include "util/help_document.h"
#include "util/qor_build_settings.h"
#include "util/qor_open.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

using namespace karvel;

namespace {

constexpr std::array<const char*, 4> kSchemes{"file", "mailto", "http", "https"};

// What the warning showed, read while it was open, and whether its text could be copied.
struct Warning {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* owner = nullptr;
    bool modal = false;
    bool selectable = false;
    QString copied;
};

// Waits, inside the warning's modal loop, for the warning; reads it, selects and copies its text
// with the keyboard as a user would, and closes it with Return. Gives up after a few seconds so
// that a missing warning fails the test instead of hanging it.
class WarningCatcher {
public:
    WarningCatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }
    const Warning& Seen() const { return seen_; }

private:
    void Poll() {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QLatin1String("msgOpenFailed")) {
                box = qobject_cast<QMessageBox*>(top);
            }
        }
        if (box == nullptr) {
            if (++ticks_ > 300) {
                poll_.stop();
            }
            return;
        }
        poll_.stop();
        Read(*box);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void Read(QMessageBox& box) {
        seen_.shown = true;
        seen_.text = box.text();
        seen_.title = box.windowTitle();
        seen_.icon = box.icon();
        seen_.owner = box.parentWidget();
        seen_.modal = QApplication::activeModalWidget() == &box;
        const Qt::TextInteractionFlags wanted =
            Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
        seen_.selectable = (box.textInteractionFlags() & wanted) == wanted;
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr) {
            return;
        }
        QApplication::clipboard()->clear();
        label->setFocus();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        seen_.copied = QApplication::clipboard()->text();
    }

    QTimer poll_;
    int ticks_ = 0;
    Warning seen_;
};

QString HelpBesideTheProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.pdf"));
}

} // namespace

class OpenFailureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aboutLinks_data();
    void aboutLinks();
    void helpRefused();
    void helpMissing();
    void takenRequestsTellNothing();

private:
    // Every request for the scheme is refused, as without a program for it.
    void Refuse(const char* scheme);
    void RefuseAll();
    // QDesktopServices::openUrl reports only whether the handler could be called: a handler
    // without the method it is registered with fails exactly as a desktop without a launcher,
    // with a warning of Qt's that the test expects.
    void ExpectRefusal();

    QObject FRefuser;
    test::UrlRecorder FTaken;
};

void OpenFailureTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
}

void OpenFailureTest::cleanup() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    FTaken.urls.clear();
    QFile::remove(HelpBesideTheProgram());
}

void OpenFailureTest::Refuse(const char* scheme) {
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FRefuser, "refuse");
}

void OpenFailureTest::RefuseAll() {
    for (const char* scheme : kSchemes) {
        Refuse(scheme);
    }
}

void OpenFailureTest::ExpectRefusal() {
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("No such method.*refuse")));
}

void OpenFailureTest::aboutLinks_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");
    QTest::newRow("e-mail") << "lblMail" << MakerEmail() << "Не удалось открыть письмо";
    QTest::newRow("web") << "lblInternet" << MakerUrl() << "Не удалось открыть адрес в браузере";
}

void OpenFailureTest::aboutLinks() {
    QFETCH(QString, link);
    QFETCH(QString, where);
    QFETCH(QString, what);
    RefuseAll();
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    ExpectRefusal();
    WarningCatcher catcher;
    QTest::mouseClick(about.findChild<QLabel*>(link), Qt::LeftButton);
    const Warning& seen = catcher.Seen();
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.startsWith(what), qPrintable(seen.text));
    // The address stands on a line of its own, as the user would type it elsewhere.
    QVERIFY2(seen.text.split(QLatin1Char('\n')).contains(where), qPrintable(seen.text));
    QVERIFY(!seen.text.contains(QStringLiteral("mailto:")));
    QCOMPARE(seen.title, QStringLiteral("Karvel"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.owner, &about);
    QVERIFY(seen.modal);
    QVERIFY(seen.selectable);
    QCOMPARE(seen.copied, seen.text);
    QVERIFY(about.isVisible()); // the About window stays open
}

void OpenFailureTest::helpRefused() {
    QFile file(HelpBesideTheProgram());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Refuse("file");
    TfrmMain main(NumberSeparators{".", " "});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    ExpectRefusal();
    WarningCatcher catcher;
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("btnHelp")), Qt::LeftButton);
    const Warning& seen = catcher.Seen();
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, OpenFailureText(QUrl::fromLocalFile(HelpBesideTheProgram())));
    QVERIFY(seen.text.startsWith(QStringLiteral("Не удалось открыть файл help.pdf")));
    QVERIFY(seen.text.split(QLatin1Char('\n'))
                .contains(QDir::toNativeSeparators(HelpBesideTheProgram())));
    QCOMPARE(seen.owner, &main);
    QVERIFY(seen.selectable);
    QCOMPARE(seen.copied, seen.text);
    QVERIFY(main.isEnabled());
}

// Nothing beside the program: the guide is looked for in the installed data folder, and where
// that has none either, the user learns which folders were searched.
void OpenFailureTest::helpMissing() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString data = InstalledDataFolder(program);
    const QString installed = FindHelpDocument(QString(), data);
    Refuse("file");
    TfrmMain main(NumberSeparators{".", " "});
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    if (!installed.isEmpty()) {
        ExpectRefusal();
    }
    WarningCatcher catcher;
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("btnHelp")), Qt::LeftButton);
    const Warning& seen = catcher.Seen();
    QVERIFY(seen.shown);
    if (installed.isEmpty()) {
        QCOMPARE(seen.text, MissingFileText(QStringLiteral("help.pdf"), {program, data}));
        const QStringList lines = seen.text.split(QLatin1Char('\n'));
        QVERIFY(seen.text.startsWith(QStringLiteral("Файл help.pdf не найден.")));
        QVERIFY(lines.contains(QDir::toNativeSeparators(program)));
        QVERIFY(lines.contains(QDir::toNativeSeparators(data)));
    } else {
        QCOMPARE(seen.text, OpenFailureText(QUrl::fromLocalFile(installed)));
    }
    QVERIFY(seen.selectable);
    QVERIFY(main.isEnabled());
}

void OpenFailureTest::takenRequestsTellNothing() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FTaken, "record");
    }
    QVERIFY(OpenOrTell(nullptr, QUrl(QStringLiteral("mailto:") + MakerEmail())));
    QVERIFY(OpenOrTell(nullptr, QUrl(MakerUrl())));
    QCOMPARE(FTaken.urls.size(), 2);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QVERIFY(top->objectName() != QLatin1String("msgOpenFailed"));
    }
}

QTEST_MAIN(OpenFailureTest)
#include "open_failure_test.moc"
