// SPDX-License-Identifier: MIT
// What a user does on the designer page: the random actions and how they are done.
#include "random_design.h"

#include "calc/design/design_fields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <vector>

namespace karvel::test {
namespace {

std::vector<const DesignFieldRow*>
FieldsWhere(const std::function<bool(const DesignFieldRow&)>& f) {
    std::vector<const DesignFieldRow*> rows;
    for (const DesignFieldRow& row : DesignFields()) {
        if (f(row)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

const std::vector<const DesignFieldRow*>& Edits() {
    static const auto rows =
        FieldsWhere([](const DesignFieldRow& r) { return r.control == FieldControl::Edit; });
    return rows;
}
const std::vector<const DesignFieldRow*>& WithUnits() {
    static const auto rows = FieldsWhere([](const DesignFieldRow& r) { return r.unit != nullptr; });
    return rows;
}
const std::vector<const DesignFieldRow*>& Lists() {
    static const auto rows =
        FieldsWhere([](const DesignFieldRow& r) { return r.control == FieldControl::List; });
    return rows;
}

int SizeOf(const std::vector<const DesignFieldRow*>& rows) {
    return static_cast<int>(rows.size());
}

// Mostly numbers of the size the fields hold in their units, with either separator; now and
// then a field emptied (no limit, or a value missing) or any text at all.
QString DesignText(std::mt19937_64& random) {
    const int roll = Below(random, 10);
    if (roll < 2) {
        return RandomText(random);
    }
    if (roll < 3) {
        return {};
    }
    const double value = std::pow(10.0, std::uniform_real_distribution<double>(-1, 2.5)(random));
    QString text = QString::number(value, 'f', Below(random, 3));
    return Below(random, 2) == 0 ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
}

// Mostly a short table, sometimes a long one, and now and then what the counter refuses.
QString CountText(std::mt19937_64& random) {
    static const std::array<const char*, 4> odd{"0", "1001", "-1", "x"};
    const int roll = Below(random, 10);
    if (roll == 0) {
        return QString::fromLatin1(
            odd[static_cast<std::size_t>(Below(random, static_cast<int>(odd.size())))]);
    }
    return QString::number(roll < 8 ? 1 + Below(random, 30) : 1 + Below(random, 1000));
}

} // namespace

RandomDesign::RandomDesign(CalcPageDriver& calc)
    : calc_(calc), design_(calc), seps_{DecimalSeparator().toStdString(), " "} {}

Action RandomDesign::RandomAction(std::mt19937_64& random) {
    const int roll = Below(random, 100);
    if (roll < 30) {
        return {Kind::DesignType, Below(random, SizeOf(Edits())), 0, DesignText(random)};
    }
    if (roll < 38) {
        return {Kind::DesignEnter, Below(random, SizeOf(Edits())), 0, {}};
    }
    if (roll < 46) {
        return {Kind::DesignUnit, Below(random, SizeOf(WithUnits())), Below(random, 4), {}};
    }
    if (roll < 60) {
        return {Kind::DesignList, Below(random, SizeOf(Lists())), Below(random, 8), {}};
    }
    if (roll < 65) {
        return {Kind::DesignThree, 0, 0, {}};
    }
    if (roll < 70) {
        return {Kind::DesignCount, 0, 0, CountText(random)};
    }
    if (roll < 80) {
        return {Kind::DesignSelect, 0, Below(random, 1000), {}};
    }
    if (roll < 88) {
        return {Kind::DesignCarry, 0, 0, {}};
    }
    if (roll < 94) {
        return {Kind::DesignDoubleClick, 0, Below(random, 1000), {}};
    }
    return {Kind::DesignCopy, 0, 0, {}};
}

QString RandomDesign::Describe(const Action& a) {
    const auto name = [](std::string_view s) { return QLatin1String(s.data()); };
    switch (a.kind) {
    case Kind::DesignType:
        return QStringLiteral("type %1 \"%2\"").arg(name(Edits()[a.target]->name), a.text);
    case Kind::DesignEnter:
        return QStringLiteral("enter %1").arg(name(Edits()[a.target]->name));
    case Kind::DesignUnit:
        return QStringLiteral("unit %1 item %2")
            .arg(name(WithUnits()[a.target]->unitLabel))
            .arg(a.option);
    case Kind::DesignList:
        return QStringLiteral("choose %1 item %2").arg(name(Lists()[a.target]->name)).arg(a.option);
    case Kind::DesignThree:
        return QStringLiteral("click chkThreeDesign");
    case Kind::DesignCount:
        return QStringLiteral("count \"%1\"").arg(a.text);
    case Kind::DesignSelect:
        return QStringLiteral("select row %1").arg(a.option);
    case Kind::DesignCarry:
        return QStringLiteral("click btnCarryDesign");
    case Kind::DesignDoubleClick:
        return QStringLiteral("double click row %1").arg(a.option);
    default:
        return QStringLiteral("click btnCopyDesign");
    }
}

// The first time, the page is built and its first search waited for.
void RandomDesign::Perform(const Action& a) {
    design_.Show();
    before_ = Current();
    if (before_.valid) {
        lastValidRows_ = before_.rows;
    }
    carriedRow_ = -1;
    keyFailure_.reset();
    switch (a.kind) {
    case Kind::DesignType:
        TypeKeys(a);
        break;
    case Kind::DesignEnter:
        if (auto* edit = Shown<QLineEdit>(Edits()[a.target]->name)) {
            calc_.Enter(edit->objectName().toLatin1().constData());
        }
        break;
    case Kind::DesignUnit:
        ChooseUnit(a);
        break;
    case Kind::DesignList: {
        const char* name = Lists()[a.target]->name.data();
        const int items = Get<QComboBox>(name)->count();
        design_.Run(QStringLiteral("choose %1 %2").arg(QLatin1String(name)).arg(a.option % items));
        break;
    }
    case Kind::DesignThree:
        design_.Run(Get<QCheckBox>("chkThreeDesign")->isChecked()
                        ? QStringLiteral("uncheck chkThreeDesign")
                        : QStringLiteral("check chkThreeDesign"));
        break;
    case Kind::DesignCount:
        design_.Run(QStringLiteral("count ") + a.text);
        break;
    default:
        UseTable(a);
        break;
    }
    design_.Idle();
}

// The control of a field, brought into view; nothing where the page's shape hides it (the
// window's ends while it is a percentage), since a user cannot reach it there.
template <typename T> T* RandomDesign::Shown(std::string_view name) {
    T* control = Get<T>(name);
    design_.Reveal(control);
    return control->isVisible() ? control : nullptr;
}

// Key by key, as a user types, each key's search waited for and the page checked after it: a
// text typed on its way to another ("1" before "15") is a request of its own.
void RandomDesign::TypeKeys(const Action& a) {
    auto* edit = Shown<QLineEdit>(Edits()[a.target]->name);
    if (edit == nullptr) {
        return;
    }
    const auto afterKey = [this] {
        design_.Idle();
        if (!keyFailure_) {
            keyFailure_ = CheckTable(Current());
        }
    };
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (a.text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        afterKey();
    }
    for (const QChar c : a.text) {
        QTest::keyClicks(edit, QString(c));
        afterKey();
    }
}

// A right click on a unit opens its menu: a failure of its own when it does not.
void RandomDesign::ChooseUnit(const Action& a) {
    const std::string_view label = WithUnits()[a.target]->unitLabel;
    const QLabel* shown = Shown<QLabel>(label);
    if (shown == nullptr || !shown->isEnabled()) {
        return; // a greyed unit (the load of a feedback divider) opens no menu
    }
    auto* menu = qobject_cast<TPopupMenu*>(calc_.RightClick(label.data()));
    if (menu == nullptr) {
        keyFailure_ = QStringLiteral("no menu opened on %1").arg(QLatin1String(label.data()));
        return;
    }
    const QList<QAction*> items = menu->ChoiceItems();
    items.at(a.option % items.size())->trigger();
    menu->close();
}

// A row selected or double-clicked, «В расчет» or «Копировать» clicked, as a user can: a
// disabled button takes no click, and a hidden, disabled or empty table no row.
void RandomDesign::UseTable(const Action& a) {
    QTableView* table = Get<QTableView>("tblDesign");
    const int rows = table->model()->rowCount();
    const bool usable = rows > 0 && table->isVisible() && table->isEnabled();
    switch (a.kind) {
    case Kind::DesignSelect:
        if (usable) {
            design_.SelectRow(a.option % rows);
        }
        break;
    case Kind::DesignDoubleClick:
        if (usable) {
            carriedRow_ = a.option % rows;
            table->scrollTo(table->model()->index(carriedRow_, 1));
            design_.DoubleClickRow(carriedRow_);
        }
        break;
    case Kind::DesignCarry:
        carriedRow_ = CurrentRow();
        QTest::mouseClick(Get<QPushButton>("btnCarryDesign"), Qt::LeftButton);
        break;
    default:
        QGuiApplication::clipboard()->setText(QLatin1String(kNothingCopied));
        QTest::mouseClick(Get<QPushButton>("btnCopyDesign"), Qt::LeftButton);
        break;
    }
}

} // namespace karvel::test
