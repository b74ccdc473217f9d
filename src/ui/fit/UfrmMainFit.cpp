// SPDX-License-Identifier: MIT
// The selection page: a divider put together from E24 values. The whole selection lives in the
// four track bars (positions, and the range index in the Tag of the three horizontal ones);
// every change recomputes the page from them. The page shares nothing with the calculation
// page. Its range menus and the track bars' hints are in UfrmMainFitMenus.cpp.
#include "ui/fit/UfrmMainFit.h"

#include "calc/e24_fit.h"
#include "calc/units.h"
#include "ui/controls/group_box.h"
#include "ui/controls/tag.h"
#include "ui/controls/track_bar.h"
#include "ui/form/form_builder.h"
#include "util/utf8_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace karvel {
namespace {

// The horizontal track bars: one position per E24 value, a short thumb so that 24 positions
// stay apart.
constexpr int kE24Thumb = 16;

// Columns of the page. The widest numbers of the page are a power of nine characters
// (220190.48 кВт) and a limit of eight (1071.429 А); in a common bold 8-point face (DejaVu Sans)
// they are 65 and 58 pixels wide, too wide for number boxes of 53 and 61 pixels. The right-hand
// groups therefore take 14 pixels from the left-hand ones and 4 from the page's right margin, which
// leaves the page 8 pixels of margin on both sides. Their number boxes grow to 72 pixels, with room
// for "мкВт" behind, and the limit boxes to 65; the track bars and the tolerance group give up the
// 14 pixels.
constexpr int kLeftWidth = 275;
constexpr int kRightLeft = 290;
constexpr int kRightWidth = 147;
constexpr int kTrackWidth = 148;
constexpr int kTolLeft = 210;
constexpr int kRightNumber = 72;
constexpr int kRightUnits = 107;
constexpr int kLimitNumber = 65;

// A number box is rewritten only when its number changes, so that a recomputation which
// leaves it as it was keeps what the user has selected in it.
void WriteNumber(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        edit->setText(text);
    }
}

// A unit caption is sized to its text, which may grow from "мВ" to "мкВт".
void WriteUnits(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
        label->adjustSize();
    }
}

// A chosen value's number and unit caption from its track bar: the position picks the E24
// mantissa, the range in the track bar's tag the decade and with it the unit.
void ShowChosen(const QSlider* trackBar, QLineEdit* number, QLabel* units,
                std::string (*text)(int position, int range, const NumberSeparators& seps),
                std::string_view (*unitsOf)(int range), const NumberSeparators& seps) {
    const int range = Tag(trackBar);
    WriteNumber(number, Text(text(trackBar->value(), range, seps)));
    WriteUnits(units, Text(unitsOf(range)));
}

QLineEdit* CreateNumber(QWidget* parent, const char* name, DesignRect r) {
    return CreateEdit(parent, name, r, true, true);
}

QLabel* CreateUnits(QWidget* parent, const char* name, int left, int top, const char* text) {
    return CreateLabel(parent, name, {left, top, 0, 13}, QString::fromUtf8(text), true);
}

// What a screen reader says about the page's controls. A number box's description names the
// unit beside it, and a track bar's starts with its tool tip, the range it is set to; both
// follow every change.
constexpr const char* kRangeHint = "Клавиша контекстного меню или Shift+F10 — выбор диапазона";

constexpr auto kFitPageTexts = std::to_array<AccessibleControl>({
    {"edUoFit", "Выбранное напряжение питания Uo", "", "lblUoFit", "lblUoFitUnits"},
    {"trUoFit", "Напряжение питания Uo, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edR1Fit", "Выбранное сопротивление R1", "", "lblR1Fit", "lblR1FitUnits"},
    {"trR1Fit", "Сопротивление R1, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edR2Fit", "Выбранное сопротивление R2", "", "lblR2Fit", "lblR2FitUnits"},
    {"trR2Fit", "Сопротивление R2, номинал ряда E24", kRangeHint, nullptr, nullptr},
    {"edIFit", "Номинальный ток делителя Iд", "", "lblIFit", "lblIFitUnits"},
    {"edU1Fit", "Номинальное напряжение U1", "", "lblU1Fit", "lblU1FitUnits"},
    {"edU2Fit", "Номинальное напряжение U2", "", "lblU2Fit", "lblU2FitUnits"},
    {"edIMaxValue", "Наибольший ток Iд", "", "lblIFitLim", "lblIFitLimUnits"},
    {"edIMinValue", "Наименьший ток Iд", "", nullptr, "lblIFitLimUnits"},
    {"edU1MaxValue", "Наибольшее напряжение U1", "", "lblU1FitLim", "lblU1FitLimUnits"},
    {"edU1MinValue", "Наименьшее напряжение U1", "", nullptr, "lblU1FitLimUnits"},
    {"edU2MinValue", "Наименьшее напряжение U2", "", "lblU2FitLim", "lblU2FitLimUnits"},
    {"edU2MaxValue", "Наибольшее напряжение U2", "", nullptr, "lblU2FitLimUnits"},
    // Qt would call the group by the title of the group around it.
    {"gbTol", "Допуск, %", "", nullptr, nullptr},
    {"edTol", "Допуск резисторов, %", "Меняется движком под полем", nullptr, nullptr},
    {"trTol", "Допуск резисторов", "Вверху 20 %, внизу 0,5 %; стрелки вверх и вниз меняют допуск",
     nullptr, nullptr},
    {"edlPdValue", "Мощность делителя Pд", "", "lblPwr", "lblPUnits"},
    {"edlP1Value", "Мощность резистора R1", "", "lblPwr1", "lblP1Units"},
    {"edlP2Value", "Мощность резистора R2", "", "lblPwr2", "lblP2Units"},
});

} // namespace

std::span<const AccessibleControl> TFitPage::FitPageTexts() {
    return kFitPageTexts;
}

TFitPage::TFitPage(NumberSeparators separators, QWidget* parent)
    : QWidget(parent), FSeparators(std::move(separators)) {
    setObjectName(QStringLiteral("tsFit"));
}

TFitPage::~TFitPage() = default;

void TFitPage::showEvent(QShowEvent* event) {
    Build();
    QWidget::showEvent(event);
}

// In the order the window builds a page before it is first shown: the range menus, the
// controls, what a screen reader says about them, the window's face for every control with the
// labels sized in it, then the page's start-up. Controls created while the page is being shown
// would stay hidden, so they are shown once complete.
void TFitPage::Build() {
    if (FBuilt) {
        return;
    }
    FBuilt = true;
    CreateRangeMenus();
    CreateFitPage();
    ApplyAccessibleTexts(this, FitPageTexts());
    CopyFontFace(this, window()->font().family());
    FitAutoSizeLabels(this);
    InitFitPage();
    if (isVisible()) {
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow()) {
                control->show();
            }
        }
    }
}

void TFitPage::CreateFitPage() {
    gbFitSrc = CreateControl<TGroupBox>(this, "gbFitSrc", {8, 8, kLeftWidth, 129},
                                        QStringLiteral(" Исходные данные "));
    gbFitNom = CreateControl<TGroupBox>(this, "gbFitNom", {kRightLeft, 8, kRightWidth, 129},
                                        QStringLiteral(" Номинал "));
    gbLim = CreateControl<TGroupBox>(this, "gbLim", {8, 140, kLeftWidth, 129},
                                     QStringLiteral(" Предельные значения "));
    gbPwr = CreateControl<TGroupBox>(this, "gbPwr", {kRightLeft, 140, kRightWidth, 129},
                                     QStringLiteral(" Мощность "));
    CreateFitSources(gbFitSrc);
    CreateFitNominals(gbFitNom);
    CreateFitLimits(gbLim);
    CreateFitPowers(gbPwr);
    SetTabOrder({edUoFit,     trUoFit,      edR1Fit,      trR1Fit,      edR2Fit,
                 trR2Fit,     edIFit,       edU1Fit,      edU2Fit,      edIMaxValue,
                 edIMinValue, edU1MaxValue, edU1MinValue, edU2MinValue, edU2MaxValue,
                 edTol,       trTol,        edlPdValue,   edlP1Value,   edlP2Value});

    connect(trUoFit, &QSlider::valueChanged, this, &TFitPage::trUoFitChange);
    connect(trR1Fit, &QSlider::valueChanged, this, &TFitPage::trR1FitChange);
    connect(trR2Fit, &QSlider::valueChanged, this, &TFitPage::trR2FitChange);
    connect(trTol, &QSlider::valueChanged, this, &TFitPage::trTolChange);
    AttachRangeMenus();
}

void TFitPage::CreateFitSources(QGroupBox* g) {
    const auto trackBar = [g](const char* name, DesignRect r) {
        return CreateControl<TTrackBar>(g, name, r, Qt::Horizontal, kE24Count - 1,
                                        QSlider::TicksBelow, kE24Thumb);
    };
    lblUoFit = CreateLabel(g, "lblUoFit", {8, 22, 21, 13}, QStringLiteral("Uo:"), true);
    edUoFit = CreateNumber(g, "edUoFit", {32, 19, 53, 21});
    lblUoFitUnits = CreateUnits(g, "lblUoFitUnits", 88, 22, "мВ");
    trUoFit = trackBar("trUoFit", {120, 16, kTrackWidth, 25});
    lblR1Fit = CreateLabel(g, "lblR1Fit", {8, 62, 21, 13}, QStringLiteral("R1:"), true);
    edR1Fit = CreateNumber(g, "edR1Fit", {32, 59, 53, 21});
    lblR1FitUnits = CreateUnits(g, "lblR1FitUnits", 88, 62, "Ом");
    trR1Fit = trackBar("trR1Fit", {120, 56, kTrackWidth, 25});
    lblR2Fit = CreateLabel(g, "lblR2Fit", {8, 102, 21, 13}, QStringLiteral("R2:"), true);
    edR2Fit = CreateNumber(g, "edR2Fit", {32, 99, 53, 21});
    lblR2FitUnits = CreateUnits(g, "lblR2FitUnits", 88, 102, "Ом");
    trR2Fit = trackBar("trR2Fit", {120, 96, kTrackWidth, 25});
}

void TFitPage::CreateFitNominals(QGroupBox* g) {
    lblIFit = CreateLabel(g, "lblIFit", {8, 22, 16, 13}, QStringLiteral("Iд:"), true);
    edIFit = CreateNumber(g, "edIFit", {32, 18, kRightNumber, 21});
    lblIFitUnits = CreateUnits(g, "lblIFitUnits", kRightUnits, 22, "мА");
    lblU1Fit = CreateLabel(g, "lblU1Fit", {8, 62, 21, 13}, QStringLiteral("U1:"), true);
    edU1Fit = CreateNumber(g, "edU1Fit", {32, 58, kRightNumber, 21});
    lblU1FitUnits = CreateUnits(g, "lblU1FitUnits", kRightUnits, 62, "мВ");
    lblU2Fit = CreateLabel(g, "lblU2Fit", {8, 102, 21, 13}, QStringLiteral("U2:"), true);
    edU2Fit = CreateNumber(g, "edU2Fit", {32, 98, kRightNumber, 21});
    lblU2FitUnits = CreateUnits(g, "lblU2FitUnits", kRightUnits, 102, "мВ");
}

// The left column holds U1max beside U2min and the right one U1min beside U2max: each column
// comes from one corner of the resistor tolerances, and its two voltages add up to Uo.
void TFitPage::CreateFitLimits(QGroupBox* g) {
    const QString dash = QStringLiteral("-");
    lblIFitLim = CreateLabel(g, "lblIFitLim", {8, 22, 16, 13}, QStringLiteral("Iд:"), true);
    edIMaxValue = CreateNumber(g, "edIMaxValue", {32, 18, kLimitNumber, 21});
    Label3 = CreateLabel(g, "Label3", {100, 22, 5, 13}, dash, true);
    edIMinValue = CreateNumber(g, "edIMinValue", {108, 18, kLimitNumber, 21});
    lblIFitLimUnits = CreateUnits(g, "lblIFitLimUnits", 176, 22, "мА");
    lblU1FitLim = CreateLabel(g, "lblU1FitLim", {8, 62, 21, 13}, QStringLiteral("U1:"), true);
    edU1MaxValue = CreateNumber(g, "edU1MaxValue", {32, 58, kLimitNumber, 21});
    Label2 = CreateLabel(g, "Label2", {100, 62, 5, 13}, dash, true);
    edU1MinValue = CreateNumber(g, "edU1MinValue", {108, 58, kLimitNumber, 21});
    lblU1FitLimUnits = CreateUnits(g, "lblU1FitLimUnits", 176, 62, "мВ");
    lblU2FitLim = CreateLabel(g, "lblU2FitLim", {8, 102, 21, 13}, QStringLiteral("U2:"), true);
    edU2MinValue = CreateNumber(g, "edU2MinValue", {32, 98, kLimitNumber, 21});
    Label1 = CreateLabel(g, "Label1", {100, 102, 5, 13}, dash, true);
    edU2MaxValue = CreateNumber(g, "edU2MaxValue", {108, 98, kLimitNumber, 21});
    lblU2FitLimUnits = CreateUnits(g, "lblU2FitLimUnits", 176, 102, "мВ");

    gbTol = CreateControl<TGroupBox>(g, "gbTol", {kTolLeft, 8, 57, 113}, QStringLiteral(" Доп.% "));
    // Nothing reads the tolerance box; the track bar below it is the only way to change it.
    edTol = CreateNumber(gbTol, "edTol", {8, 20, 41, 21});
    trTol = CreateControl<TTrackBar>(gbTol, "trTol", {8, 48, 41, 58}, Qt::Vertical, kTolCount - 1,
                                     QSlider::TicksBothSides, 0);
}

void TFitPage::CreateFitPowers(QGroupBox* g) {
    lblPwr = CreateLabel(g, "lblPwr", {8, 22, 20, 13}, QStringLiteral("Pд:"), true);
    edlPdValue = CreateNumber(g, "edlPdValue", {32, 18, kRightNumber, 21});
    lblPUnits = CreateUnits(g, "lblPUnits", kRightUnits, 22, "мкВт");
    lblPwr1 = CreateLabel(g, "lblPwr1", {8, 62, 20, 13}, QStringLiteral("P1:"), true);
    edlP1Value = CreateNumber(g, "edlP1Value", {32, 58, kRightNumber, 21});
    lblP1Units = CreateUnits(g, "lblP1Units", kRightUnits, 62, "мкВт");
    lblPwr2 = CreateLabel(g, "lblPwr2", {8, 102, 20, 13}, QStringLiteral("P2:"), true);
    edlP2Value = CreateNumber(g, "edlP2Value", {32, 98, kRightNumber, 21});
    lblP2Units = CreateUnits(g, "lblP2Units", kRightUnits, 102, "мкВт");
}

// The page's start-up: the range menus with the track bars' ranges and hints
// (UfrmMainFitMenus.cpp), then the chosen values and the tolerance shown, each followed by the
// page's computation.
void TFitPage::InitFitPage() {
    InitRangeMenus();
    ShowUoFit();
    ShowR1Fit();
    ShowR2Fit();
    ShowTolFit();
}

void TFitPage::ShowUoFit() {
    ShowChosen(trUoFit, edUoFit, lblUoFitUnits, UoFitText, UoRangeUnits, FSeparators);
    CalcFit();
}

void TFitPage::ShowR1Fit() {
    ShowChosen(trR1Fit, edR1Fit, lblR1FitUnits, ResFitText, ResRangeUnits, FSeparators);
    CalcFit();
}

void TFitPage::ShowR2Fit() {
    ShowChosen(trR2Fit, edR2Fit, lblR2FitUnits, ResFitText, ResRangeUnits, FSeparators);
    CalcFit();
}

void TFitPage::ShowTolFit() {
    WriteNumber(edTol, Text(TolFitText(trTol->value(), FSeparators)));
    CalcFit();
}

void TFitPage::CalcFit() {
    // Each text of the computation beside the control that shows it.
    using Field = std::string FitTexts::*;
    using NumberBox = QLineEdit* TFitPage::*;
    using UnitLabel = QLabel* TFitPage::*;
    static constexpr std::array<std::pair<Field, NumberBox>, 15> kNumbers{{
        {&FitTexts::edUoFit, &TFitPage::edUoFit},
        {&FitTexts::edR1Fit, &TFitPage::edR1Fit},
        {&FitTexts::edR2Fit, &TFitPage::edR2Fit},
        {&FitTexts::edU1Fit, &TFitPage::edU1Fit},
        {&FitTexts::edU2Fit, &TFitPage::edU2Fit},
        {&FitTexts::edIFit, &TFitPage::edIFit},
        {&FitTexts::edU1MinValue, &TFitPage::edU1MinValue},
        {&FitTexts::edU2MinValue, &TFitPage::edU2MinValue},
        {&FitTexts::edU1MaxValue, &TFitPage::edU1MaxValue},
        {&FitTexts::edU2MaxValue, &TFitPage::edU2MaxValue},
        {&FitTexts::edIMaxValue, &TFitPage::edIMaxValue},
        {&FitTexts::edIMinValue, &TFitPage::edIMinValue},
        {&FitTexts::edlPdValue, &TFitPage::edlPdValue},
        {&FitTexts::edlP1Value, &TFitPage::edlP1Value},
        {&FitTexts::edlP2Value, &TFitPage::edlP2Value},
    }};
    static constexpr std::array<std::pair<Field, UnitLabel>, 9> kUnits{{
        {&FitTexts::lblU1FitUnits, &TFitPage::lblU1FitUnits},
        {&FitTexts::lblU2FitUnits, &TFitPage::lblU2FitUnits},
        {&FitTexts::lblIFitUnits, &TFitPage::lblIFitUnits},
        {&FitTexts::lblU1FitLimUnits, &TFitPage::lblU1FitLimUnits},
        {&FitTexts::lblU2FitLimUnits, &TFitPage::lblU2FitLimUnits},
        {&FitTexts::lblIFitLimUnits, &TFitPage::lblIFitLimUnits},
        {&FitTexts::lblPUnits, &TFitPage::lblPUnits},
        {&FitTexts::lblP1Units, &TFitPage::lblP1Units},
        {&FitTexts::lblP2Units, &TFitPage::lblP2Units},
    }};
    const FitSelection selection{trUoFit->value(), Tag(trUoFit), trR1Fit->value(), Tag(trR1Fit),
                                 trR2Fit->value(), Tag(trR2Fit), trTol->value()};
    const FitTexts texts = karvel::CalcFit(selection, FSeparators);
    for (const auto& [field, edit] : kNumbers) {
        WriteNumber(this->*edit, Text(texts.*field));
    }
    for (const auto& [field, label] : kUnits) {
        WriteUnits(this->*label, Text(texts.*field));
    }
    DescribeUnits(this, FitPageTexts());
}

// A move leaves the range, and with it the unit caption, as it was.
void TFitPage::trUoFitChange() {
    CalcFit();
}
void TFitPage::trR1FitChange() {
    CalcFit();
}
void TFitPage::trR2FitChange() {
    CalcFit();
}
void TFitPage::trTolChange() {
    ShowTolFit();
}

} // namespace karvel
