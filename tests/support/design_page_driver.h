// SPDX-License-Identifier: MIT
// Drives the designer page of a real main window the way a user does: typed fields, Enter, unit
// menus on the unit labels, lists, boxes and the counter, the table's rows and the two buttons;
// and waits for the search the last change started.
#pragma once

#include "calc_page_driver.h"
#include "ui/design/design_worker.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace karvel::test {

// How long a search of the tests may take at most, sanitizers included.
inline constexpr int kSearchTimeoutMs = 60000;

class DesignDriver {
public:
    explicit DesignDriver(CalcPageDriver& calc) : calc_(calc) {}

    template <typename T = QWidget> T* Find(const char* name) const { return calc_.Find<T>(name); }
    QTableView* Table() const { return Find<QTableView>("tblDesign"); }
    QAbstractItemModel* Model() const { return Table()->model(); }
    DesignWorker* Worker() const { return calc_.Window().findChild<DesignWorker*>(); }

    // Shows the page and waits for its first table.
    bool Show() {
        auto* pages = Find<QTabWidget>("pcMain");
        pages->setCurrentWidget(Find<QWidget>("tsDesign"));
        return Worker() != nullptr && Idle();
    }

    // Waits until the search the last change started has delivered its table, or was dropped.
    // The delivery is an event, so the wait sleeps until the next event comes rather than in
    // qWaitFor's steps of 10 ms, which a test of thousands of searches would pay in full.
    bool Idle() const {
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.start(kSearchTimeoutMs);
        while (Worker()->Busy() && deadline.isActive()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return !Worker()->Busy();
    }

    // Runs one step of a table row, and for a step that changes the page waits for its search:
    //   "type edWantedDesign 1.5"   replaces the field's text by typing (the point localized);
    //   "enter edWantedDesign"      presses Return in the field;
    //   "unit lblUoUnitDesign мВ"   chooses a unit from the label's menu;
    //   "choose cbSeriesDesign 5"   picks an item of a list by its index;
    //   "check chkThreeDesign", "uncheck chkThreeDesign"   clicks a box into that state;
    //   "count 5"                   types a number of rows into the counter.
    bool Run(const QString& step) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QByteArray name = verb == QLatin1String("count")
                                    ? QByteArray("spnCountDesign")
                                    : step.section(QLatin1Char(' '), 1, 1).toLatin1();
        const QString rest = step.section(QLatin1Char(' '), 2);
        if (QWidget* control = Find<QWidget>(name.constData())) {
            Reveal(control);
        }
        if (verb == QLatin1String("choose")) {
            Find<QComboBox>(name.constData())->setCurrentIndex(rest.toInt());
        } else if (verb == QLatin1String("check") || verb == QLatin1String("uncheck")) {
            auto* box = Find<QCheckBox>(name.constData());
            if (box->isChecked() != (verb == QLatin1String("check"))) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
        } else if (verb == QLatin1String("count")) {
            auto* counter = Find<QSpinBox>("spnCountDesign");
            counter->setFocus();
            QTest::keyClick(counter, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(counter, step.section(QLatin1Char(' '), 1));
        } else if (!calc_.Run(step)) {
            return false;
        }
        return Idle();
    }

    bool Run(const QStringList& steps) {
        for (const QString& step : steps) {
            if (!Run(step)) {
                qWarning("step failed: %s", qPrintable(step));
                return false;
            }
        }
        return true;
    }

    // Brings the tab that holds a control to the front, as a user does before using it.
    void Reveal(QWidget* control) {
        auto* tabs = Find<QTabWidget>("pcTaskDesign");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(control)) {
                tabs->setCurrentIndex(i);
            }
        }
    }

    // A row of the table, its cells joined by " | ".
    QString Row(int row) const { return RowOf(*Model(), row); }

    // The model is looked up once: a search by name costs more than reading a row.
    QStringList Rows() const {
        const QAbstractItemModel& model = *Model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.append(RowOf(model, row));
        }
        return rows;
    }

    QString Header() const {
        QStringList captions;
        for (int column = 0; column < Model()->columnCount(); ++column) {
            captions.append(Model()->headerData(column, Qt::Horizontal).toString());
        }
        return captions.join(QStringLiteral(" | "));
    }

    QString Status() const { return Find<QLabel>("lblStatusDesign")->text(); }

    // A double click on a row, as the platform delivers one: a click, then the second press.
    void DoubleClickRow(int row) {
        const QPoint at = Table()->visualRect(Model()->index(row, 1)).center();
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, at);
    }

    // Makes a row the current one, as a click on it does.
    void SelectRow(int row) {
        Table()->setFocus();
        Table()->selectRow(row);
    }

private:
    static QString RowOf(const QAbstractItemModel& model, int row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells.append(model.index(row, column).data().toString());
        }
        return cells.join(QStringLiteral(" | "));
    }

    CalcPageDriver& calc_;
};

} // namespace karvel::test
