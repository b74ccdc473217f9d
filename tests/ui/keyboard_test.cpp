// SPDX-License-Identifier: MIT
// The windows without a mouse. Every key goes to the window the way the platform delivers it,
// and from there to whatever has the focus or to the open menu: Tab to a limit text and a key
// opens the report; the context-menu key or Shift+F10 opens a unit menu from its field and a
// range menu from its track bar, which the arrows and Return then operate; Tab and a key open
// the About window's links. The mouse keeps doing what it did.
#include "report_catcher.h"
#include "ui/UfrmAbout.h"
#include "ui/controls/about_link.h"
#include "url_recorder.h"
#include "util/qor_build_settings.h"
#include "window_suite.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QImage>
#include <QTest>
#include <QUrl>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

// The report of the start values has this line for Iд, whichever limit opened it.
QString StartCurrentLine() {
    return Localized(QStringLiteral("Iд = 500.0 мА [611.11...409.09]"));
}

} // namespace

class KeyboardTest : public WindowSuite {
    Q_OBJECT

private slots:
    void limitTextKeyOpensReport_data();
    void limitTextKeyOpensReport();
    void clickOnLimitTextLeavesFocus();
    void focusedLimitTextIsHighlighted();
    void focusedUpDownIsFramed();
    void unitMenuFromField_data();
    void unitMenuFromField();
    void escapeClosesUnitMenuUnchanged();
    void otherKeysStillReachTheField();
    void rightClickOnFieldKeepsClipboardMenu();
    void rangeMenuFromTrackBar_data();
    void rangeMenuFromTrackBar();
    void toleranceBarHasNoMenu();
    void aboutLinksFromKeyboard_data();
    void aboutLinksFromKeyboard();

private:
    // A key as the platform delivers it to the active window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Calc().Window().windowHandle(), key, modifiers);
    }
    // The context-menu key, Shift+F10, or what Qt makes of the context-menu key on X11: a
    // request from the keyboard, delivered to the focused control.
    void AskForMenu(QWidget* control, const QString& how) {
        if (how == QLatin1String("menu key")) {
            Key(Qt::Key_Menu);
        } else if (how == QLatin1String("Shift+F10")) {
            Key(Qt::Key_F10, Qt::ShiftModifier);
        } else {
            const QPoint at = control->rect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &request);
        }
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QString FocusName() const { return Focus() != nullptr ? Focus()->objectName() : QString(); }
};

void KeyboardTest::limitTextKeyOpensReport_data() {
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("tabs"); // from edU2
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("stIdUp, Return") << "stIdUp" << 1 << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("stIdDn, keypad Enter")
        << "stIdDn" << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("stU1Up, Space") << "stU1Up" << 3 << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("stU2Dn, Return") << "stU2Dn" << 6 << int(Qt::Key_Return) << int(Qt::NoModifier);
}

// The limit texts follow the result fields in the Tab order; on one of them Return, Enter or
// Space opens the same report as a click, and the focus comes back to it afterwards.
void KeyboardTest::limitTextKeyOpensReport() {
    QFETCH(QString, limit);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Calc().Find("edU2")->setFocus();
    for (int i = 0; i < tabs; ++i) {
        Key(Qt::Key_Tab);
    }
    QCOMPARE(FocusName(), limit);

    ReportCatcher catcher;
    Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(catcher.Found(), "no report opened");
    QCOMPARE(catcher.Text().split(QLatin1Char('\n')).value(6), StartCurrentLine());
    QCOMPARE(VisibleReport(), nullptr);
    // The control the window gives the focus back to when it is active again (the offscreen
    // platform, having no window manager, does not activate it by itself).
    QCOMPARE(Calc().Window().focusWidget()->objectName(), limit);
}

// A click still opens the report without taking the focus from the field the user is in.
void KeyboardTest::clickOnLimitTextLeavesFocus() {
    Calc().Find("edR1")->setFocus();
    ReportCatcher catcher;
    QTest::mouseClick(Calc().Find("stU1Dn"), Qt::LeftButton);
    QVERIFY(catcher.Found());
    QCOMPARE(Calc().Window().focusWidget()->objectName(), QStringLiteral("edR1"));
}

// The focused limit text fills its box with the selection colour and writes its number in the
// selection's text colour; its frame, which the upper and lower texts share, stays as it was.
void KeyboardTest::focusedLimitTextIsHighlighted() {
    auto* limit = Calc().Find<QLabel>("stU1Up");
    const QImage before = limit->grab().toImage();
    Calc().Find("edU2")->setFocus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), limit);
    const QImage after = limit->grab().toImage();
    SavePicture(Calc().Window(), QStringLiteral("stU1Up-focused"));

    const qreal ratio = after.devicePixelRatio();
    const QColor highlight = limit->palette().color(QPalette::Highlight);
    const QColor highlightedText = limit->palette().color(QPalette::HighlightedText);
    const QRect inner(QPoint(1, 1) * ratio, (limit->size() - QSize(2, 2)) * ratio);
    int filled = 0;
    int text = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QColor seen = after.pixelColor(x, y);
            filled += seen == highlight ? 1 : 0;
            text += seen == highlightedText ? 1 : 0;
        }
    }
    const int area = inner.width() * inner.height();
    QVERIFY2(filled > area / 2, qPrintable(QStringLiteral("%1 of %2").arg(filled).arg(area)));
    QVERIFY2(text > 0, "no number drawn in the selection's text colour");
    for (int x = 0; x < after.width(); ++x) {
        QCOMPARE(after.pixelColor(x, 0), before.pixelColor(x, 0));
        QCOMPARE(after.pixelColor(x, after.height() - 1),
                 before.pixelColor(x, before.height() - 1));
    }

    Key(Qt::Key_Tab); // the focus moves on and the text looks as before
    QCOMPARE(limit->grab().toImage(), before);
}

// The up-down's arrows fill it, so they draw its focus: a frame in the selection colour round
// both, which goes with the focus; the arrows inside stay as they were.
void KeyboardTest::focusedUpDownIsFramed() {
    QWidget* upDown = Calc().Find("updR1Tol");
    const QImage before = upDown->grab().toImage();
    Calc().Find("updUoTol")->setFocus();
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), upDown);
    const QImage after = upDown->grab().toImage();
    SavePicture(Calc().Window(), QStringLiteral("updR1Tol-focused"));

    const QColor highlight = upDown->palette().color(QPalette::Highlight);
    const int w = after.width();
    const int h = after.height();
    for (int y = 0; y < h; ++y) {
        QCOMPARE(after.pixelColor(0, y), highlight);
        QCOMPARE(after.pixelColor(w - 1, y), highlight);
    }
    for (int x = 0; x < w; ++x) {
        QCOMPARE(after.pixelColor(x, 0), highlight);
        QCOMPARE(after.pixelColor(x, h - 1), highlight);
    }
    const QRect inside(w / 4, h / 8, w / 2, h * 3 / 4);
    QCOMPARE(after.copy(inside), before.copy(inside));

    Key(Qt::Key_Tab);
    QCOMPARE(upDown->grab().toImage(), before);
}

void KeyboardTest::unitMenuFromField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("how"); // "menu key", "Shift+F10" or "X11 request"
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("chosen"); // after Down and Return
    QTest::addColumn<int>("tag");

    QTest::newRow("edR1, menu key") << "edR1"
                                    << "lblR1u"
                                    << "popMnuRUnits"
                                    << "menu key" << QStringList() << Utf("Ом") << Utf("мОм") << 3;
    QTest::newRow("edUo, Shift+F10") << "edUo"
                                     << "lblUou"
                                     << "popMnuUUnits"
                                     << "Shift+F10" << QStringList() << Utf("В") << Utf("мВ") << 2;
    QTest::newRow("edR2 after a choice for R1")
        << "edR2"
        << "lblR2u"
        << "popMnuRUnits"
        << "menu key" << QStringList{Utf("unit lblR1u МОм")} << Utf("Ом") << Utf("мОм") << 3;
    QTest::newRow("edR1 re-ranged to kOhm")
        << "edR1"
        << "lblR1u"
        << "popMnuRUnits"
        << "Shift+F10" << QStringList{Utf("type edR1 5000"), Utf("enter edR1")} << Utf("кОм")
        << Utf("Ом") << 2;
    QTest::newRow("edUo, context-menu request from the X11 keyboard")
        << "edUo"
        << "lblUou"
        << "popMnuUUnits"
        << "X11 request" << QStringList() << Utf("В") << Utf("мВ") << 2;
}

// The menu opens for the field's unit label, under it, with the label's unit checked and
// current; Down moves to the next unit and Return chooses it, exactly as a click on it would:
// the label changes, the field keeps its number and the focus.
void KeyboardTest::unitMenuFromField() {
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, menu);
    QFETCH(QString, how);
    QFETCH(QStringList, before);
    QFETCH(QString, checked);
    QFETCH(QString, chosen);
    QFETCH(int, tag);

    QVERIFY(Calc().Run(before));
    auto* edit = Calc().Find<QLineEdit>(field.toLatin1().constData());
    auto* unit = Calc().Find<QLabel>(label.toLatin1().constData());
    const QString number = edit->text();
    edit->setFocus();
    AskForMenu(edit, how);

    auto* popup = qobject_cast<TPopupMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), menu);
    QCOMPARE(popup->PopupComponent(), unit);
    QCOMPARE(CheckedItems(popup), checked);
    QVERIFY(popup->activeAction() != nullptr);
    QCOMPARE(popup->activeAction()->text(), checked);
    QCOMPARE(popup->geometry().topLeft(), unit->mapToGlobal(QPoint(0, unit->height())));
    SavePicture(*popup, menu);

    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(unit->text(), chosen);
    QCOMPARE(Tag(unit), tag);
    QCOMPARE(edit->text(), number);
    QCOMPARE(Focus(), edit);
}

void KeyboardTest::escapeClosesUnitMenuUnchanged() {
    Calc().Find("edR2")->setFocus();
    const QStringList before = Calc().Snapshot();
    Key(Qt::Key_Menu);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Calc().Snapshot(), before);
    QCOMPARE(FocusName(), QStringLiteral("edR2"));
}

// The field hands on every key but its menu keys: F10 without Shift, typing and Return work
// as before, and the menu key leaves no character behind.
void KeyboardTest::otherKeysStillReachTheField() {
    auto* edR1 = Calc().Find<QLineEdit>("edR1");
    edR1->setFocus();
    Key(Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_Menu);
    Key(Qt::Key_Escape);
    Key(Qt::Key_A, Qt::ControlModifier);
    for (const char digit : {'4', '7', '0', '0'}) {
        QTest::keyClick(Calc().Window().windowHandle(), digit);
    }
    QCOMPARE(edR1->text(), QStringLiteral("4700"));
    Key(Qt::Key_Return);
    QCOMPARE(edR1->text(), Localized(QStringLiteral("4.7")));
    QCOMPARE(Calc().Find<QLabel>("lblR1u")->text(), Utf("кОм"));
}

// A right click on a field opens the field's own clipboard menu, not the unit menu.
void KeyboardTest::rightClickOnFieldKeepsClipboardMenu() {
    const QStringList before = Calc().Snapshot();
    QWidget* popup = Calc().RightClick("edUo");
    QVERIFY(popup != nullptr);
    QVERIFY(qobject_cast<TPopupMenu*>(popup) == nullptr);
    QVERIFY(!Calc().Find("popMnuUUnits")->isVisible());
    QVERIFY(!qobject_cast<QMenu*>(popup)->actions().isEmpty());
    popup->close();
    QCOMPARE(Calc().Snapshot(), before);
}

void KeyboardTest::rangeMenuFromTrackBar_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("range"); // chosen beforehand
    QTest::addColumn<bool>("shiftF10");
    QTest::addColumn<int>("next"); // after Down and Return
    QTest::addColumn<QString>("shown");

    QTest::newRow("trUoFit, menu key") << kUo << 0 << false << 1 << QStringLiteral("10.0 мВ");
    QTest::newRow("trR1Fit, Shift+F10") << kR1 << 1 << true << 2 << QStringLiteral("10.0 Ом");
    QTest::newRow("trR2Fit, menu key, over a separator")
        << kR2 << 3 << false << 4 << QStringLiteral("1.0 кОм");
}

// The menu opens for its track bar, under it, with its range checked and current; Down skips a
// separator, and Return chooses the next range: the position stays and the decade changes.
void KeyboardTest::rangeMenuFromTrackBar() {
    QFETCH(int, bar);
    QFETCH(int, range);
    QFETCH(bool, shiftF10);
    QFETCH(int, next);
    QFETCH(QString, shown);

    Fit().Find<QTabWidget>("pcMain")->setCurrentWidget(Fit().Find("tsFit"));
    Fit().ChooseRange(bar, range);
    QSlider* trackBar = Fit().Bar(bar);
    trackBar->setFocus();
    AskForMenu(trackBar, shiftF10 ? QStringLiteral("Shift+F10") : QStringLiteral("menu key"));

    auto* popup = qobject_cast<TPopupMenu*>(QApplication::activePopupWidget());
    QVERIFY(popup != nullptr);
    QCOMPARE(popup, Fit().Menu(bar));
    QCOMPARE(popup->PopupComponent(), trackBar);
    QAction* current = Fit().Menu(bar)->ChoiceItems().at(range);
    QCOMPARE(popup->activeAction(), current);
    QVERIFY(current->isChecked());
    QCOMPARE(popup->geometry().topLeft(), trackBar->mapToGlobal(QPoint(0, trackBar->height())));
    SavePicture(*popup, popup->objectName());

    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Tag(trackBar), next);
    QCOMPARE(trackBar->value(), 0);
    QVERIFY(Fit().Menu(bar)->ChoiceItems().at(next)->isChecked());
    QCOMPARE(Fit().Text(kChosenBoxes[bar]) + QLatin1Char(' ') +
                 Fit().Find<QLabel>(kChosenUnits[bar])->text(),
             Localized(shown));
    QCOMPARE(Focus(), trackBar);
}

void KeyboardTest::toleranceBarHasNoMenu() {
    Fit().Find<QTabWidget>("pcMain")->setCurrentWidget(Fit().Find("tsFit"));
    Fit().Bar("trTol")->setFocus();
    const QStringList before = Fit().Snapshot();
    Key(Qt::Key_Menu);
    Key(Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Fit().Snapshot(), before);
}

void KeyboardTest::aboutLinksFromKeyboard_data() {
    QTest::addColumn<int>("tabs"); // from the OK button
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("url");

    QTest::newRow("e-mail, Return")
        << 1 << "lblMail" << int(Qt::Key_Return) << QStringLiteral("mailto:") + MakerEmail();
    QTest::newRow("web, Space") << 2 << "lblInternet" << int(Qt::Key_Space) << MakerUrl();
}

// Tab goes from the OK button to the links; Return or Space on a link opens its address and
// leaves the window open, and Tab comes round to OK again.
void KeyboardTest::aboutLinksFromKeyboard() {
    QFETCH(int, tabs);
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, url);

    UrlRecorder opened;
    for (const char* scheme : {"mailto", "http", "https"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "record");
    }
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(FocusName(), QStringLiteral("btnOk"));
    for (int i = 0; i < tabs; ++i) {
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
    }
    QCOMPARE(FocusName(), link);
    const QImage focused = Focus()->grab().toImage();
    SavePicture(about, link + QStringLiteral("-focused"));
    QTest::keyClick(about.windowHandle(), Qt::Key(key));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl(url)});
    QVERIFY(about.isVisible());

    for (int i = tabs; i < 3; ++i) {
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
    }
    QCOMPARE(FocusName(), QStringLiteral("btnOk"));
    // The focus mark goes with the focus.
    QVERIFY(about.findChild<TAboutLink*>(link)->grab().toImage() != focused);
    for (const char* scheme : {"mailto", "http", "https"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
