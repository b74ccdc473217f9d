// SPDX-License-Identifier: MIT
// Thousands of random user actions on the whole main window from a fixed seed, with the
// window's invariants checked after each one:
//  - after an accepted calculation the six quantities are finite and above zero, Id = Uo/(R1+R2)
//    and U1 + U2 = Uo to within rounding, each unit label is the one its value's range picks,
//    and every number shown on the calculation page reads back to its value;
//  - a refused entry changes nothing but the colour of one field;
//  - the selection page shows what its track bars select, and neither page touches the other;
//  - the report, opened from any limit, lists the state in its 13 lines;
//  - the designer page's table belongs to the request its fields hold, or shows as stale while
//    a field is red, and only what is not stale is carried or copied (random_design.h).
// On a failure the test prints the seed and the shortest list of actions it found that still
// shows the failure. KARVEL_RANDOM_SEED and KARVEL_RANDOM_ACTIONS override the defaults.
#include "calc/e24_fit.h"
#include "calc/karvel_report.h"
#include "calc/read_value.h"
#include "calc/units.h"
#include "fit_page_driver.h"
#include "random_actions.h"
#include "random_design.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

using namespace karvel;
using namespace karvel::test;

namespace {

constexpr std::array<const char*, 3> kUnitLabelsWithMenu{"lblUou", "lblR1u", "lblR2u"};
constexpr std::array<const char*, 4> kAllBars{"trUoFit", "trR1Fit", "trR2Fit", "trTol"};
constexpr std::array<Qt::Key, 6> kBarKeys{Qt::Key_Right,    Qt::Key_Left, Qt::Key_PageUp,
                                          Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

QString Describe(const Action& a) {
    switch (a.kind) {
    case Kind::Type:
        return QStringLiteral("type %1 \"%2\"").arg(QLatin1String(kFields[a.target].edit), a.text);
    case Kind::Enter:
        return QStringLiteral("enter %1").arg(QLatin1String(kFields[a.target].edit));
    case Kind::Arrow:
        return QStringLiteral("%1 %2").arg(a.option > 0 ? "up" : "down",
                                           kTolerances[a.target].upDown);
    case Kind::Unit:
        return QStringLiteral("unit %1 item %2").arg(kUnitLabelsWithMenu[a.target]).arg(a.option);
    case Kind::Range:
        return QStringLiteral("range %1 item %2").arg(kRangeMenus[a.target]).arg(a.option);
    case Kind::Move:
        return QStringLiteral("key %1 on %2").arg(a.option).arg(kAllBars[a.target]);
    case Kind::Report:
        return QStringLiteral("report from %1").arg(kLimitNames[a.target]);
    default:
        return RandomDesign::Describe(a);
    }
}

// A third of the actions on the designer page, the rest on the other two.
Action RandomAction(std::mt19937_64& random) {
    auto below = [&random](int n) { return Below(random, n); };
    if (below(3) == 0) {
        return RandomDesign::RandomAction(random);
    }
    const int roll = below(100);
    if (roll < 30) {
        return {Kind::Type, below(6), 0, RandomText(random)};
    }
    if (roll < 55) {
        return {Kind::Enter, below(6), 0, {}};
    }
    if (roll < 67) {
        return {Kind::Arrow, below(3), below(2) == 0 ? 1 : -1, {}};
    }
    if (roll < 75) {
        return {Kind::Unit, below(3), below(4), {}};
    }
    if (roll < 82) {
        return {Kind::Range, below(3), below(8), {}};
    }
    if (roll < 98) {
        return {Kind::Move, below(4), below(static_cast<int>(kBarKeys.size())), {}};
    }
    return {Kind::Report, below(6), 0, {}};
}

// One run of actions on a fresh window, checking after each; the first broken invariant ends
// it.
class Run {
public:
    Run() { page_.Show(); }

    // The description of the first broken invariant, if any.
    std::optional<QString> Play(const std::vector<Action>& actions, std::size_t* failedAt) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (auto failure = Step(actions[i])) {
                if (failedAt != nullptr) {
                    *failedAt = i;
                }
                return failure;
            }
        }
        return std::nullopt;
    }

private:
    CalcPageDriver& Calc() { return page_.Calc(); }

    std::optional<QString> Step(const Action& a) {
        const QStringList calcBefore = Calc().Snapshot();
        const QStringList fitBefore = page_.Snapshot();
        const QStringList designBefore = design_.Snapshot();
        reportText_.clear();
        if (OnDesignPage(a.kind)) {
            design_.Perform(a);
        } else {
            Perform(a);
        }
        const QStringList calcAfter = Calc().Snapshot();
        const QStringList fitAfter = page_.Snapshot();

        const bool onSelection = a.kind == Kind::Range || a.kind == Kind::Move;
        if (!onSelection && fitAfter != fitBefore) {
            return QStringLiteral("another page changed the selection page");
        }
        if (OnDesignPage(a.kind)) {
            if (auto failure = design_.Check(a, calcAfter != calcBefore)) {
                return failure;
            }
            return calcAfter != calcBefore ? CheckCalculation() : std::nullopt;
        }
        if (design_.Snapshot() != designBefore) {
            return QStringLiteral("another page changed the designer page");
        }
        if (onSelection) {
            if (calcAfter != calcBefore) {
                return QStringLiteral("the selection page changed the calculation page");
            }
            return CheckSelection();
        }
        switch (a.kind) {
        case Kind::Type:
        case Kind::Unit:
            return OnlyCalcTextsChanged(calcBefore, calcAfter);
        case Kind::Report:
            if (calcAfter != calcBefore) {
                return QStringLiteral("opening the report changed the page");
            }
            return CheckReport();
        default:
            break;
        }
        if (calcAfter == calcBefore) {
            // Nothing changed: a click at an up-down's end or a refused one, Enter on a field
            // already marked red, or an Enter that wrote the same page again, which then
            // matches the state.
            const bool enter = a.kind == Kind::Enter;
            return enter && Calc().RedFields().isEmpty() ? CheckCalculation() : std::nullopt;
        }
        if (auto refused = RefusedEntry(calcBefore, calcAfter)) {
            return *refused == QString() ? std::nullopt : refused;
        }
        return CheckCalculation();
    }

    // The user first brings the action's page to the front, as a click on its tab would.
    void Perform(const Action& a) {
        const bool onSelection = a.kind == Kind::Range || a.kind == Kind::Move;
        page_.Find<QTabWidget>("pcMain")->setCurrentIndex(onSelection ? 1 : 0);
        switch (a.kind) {
        case Kind::Type:
            Calc().Type(kFields[a.target].edit, a.text);
            break;
        case Kind::Enter:
            Calc().Enter(kFields[a.target].edit);
            break;
        case Kind::Arrow:
            Calc().Arrow(kTolerances[a.target].upDown, a.option > 0 ? "up" : "down");
            break;
        case Kind::Unit:
            ChooseUnit(a);
            break;
        case Kind::Range:
            page_.ChooseRange(a.target, std::min(a.option, a.target == kUo ? 6 : 7));
            break;
        case Kind::Move:
            QTest::keyClick(page_.Bar(kAllBars[a.target]), kBarKeys[a.option]);
            break;
        case Kind::Report:
            OpenReport(kLimitNames[a.target]);
            break;
        default:
            break;
        }
    }

    void ChooseUnit(const Action& a) {
        auto* menu = qobject_cast<QMenu*>(Calc().RightClick(kUnitLabelsWithMenu[a.target]));
        if (menu != nullptr) {
            menu->actions().at(a.option)->trigger();
            menu->close();
        }
    }

    void OpenReport(const char* limit) {
        QTimer::singleShot(0, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QLatin1String("frmReport") && top->isVisible()) {
                    reportText_ = top->findChild<QPlainTextEdit*>()->toPlainText();
                    top->close();
                }
            }
        });
        QTest::mouseClick(Calc().Find<QWidget>(limit), Qt::LeftButton);
    }

    // Typing and unit choices change texts, captions and colours of the page only.
    static std::optional<QString> OnlyCalcTextsChanged(const QStringList& before,
                                                       const QStringList& after) {
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i].startsWith(QLatin1String("state=")) && before[i] != after[i]) {
                return QStringLiteral("typing or a unit choice changed the state");
            }
        }
        return std::nullopt;
    }

    // An empty string when the change is exactly one field turning red; nullopt when the change
    // is more than that (a calculation); a failure text when a field turned red along with
    // other changes.
    static std::optional<QString> RefusedEntry(const QStringList& before,
                                               const QStringList& after) {
        int reddened = 0;
        int other = 0;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i] == after[i]) {
                continue;
            }
            QString was = before[i];
            if (was.endsWith(QLatin1String(" red=0")) &&
                was.replace(QLatin1String(" red=0"), QLatin1String(" red=1")) == after[i]) {
                ++reddened;
            } else {
                ++other;
            }
        }
        if (other == 0) {
            return reddened == 1 ? std::optional<QString>(QString())
                                 : QStringLiteral("%1 fields turned red").arg(reddened);
        }
        return std::nullopt;
    }

    std::optional<QString> CheckCalculation() {
        const Quantities& q = page_.Calc().Window().Solver().Values();
        const double values[] = {q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2};
        for (const double v : values) {
            if (!std::isfinite(v) || !(v > 0)) {
                return QStringLiteral("a quantity is %1").arg(v);
            }
        }
        if (Ulps(q.Id, q.Uo / (q.R1 + q.R2)) > 4 || Ulps(q.U1 + q.U2, q.Uo) > 4) {
            return QStringLiteral("the divider's relations do not hold");
        }
        const std::string sep = DecimalSeparator().toStdString();
        for (int i = 0; i < kQuantityCount; ++i) {
            const bool resistance = i == 1 || i == 2;
            const int range = resistance ? GetResRangeIndex(values[i]) : GetRangeIndex(values[i]);
            const auto* label = Calc().Find<QLabel>(kFields[i].unit);
            if (label->property("Tag").toInt() != range ||
                label->text().toStdString() != UnitText(static_cast<Quantity>(i), range)) {
                return QStringLiteral("%1 is not the unit of its value").arg(kFields[i].unit);
            }
            const double divisor = resistance ? ResDivisor[range] : UnitDivisor[range];
            const double inUnit = values[i] / divisor;
            const QString shown = Calc().Find<QLineEdit>(kFields[i].edit)->text();
            double back = 0;
            // Within half a step of the last digit shown, widened by a few parts in 1e15 for
            // the roundings of the value to its unit and of the text to a double.
            if (!ReadEditValue(shown.toStdString(), sep, back) ||
                std::fabs(back - inUnit) >
                    HalfStep(shown, DecimalSeparator()) + 4e-15 * std::fabs(inUnit)) {
                return QStringLiteral("%1 shows %2, which does not read back to its value")
                    .arg(kFields[i].edit, shown);
            }
        }
        for (const char* limit : kLimitNames) {
            double back = 0;
            if (!ReadEditValue(Calc().Find<QLabel>(limit)->text().toStdString(), sep, back)) {
                return QStringLiteral("%1 shows a text that does not read").arg(limit);
            }
        }
        return std::nullopt;
    }

    // The selection page shows what the core computes for its track bars.
    std::optional<QString> CheckSelection() {
        auto bar = [this](int i) { return page_.Bar(i); };
        const FitSelection s{
            bar(kUo)->value(), Tag(bar(kUo)), bar(kR1)->value(),          Tag(bar(kR1)),
            bar(kR2)->value(), Tag(bar(kR2)), page_.Bar("trTol")->value()};
        const FitTexts t = CalcFit(s, {DecimalSeparator().toStdString(), " "});
        const std::pair<const char*, const std::string*> boxes[] = {
            {"edUoFit", &t.edUoFit},           {"edIFit", &t.edIFit},
            {"edU1MaxValue", &t.edU1MaxValue}, {"edU2MinValue", &t.edU2MinValue},
            {"edlPdValue", &t.edlPdValue},     {"edlP2Value", &t.edlP2Value}};
        for (const auto& [name, text] : boxes) {
            if (page_.Text(name).toStdString() != *text) {
                return QStringLiteral("%1 does not show its selection").arg(name);
            }
        }
        return std::nullopt;
    }

    std::optional<QString> CheckReport() {
        const QStringList lines = reportText_.split(QLatin1Char('\n'));
        if (lines.size() != kReportLineCount) {
            return QStringLiteral("the report has %1 lines").arg(lines.size());
        }
        const QString uo = Calc().Find<QLineEdit>("edUo")->text();
        if (!lines[1].startsWith(QStringLiteral("Uo = ") + uo + QLatin1Char(' '))) {
            return QStringLiteral("the report's supply line is \"%1\"").arg(lines[1]);
        }
        return std::nullopt;
    }

    FitPage page_;
    RandomDesign design_{page_.Calc()};
    QString reportText_;
};

// Delta debugging over the actions: keeps removing chunks while the failure stays, within a
// time budget.
std::vector<Action> Shrink(std::vector<Action> actions, std::chrono::seconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    auto fails = [](const std::vector<Action>& candidate) {
        return Run().Play(candidate, nullptr).has_value();
    };
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            if (std::chrono::steady_clock::now() > deadline) {
                return actions;
            }
            std::vector<Action> candidate(actions.begin(), actions.begin() + start);
            candidate.insert(candidate.end(),
                             actions.begin() + std::min(start + chunk, actions.size()),
                             actions.end());
            if (fails(candidate)) {
                actions = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
    return actions;
}

int EnvironmentInt(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Karvel")); }

    void invariantsHoldAfterEveryAction() {
        const auto seed =
            static_cast<std::uint64_t>(EnvironmentInt("KARVEL_RANDOM_SEED", 20261217));
        const int count = EnvironmentInt("KARVEL_RANDOM_ACTIONS", 4000);
        std::mt19937_64 random(seed);
        std::vector<Action> actions;
        for (int i = 0; i < count; ++i) {
            actions.push_back(RandomAction(random));
        }
        std::size_t failedAt = 0;
        const std::optional<QString> failure = Run().Play(actions, &failedAt);
        if (!failure) {
            return;
        }
        actions.resize(failedAt + 1);
        const std::vector<Action> shortest = Shrink(actions, std::chrono::seconds(120));
        QStringList steps;
        for (const Action& a : shortest) {
            steps.append(QStringLiteral("  ") + Describe(a));
        }
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2 of %3: %4\nshortest actions found:\n%5")
                             .arg(seed)
                             .arg(failedAt + 1)
                             .arg(count)
                             .arg(*failure, steps.join(QLatin1Char('\n')))));
    }
};

QTEST_MAIN(RandomActionsTest)
#include "random_actions_test.moc"
