// SPDX-License-Identifier: MIT
// Drives the calculation page of a real main window the way a user does: clicks, typed keys,
// Return, right clicks on unit labels, clicks on up-down arrows. Shared by the tests of the page
// and of the report.
#pragma once

#include "scratch_settings.h"
#include "ui/UfrmMain.h"
#include "ui/controls/popup_menu.h"
#include "ui/fit/UfrmMainFit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <array>
#include <initializer_list>
#include <memory>

namespace karvel::test {

// The decimal separator the run stands for, "." unless KARVEL_TEST_DECIMAL says otherwise. The
// suites run once per separator, so that every expected number text is checked both ways.
inline QString DecimalSeparator() {
    const QString wanted = qEnvironmentVariable("KARVEL_TEST_DECIMAL");
    return wanted.isEmpty() ? QStringLiteral(".") : wanted;
}

// A text written with a point, as the page writes it in this run: the point between two
// digits becomes the locale's separator; the "..." of a bracket stays.
inline QString Localized(const QString& text) {
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return QString(text).replace(decimalPoint, DecimalSeparator());
}

inline QStringList Localized(const QStringList& texts) {
    QStringList out;
    for (const QString& text : texts) {
        out.append(Localized(text));
    }
    return out;
}

// A list of steps or texts written as C strings in UTF-8.
inline QStringList Steps(std::initializer_list<const char*> steps) {
    QStringList list;
    for (const char* step : steps) {
        list.append(QString::fromUtf8(step));
    }
    return list;
}

// The captions of a menu's checked items joined by "|": one caption when its choice works as
// it should, exclusive.
inline QString CheckedItems(const QMenu* menu) {
    QStringList checked;
    for (const QAction* item : menu->actions()) {
        if (item->isChecked()) {
            checked.append(item->text());
        }
    }
    return checked.join(QLatin1Char('|'));
}

// For a look at a window: pictures go to the folder KARVEL_TEST_PICTURES names, if any, under a
// name made of the test and its row.
inline void SavePicture(QWidget& window, const QString& what) {
    const QString folder = qEnvironmentVariable("KARVEL_TEST_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    QString name = QLatin1String(QTest::currentTestFunction()) + QLatin1Char('-') +
                   QLatin1String(QTest::currentDataTag()) + QLatin1Char('-') + what;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The controls whose texts make up what the page shows: each value field with its unit label,
// in the order of the quantities; each tolerance box with its up-down; the limit texts.
struct FieldNames {
    const char* edit;
    const char* unit;
};
inline constexpr std::array<FieldNames, 6> kFields{{
    {"edUo", "lblUou"},
    {"edR1", "lblR1u"},
    {"edR2", "lblR2u"},
    {"edId", "lblIdcu"},
    {"edU1", "lblU1cu"},
    {"edU2", "lblU2cu"},
}};
struct ToleranceNames {
    const char* text;
    const char* upDown;
};
inline constexpr std::array<ToleranceNames, 3> kTolerances{{
    {"edUoTol", "updUoTol"},
    {"edR1Tol", "updR1Tol"},
    {"edR2Tol", "updR2Tol"},
}};
inline constexpr std::array<const char*, 6> kLimitNames{"stIdUp", "stIdDn", "stU1Up",
                                                        "stU1Dn", "stU2Up", "stU2Dn"};

class CalcPageDriver {
public:
    explicit CalcPageDriver(const QString& decimal)
        : window_((UseScratchSettings(),
                   std::make_unique<TfrmMain>(NumberSeparators{decimal.toStdString(), " "}))) {}

    TfrmMain& Window() { return *window_; }

    // A control of the window by name. The selection page builds its controls when first
    // shown; a test that reaches one of them from another page has the page built first.
    template <typename T = QWidget> T* Find(const QString& name) const {
        T* control = window_->findChild<T*>(name);
        auto* fit = window_->findChild<TFitPage*>(QStringLiteral("tsFit"));
        if (control == nullptr && fit != nullptr && !fit->Built()) {
            fit->Build();
            control = window_->findChild<T*>(name);
        }
        return control;
    }
    template <typename T = QWidget> T* Find(const char* name) const {
        return Find<T>(QString::fromLatin1(name));
    }

    // Shows the window and waits until it is on screen and active.
    bool Show() {
        window_->show();
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_.get());
    }

    static bool IsRed(const QLineEdit* edit) {
        return edit->palette().color(QPalette::Text) == QColor(Qt::red);
    }
    static bool HasNormalColour(const QLineEdit* edit) {
        return edit->palette().color(QPalette::Text) ==
               QApplication::palette(edit).color(QPalette::Text);
    }

    // A click into the field, Ctrl+A and the typed keys, which replace the whole text.
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    // One more key at the end of the field's text.
    void Append(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
    }

    // Return, or the Enter key of the numeric keypad.
    void Enter(const char* field, bool keypad = false) {
        auto* edit = Find<QLineEdit>(field);
        edit->setFocus();
        if (keypad) {
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    // A left click on an arrow of an up-down ("up" or "down").
    void Arrow(const char* upDown, const char* arrow) {
        auto* button = Find<QWidget>(upDown)->findChild<QToolButton*>(QString::fromLatin1(arrow));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A right click on a control through the window's event path, where the platform turns it
    // into a context-menu request. Returns the popup that opened, if any.
    QWidget* RightClick(const char* control) {
        QWidget* target = Find<QWidget>(control);
        const QPoint at = target->mapTo(window_.get(), target->rect().center());
        QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, at);
        return QApplication::activePopupWidget();
    }

    // Opens the unit menu on its label and clicks the item with the caption. False, with a
    // warning, when no menu opened or it has no such item.
    bool ChooseUnit(const char* label, const QString& caption) {
        auto* menu = qobject_cast<QMenu*>(RightClick(label));
        if (menu == nullptr) {
            qWarning("no menu opened on %s", label);
            return false;
        }
        for (QAction* item : menu->actions()) {
            if (item->text() == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                return QApplication::activePopupWidget() == nullptr;
            }
        }
        menu->close();
        qWarning("no item %s in the menu of %s", qPrintable(caption), label);
        return false;
    }

    // Runs one step of a table row:
    //   "type edR1 4.7"    replaces the field's text by typing (the point is localized);
    //   "append edR1 x"    types at the end of the field;
    //   "enter edR2"       presses Return in the field;
    //   "keypad edR2"      presses the keypad's Enter in the field;
    //   "unit lblR1u кОм"  chooses a unit from the label's menu;
    //   "up updR1Tol", "down updR1Tol"  clicks an arrow of the up-down.
    bool Run(const QString& step) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QByteArray name = step.section(QLatin1Char(' '), 1, 1).toLatin1();
        const QString rest = step.section(QLatin1Char(' '), 2);
        if (Find<QWidget>(name.constData()) == nullptr) {
            qWarning("no control %s", name.constData());
            return false;
        }
        if (verb == QLatin1String("type")) {
            Type(name.constData(), Localized(rest));
        } else if (verb == QLatin1String("append")) {
            Append(name.constData(), rest);
        } else if (verb == QLatin1String("enter") || verb == QLatin1String("keypad")) {
            Enter(name.constData(), verb == QLatin1String("keypad"));
        } else if (verb == QLatin1String("unit")) {
            return ChooseUnit(name.constData(), rest);
        } else if (verb == QLatin1String("up") || verb == QLatin1String("down")) {
            Arrow(name.constData(), verb == QLatin1String("up") ? "up" : "down");
        } else {
            qWarning("unknown step %s", qPrintable(step));
            return false;
        }
        return true;
    }

    bool Run(const QStringList& steps) {
        for (const QString& step : steps) {
            if (!Run(step)) {
                return false;
            }
        }
        return true;
    }

    // Each value as its field and unit label show it together ("12.0 В"), then the six limits.
    QStringList Shown() const {
        QStringList shown;
        for (const FieldNames& field : kFields) {
            shown.append(Find<QLineEdit>(field.edit)->text() + QLatin1Char(' ') +
                         Find<QLabel>(field.unit)->text());
        }
        for (const char* limit : kLimitNames) {
            shown.append(Find<QLabel>(limit)->text());
        }
        return shown;
    }

    QStringList RedFields() const {
        QStringList red;
        for (const FieldNames& field : kFields) {
            if (IsRed(Find<QLineEdit>(field.edit))) {
                red.append(QString::fromLatin1(field.edit));
            }
        }
        return red;
    }

    // Everything the page and the state hold, one "name=value" line each, so that a
    // comparison names the first thing that differs.
    QStringList Snapshot() const {
        QStringList lines;
        for (const FieldNames& field : kFields) {
            const auto* edit = Find<QLineEdit>(field.edit);
            lines.append(QStringLiteral("%1=%2 red=%3")
                             .arg(QLatin1String(field.edit), edit->text())
                             .arg(IsRed(edit)));
        }
        for (const FieldNames& field : kFields) {
            const auto* label = Find<QLabel>(field.unit);
            lines.append(QStringLiteral("%1=%2 tag=%3")
                             .arg(QLatin1String(field.unit), label->text())
                             .arg(label->property("Tag").toInt()));
        }
        for (const ToleranceNames& tolerance : kTolerances) {
            lines.append(
                QStringLiteral("%1=%2 position=%3")
                    .arg(QLatin1String(tolerance.text), Find<QLineEdit>(tolerance.text)->text())
                    .arg(Find<QWidget>(tolerance.upDown)->property("value").toInt()));
        }
        for (const char* limit : kLimitNames) {
            lines.append(QLatin1String(limit) + QLatin1Char('=') + Find<QLabel>(limit)->text());
        }
        const Quantities& q = window_->Solver().Values();
        const TKarvelReport& r = window_->Solver().Report();
        for (const double v : {q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2, r.UoTol, r.R1Tol, r.R2Tol,
                               r.IdMax, r.IdMin, r.U1Max, r.U1Min, r.U2Max, r.U2Min}) {
            lines.append(QStringLiteral("state=%1").arg(v, 0, 'g', 17));
        }
        return lines;
    }

private:
    std::unique_ptr<TfrmMain> window_;
};

} // namespace karvel::test
