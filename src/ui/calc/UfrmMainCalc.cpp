// SPDX-License-Identifier: MIT
// The calculation page: its tables, its controls, the copying of its texts to and from the
// solver, its event handlers and what a screen reader says about it. Its unit menus are in
// UfrmMainCalcUnits.cpp.
#include "ui/calc/UfrmMainCalc.h"

#include "karvel_resources.h"
#include "ui/UfrmReport.h"
#include "ui/controls/group_box.h"
#include "ui/controls/picture.h"
#include "ui/controls/static_text.h"
#include "ui/controls/tag.h"
#include "ui/controls/up_down.h"
#include "ui/form/form_builder.h"
#include "util/qor_scale.h"
#include "util/utf8_text.h"

#include <QGroupBox>
#include <QLineEdit>

namespace karvel {

namespace {

constexpr const char* kSourceHint =
    "Enter — расчет Iд, U1 и U2; клавиша контекстного меню или Shift+F10 — выбор единицы";
constexpr const char* kTolTextHint = "Меняется счетчиком допуска справа";
constexpr const char* kTolHint = "Стрелки вверх и вниз: 0,5; 1; 2; 5; 10 или 20 %";
constexpr const char* kLimitHint = "Enter или пробел открывает отчет о допусках";

} // namespace

constexpr std::array<TCalcPage::CalcField, kQuantityCount> TCalcPage::kCalcFields{{
    {Quantity::Uo,
     &TCalcPage::edUo,
     &TCalcPage::lblUou,
     &TCalcPage::popMnuUUnits,
     true,
     {"edUo", "Напряжение питания Uo", kSourceHint, "lblUoc", "lblUou"}},
    {Quantity::R1,
     &TCalcPage::edR1,
     &TCalcPage::lblR1u,
     &TCalcPage::popMnuRUnits,
     true,
     {"edR1", "Сопротивление R1", kSourceHint, "lblR1c", "lblR1u"}},
    {Quantity::R2,
     &TCalcPage::edR2,
     &TCalcPage::lblR2u,
     &TCalcPage::popMnuRUnits,
     true,
     {"edR2", "Сопротивление R2", kSourceHint, "lblR2c", "lblR2u"}},
    {Quantity::Id,
     &TCalcPage::edId,
     &TCalcPage::lblIdcu,
     &TCalcPage::popMnuIUnits,
     false,
     {"edId", "Ток делителя Iд", "Enter — расчет R1 и R2 при тех же Uo, U1 и U2", "lblIdc",
      "lblIdcu"}},
    {Quantity::U1,
     &TCalcPage::edU1,
     &TCalcPage::lblU1cu,
     &TCalcPage::popMnuUUnits,
     false,
     {"edU1", "Напряжение U1 на резисторе R1", "Enter — расчет Iд и R1 при тех же Uo и R2",
      "lblU1c", "lblU1cu"}},
    {Quantity::U2,
     &TCalcPage::edU2,
     &TCalcPage::lblU2cu,
     &TCalcPage::popMnuUUnits,
     false,
     {"edU2", "Напряжение U2 на резисторе R2", "Enter — расчет Iд и R2 при тех же Uo и R1",
      "lblU2c", "lblU2cu"}},
}};

constexpr std::array<TCalcPage::TolField, kTolUpDownCount> TCalcPage::kTolFields{{
    {TolUpDown::Uo, &TCalcPage::edUoTol, &TCalcPage::updUoTol},
    {TolUpDown::R1, &TCalcPage::edR1Tol, &TCalcPage::updR1Tol},
    {TolUpDown::R2, &TCalcPage::edR2Tol, &TCalcPage::updR2Tol},
}};

constexpr std::array<TCalcPage::LimitField, 6> TCalcPage::kLimitFields{{
    {&CalcPage::stIdUp, &TCalcPage::stIdUp},
    {&CalcPage::stIdDn, &TCalcPage::stIdDn},
    {&CalcPage::stU1Up, &TCalcPage::stU1Up},
    {&CalcPage::stU1Dn, &TCalcPage::stU1Dn},
    {&CalcPage::stU2Up, &TCalcPage::stU2Up},
    {&CalcPage::stU2Dn, &TCalcPage::stU2Dn},
}};

namespace {

const char* const kHint1 =
    "Для выполнения расчета введите значение в любом из полей и нажмите клавишу Enter. Если "
    "клавиша Enter нажата в любом из полей группы \"Исходные данные\" - выполняется расчет Iд, "
    "U1 и U2.";
const char* const kHint2 =
    "- Если клавиша Enter нажата в поле Iд - фиксируются значения Uo, U1 и U2, а "
    "пересчитываются R1 и R2.\n"
    "- Если клавиша Enter нажата в поле U1 - фиксируются значения Uo и R2, а пересчитываются Iд "
    "и R1.\n"
    "- Если клавиша Enter нажата в поле U2 - фиксируются значения Uo и R1, а пересчитываются Iд "
    "и R2.";

// What a screen reader says about the page's controls other than its six value fields, whose
// rows are part of kCalcFields.
constexpr auto kOtherTexts = std::to_array<AccessibleControl>({
    {"edUoTol", "Допуск напряжения питания Uo, %", kTolTextHint, nullptr, nullptr},
    {"updUoTol", "Допуск напряжения питания", kTolHint, nullptr, nullptr},
    {"edR1Tol", "Допуск сопротивления R1, %", kTolTextHint, nullptr, nullptr},
    {"updR1Tol", "Допуск сопротивления R1", kTolHint, nullptr, nullptr},
    {"edR2Tol", "Допуск сопротивления R2, %", kTolTextHint, nullptr, nullptr},
    {"updR2Tol", "Допуск сопротивления R2", kTolHint, nullptr, nullptr},
    {"stIdUp", "Верхний предел тока Iд", kLimitHint, nullptr, "lblIdcu"},
    {"stIdDn", "Нижний предел тока Iд", kLimitHint, nullptr, "lblIdcu"},
    {"stU1Up", "Верхний предел напряжения U1", kLimitHint, nullptr, "lblU1cu"},
    {"stU1Dn", "Нижний предел напряжения U1", kLimitHint, nullptr, "lblU1cu"},
    {"stU2Up", "Верхний предел напряжения U2", kLimitHint, nullptr, "lblU2cu"},
    {"stU2Dn", "Нижний предел напряжения U2", kLimitHint, nullptr, "lblU2cu"},
    {"img1", "Внимание", "", nullptr, nullptr},
});

} // namespace

// What a screen reader says about the page: the value fields' rows of kCalcFields, then the
// other controls'. A field's description names the unit its label shows and follows it
// (DescribeCalcUnits).
std::span<const AccessibleControl> TCalcPage::CalcPageTexts() {
    static constexpr auto kTexts = JoinAccessibleTexts(kCalcFields, kOtherTexts);
    return kTexts;
}

// The unit menus come first: the page's table attaches each source's menu to its label.
TCalcPage::TCalcPage(NumberSeparators separators, QWidget* parent)
    : QWidget(parent), FSeparators(std::move(separators)), FSolver(FSeparators) {
    setObjectName(QStringLiteral("tsCalc"));
    CreateUnitMenus();
    CreateCalcPage();
    ApplyAccessibleTexts(this, CalcPageTexts());
}

TCalcPage::~TCalcPage() = default;

void TCalcPage::CreateCalcPage() {
    gbCalcSrc = CreateControl<TGroupBox>(this, "gbCalcSrc", {8, 8, 209, 133},
                                         QStringLiteral(" Исходные данные "));
    gbCalcNom = CreateControl<TGroupBox>(this, "gbCalcNom", {224, 8, 209, 133},
                                         QStringLiteral(" Результат "));
    img1 = CreateControl<QLabel>(this, "img1", {8, 152, 32, 32});
    img1->setPixmap(SvgPixmap(QString::fromLatin1(kWarningPicture),
                              QSize(ScaleValue(32), ScaleValue(32)), this));
    lblHint1 =
        CreateLabel(this, "lblHint1", {48, 148, 385, 41}, QString::fromUtf8(kHint1), false, false);
    lblHint2 =
        CreateLabel(this, "lblHint2", {8, 188, 425, 85}, QString::fromUtf8(kHint2), false, false);
    // A carry's note stands where the second hint does, which it hides while it shows: the
    // hint's box holds six lines, more than a note takes, and nothing else on the page moves.
    // The hint's top pixel row is the first hint's last, which the note leaves to it.
    // Framed by a single line, as the limit texts are, so that it reads as news of the carry
    // and not as more of the hint above it.
    lblCarryNote = CreateLabel(this, "lblCarryNote", {8, 189, 425, 84}, QString(), false, false);
    lblCarryNote->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblCarryNote->setMargin(ScaleValue(2));
    lblCarryNote->hide();
    for (QLabel* hint : {lblHint1, lblHint2, lblCarryNote}) {
        hint->setProperty("FitText", true);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    CreateCalcSources(gbCalcSrc);
    CreateCalcResults(gbCalcNom);
    QWidget::setTabOrder(gbCalcSrc, gbCalcNom);
    ConnectCalcPage();
}

void TCalcPage::CreateCalcSources(QGroupBox* g) {
    lblUoc = CreateLabel(g, "lblUoc", {8, 22, 21, 13}, QStringLiteral("Uo:"), true);
    edUo = CreateEdit(g, "edUo", {32, 19, 72, 21}, true, false, QStringLiteral("10"));
    lblUou = CreateLabel(g, "lblUou", {108, 22, 33, 13}, QStringLiteral("В"), true, false);
    edUoTol = CreateEdit(g, "edUoTol", {144, 19, 41, 21}, false, true, QStringLiteral("0"));
    updUoTol = CreateControl<TUpDown>(g, "updUoTol", {185, 19, 17, 21}, 0, 5, 4);
    lblR1c = CreateLabel(g, "lblR1c", {8, 62, 21, 13}, QStringLiteral("R1:"), true);
    edR1 = CreateEdit(g, "edR1", {32, 59, 72, 21}, true, false, QStringLiteral("10"));
    lblR1u = CreateLabel(g, "lblR1u", {108, 62, 33, 13}, QStringLiteral("Ом"), true, false);
    updR1Tol = CreateControl<TUpDown>(g, "updR1Tol", {185, 59, 17, 21}, 0, 5, 4);
    edR1Tol = CreateEdit(g, "edR1Tol", {144, 59, 41, 21}, false, true, QStringLiteral("0"));
    lblR2c = CreateLabel(g, "lblR2c", {8, 102, 21, 13}, QStringLiteral("R2:"), true);
    edR2 = CreateEdit(g, "edR2", {32, 99, 72, 21}, true, false, QStringLiteral("10"));
    lblR2u = CreateLabel(g, "lblR2u", {108, 102, 33, 13}, QStringLiteral("Ом"), true, false);
    updR2Tol = CreateControl<TUpDown>(g, "updR2Tol", {185, 99, 17, 21}, 0, 5, 4);
    edR2Tol = CreateEdit(g, "edR2Tol", {144, 99, 41, 21}, false, true, QStringLiteral("0"));

    SetTabOrder({edUo, edR1, edR2, edUoTol, updUoTol, updR1Tol, edR1Tol, updR2Tol, edR2Tol});
}

void TCalcPage::CreateCalcResults(QGroupBox* g) {
    lblIdc = CreateLabel(g, "lblIdc", {8, 22, 16, 13}, QStringLiteral("Iд:"), true);
    edId = CreateEdit(g, "edId", {32, 18, 72, 21}, true, false);
    lblIdcu = CreateLabel(g, "lblIdcu", {110, 22, 33, 13}, QStringLiteral("А"), true, false);
    stIdUp = CreateControl<TStaticText>(g, "stIdUp", {144, 13, 57, 17});
    stIdDn = CreateControl<TStaticText>(g, "stIdDn", {144, 29, 57, 17});
    lblU1c = CreateLabel(g, "lblU1c", {8, 62, 21, 13}, QStringLiteral("U1:"), true);
    edU1 = CreateEdit(g, "edU1", {32, 58, 72, 21}, true, false);
    lblU1cu = CreateLabel(g, "lblU1cu", {110, 62, 33, 13}, QStringLiteral("В"), true, false);
    stU1Up = CreateControl<TStaticText>(g, "stU1Up", {144, 53, 57, 17});
    stU1Dn = CreateControl<TStaticText>(g, "stU1Dn", {144, 69, 57, 17});
    lblU2c = CreateLabel(g, "lblU2c", {8, 102, 21, 13}, QStringLiteral("U2:"), true);
    edU2 = CreateEdit(g, "edU2", {32, 98, 72, 21}, true, false);
    lblU2cu = CreateLabel(g, "lblU2cu", {110, 102, 33, 13}, QStringLiteral("В"), true, false);
    stU2Up = CreateControl<TStaticText>(g, "stU2Up", {144, 93, 57, 17});
    stU2Dn = CreateControl<TStaticText>(g, "stU2Dn", {144, 109, 57, 17});

    // The limit texts come last, in the order they are read: by row, upper before lower.
    SetTabOrder({edR2Tol, edId, edU1, edU2, stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn});
}

// Every field, up-down and limit text to its handler, through the page's tables. The
// up-downs carry their TolUpDown number in their tags.
void TCalcPage::ConnectCalcPage() {
    static_assert(InQuantityOrder(kCalcFields), "kCalcFields is indexed by quantity");
    static_assert(TolIndex(kTolFields[0].upDown) == 0 && TolIndex(kTolFields[1].upDown) == 1 &&
                      TolIndex(kTolFields[2].upDown) == 2,
                  "kTolFields is indexed by TolIndex");
    for (const CalcField& field : kCalcFields) {
        QLineEdit* edit = this->*field.edit;
        Q_ASSERT(edit->objectName() == QLatin1String(field.texts.object));
        const Quantity q = field.quantity;
        connect(edit, &QLineEdit::textChanged, this, [this, q] { EditChange(q); });
        if (field.source) {
            connect(edit, &QLineEdit::returnPressed, this, [this, q] { SrcKeyPress(q); });
            AttachUnitMenu(field);
        }
    }
    connect(edId, &QLineEdit::returnPressed, this, &TCalcPage::edIdKeyPress);
    connect(edU1, &QLineEdit::returnPressed, this, &TCalcPage::edU1KeyPress);
    connect(edU2, &QLineEdit::returnPressed, this, &TCalcPage::edU2KeyPress);
    for (const TolField& field : kTolFields) {
        TUpDown* upDown = this->*field.position;
        const TolUpDown id = field.upDown;
        SetTag(upDown, static_cast<int>(id));
        connect(upDown, &TUpDown::valueChanged, this,
                [this, id](int, int previous) { updTolClick(id, previous); });
    }
    for (const LimitField& field : kLimitFields) {
        connect(this->*field.label, &TStaticText::clicked, this, &TCalcPage::stTolClick);
    }
}

// The page's part of the window's start-up: the unit menus (UfrmMainCalcUnits.cpp), then the
// start-up of the page itself, which gives every unit label its start unit, reads the start
// values and clicks the three up-downs in turn, computing the page three times.
void TCalcPage::InitCalcPage() {
    InitUnitMenus();
    CalcPage page = ReadPage();
    FSolver.StartUp(page);
    WritePage(page);
}

void TCalcPage::FocusUo() {
    edUo->setFocus();
}

CalcPage TCalcPage::ReadPage() const {
    CalcPage page;
    for (const CalcField& field : kCalcFields) {
        const QLineEdit* edit = this->*field.edit;
        const QLabel* unit = this->*field.unit;
        Edit(page, field.quantity) = {Utf8(edit->text()), IsRed(edit)};
        Unit(page, field.quantity) = {Utf8(unit->text()), Tag(unit)};
    }
    for (const TolField& field : kTolFields) {
        page.*kTolTexts[TolIndex(field.upDown)] = Utf8((this->*field.text)->text());
        page.*kTolPositions[TolIndex(field.upDown)] = (this->*field.position)->value();
    }
    for (const LimitField& field : kLimitFields) {
        page.*field.text = Utf8((this->*field.label)->text());
    }
    return page;
}

// Writes what changed. A program write into an edit box behaves as in the page model: a
// different text fires EditChange, which restores the colour; the same text changes nothing.
void TCalcPage::WritePage(const CalcPage& page) {
    for (const CalcField& field : kCalcFields) {
        QLineEdit* edit = this->*field.edit;
        const EditBox& box = Edit(page, field.quantity);
        const QString text = Text(box.text);
        if (edit->text() != text) {
            edit->setText(text);
        }
        if (IsRed(edit) != box.red) {
            SetRed(edit, box.red);
        }
        const UnitLabel& unit = Unit(page, field.quantity);
        (this->*field.unit)->setText(Text(unit.caption));
        SetTag(this->*field.unit, unit.tag);
    }
    for (const TolField& field : kTolFields) {
        QLineEdit* text = this->*field.text;
        TUpDown* upDown = this->*field.position;
        text->setText(Text(page.*kTolTexts[TolIndex(field.upDown)]));
        upDown->restoreValue(page.*kTolPositions[TolIndex(field.upDown)]);
        upDown->setValueText(text->text());
    }
    for (const LimitField& field : kLimitFields) {
        (this->*field.label)->setText(Text(page.*field.text));
    }
    DescribeCalcUnits();
}

// The descriptions that name a unit, written anew after the unit labels changed.
void TCalcPage::DescribeCalcUnits() {
    DescribeUnits(this, CalcPageTexts());
}

void TCalcPage::EditChange(Quantity field) {
    SetRed(this->*kCalcFields[Index(field)].edit, false);
}

// One Enter: the solver's entry on the page's texts, then what it wrote back. A refused entry
// marks one field and changes nothing else, so a carry's note stays with the numbers it is
// about; an entry the page takes ends it.
template <typename Entry> void TCalcPage::RunEntry(Entry entry) {
    CalcPage page = ReadPage();
    const bool taken = entry(page);
    WritePage(page);
    if (taken) {
        HideCarryNote();
    }
}

void TCalcPage::SrcKeyPress(Quantity source) {
    RunEntry([this, source](CalcPage& page) { return FSolver.SrcKeyPress(page, source); });
}

void TCalcPage::edIdKeyPress() {
    RunEntry([this](CalcPage& page) { return FSolver.edIdKeyPress(page); });
}

void TCalcPage::edU1KeyPress() {
    RunEntry([this](CalcPage& page) { return FSolver.edU1KeyPress(page); });
}

void TCalcPage::edU2KeyPress() {
    RunEntry([this](CalcPage& page) { return FSolver.edU2KeyPress(page); });
}

// The up-down has already moved; a click whose limits would leave the range of a double is
// refused and the up-down goes back.
void TCalcPage::updTolClick(TolUpDown id, int previous) {
    TUpDown* upDown = this->*kTolFields[TolIndex(id)].position;
    CalcPage page = ReadPage();
    page.*kTolPositions[TolIndex(id)] = previous;
    if (!FSolver.updTolClick(page, id, upDown->value())) {
        upDown->restoreValue(previous);
        return;
    }
    WritePage(page);
    HideCarryNote();
}

// The report lines up with the main window, which the page lies in.
void TCalcPage::stTolClick() {
    const TKarvelReport& report = FSolver.stTolClick(ReadPage());
    const Quantities& q = FSolver.Values();
    ShowReport(report, q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2, FSeparators, window());
}

} // namespace karvel
