// SPDX-License-Identifier: MIT
// The calculation page: its controls, the copying of its texts to and from the solver, and its
// event handlers.
#include "karvel_resources.h"
#include "ui/UfrmMain.h"
#include "ui/UfrmMainAccessible.h"
#include "ui/UfrmReport.h"
#include "ui/controls/group_box.h"
#include "ui/controls/keyboard_menu.h"
#include "ui/controls/picture.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/static_text.h"
#include "ui/controls/tag.h"
#include "ui/controls/up_down.h"
#include "ui/form/form_builder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <array>

namespace karvel {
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

// The text colour is the only store of the refused mark: ReadPage copies it into the page, so the
// solver sees which field it marked red last time. The test is an exact match with pure red.
bool IsRed(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Text) == Qt::red;
}

// The red text of a refused field, or the normal text colour of an edit box.
void SetRed(QLineEdit* edit, bool red) {
    // The normal colour is taken fresh from the application palette for this edit rather than
    // remembered, so clearing red always returns to the current style's text colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text,
                     red ? QColor(Qt::red) : QApplication::palette(edit).color(QPalette::Text));
    edit->setPalette(palette);
}

// The mouse opens a unit menu on its label; the keyboard, which cannot reach a label, opens it
// from the field, under the label. A right click on the field keeps the field's own clipboard
// menu.
void AttachUnitMenu(QLabel* label, TPopupMenu* menu, QLineEdit* field) {
    // The custom policy makes a right click emit customContextMenuRequested with a point in label
    // coordinates. The lambda maps it to the screen and tells the menu which label it opened for.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, menu,
                     [label, menu](QPoint at) { menu->PopupFor(label, label->mapToGlobal(at)); });
    // Keyboard users cannot focus a label, so the request comes from the field and the menu still
    // opens for, and under, the label.
    OpenMenuFromKeyboard(field, [label, menu] { menu->PopupFromKeyboard(label, label); });
}

// Conversions between the widgets' QString and the std::string fields of CalcPage. Both directions
// use UTF-8, so the Cyrillic unit captions survive the trip through the solver.
std::string Utf8(const QString& text) {
    return text.toStdString();
}
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Both group boxes are created before they are filled. The tab order between the two boxes makes
// Tab leave the source fields before it reaches the results.
void TfrmMain::CreateCalcPage() {
    gbCalcSrc = CreateControl<TGroupBox>(tsCalc, "gbCalcSrc", {8, 8, 209, 133},
                                         QStringLiteral(" Исходные данные "));
    gbCalcNom = CreateControl<TGroupBox>(tsCalc, "gbCalcNom", {224, 8, 209, 133},
                                         QStringLiteral(" Результат "));
    img1 = CreateControl<QLabel>(tsCalc, "img1", {8, 152, 32, 32});
    img1->setPixmap(SvgPixmap(QString::fromLatin1(kWarningPicture),
                              QSize(ScaleValue(32), ScaleValue(32)), tsCalc));
    lblHint1 = CreateLabel(tsCalc, "lblHint1", {48, 148, 385, 41}, QString::fromUtf8(kHint1), false,
                           false);
    lblHint2 =
        CreateLabel(tsCalc, "lblHint2", {8, 188, 425, 85}, QString::fromUtf8(kHint2), false, false);
    // The hints are laid out in fixed design rectangles, so word wrap and top-left alignment let
    // the long texts flow down within them instead of being cut off on one line.
    for (QLabel* hint : {lblHint1, lblHint2}) {
        hint->setProperty("FitText", true);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    CreateCalcSources(gbCalcSrc);
    CreateCalcResults(gbCalcNom);
    QWidget::setTabOrder(gbCalcSrc, gbCalcNom);
}

// Each source row has a caption, a value field starting at "10", a unit label, and a tolerance
// field starting at "0" with an up-down beside it. The explicit tab order at the end visits the
// three value fields before any tolerance control, whatever the creation order.
void TfrmMain::CreateCalcSources(QGroupBox* g) {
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

    // The tags 1 to 3 are the link back from an up-down to its row: updTolClick indexes
    // kTolPositions with tag - 1 and casts the tag to TolUpDown. This order must stay Uo, R1, R2.
    const std::array<TUpDown*, 3> upDowns{updUoTol, updR1Tol, updR2Tol};
    for (int i = 0; i < 3; ++i) {
        TUpDown* upDown = upDowns[i];
        SetTag(upDown, i + 1);
        // The handler gets the up-down from the capture, not from the signal. The second argument
        // is the position before the move, which updTolClick needs to undo a refused click.
        connect(upDown, &TUpDown::valueChanged, this,
                [this, upDown](int, int previous) { updTolClick(upDown, previous); });
    }
    for (QLineEdit* edit : {edUo, edR1, edR2}) {
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { SrcKeyPress(edit); });
    }
    // R1 and R2 share one menu, and U1 and U2 share the voltage menu with Uo. popMnuUnitsPopup
    // checks the item matching whichever label the menu opened for.
    AttachUnitMenu(lblUou, popMnuUUnits, edUo);
    AttachUnitMenu(lblR1u, popMnuRUnits, edR1);
    AttachUnitMenu(lblR2u, popMnuRUnits, edR2);
    SetTabOrder({edUo, edR1, edR2, edUoTol, updUoTol, updR1Tol, edR1Tol, updR2Tol, edR2Tol});
}

// The result fields start empty; the first calculation fills them. Each result has an upper and a
// lower limit text beside it, and clicking either one opens the report.
void TfrmMain::CreateCalcResults(QGroupBox* g) {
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

    connect(edId, &QLineEdit::returnPressed, this, &TfrmMain::edIdKeyPress);
    connect(edU1, &QLineEdit::returnPressed, this, &TfrmMain::edU1KeyPress);
    connect(edU2, &QLineEdit::returnPressed, this, &TfrmMain::edU2KeyPress);
    // textChanged fires for program writes too, so any change of text, typed or written by
    // WritePage, clears the red mark.
    for (QLineEdit* edit : {edUo, edR1, edR2, edId, edU1, edU2}) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
    }
    for (TStaticText* limit : {stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn}) {
        connect(limit, &TStaticText::clicked, this, [this, limit] { stTolClick(limit); });
    }
    // The limit texts come last, in the order they are read: by row, upper before lower.
    SetTabOrder({edR2Tol, edId, edU1, edU2, stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn});
}

CalcPage TfrmMain::ReadPage() const {
    CalcPage page;
    // These arrays must list the fields in the order of kQuantityFields (Uo, R1, R2, Id, U1, U2).
    // For example, i = 2 stores edR2's text and red state in the page's R2 edit box, and lblR2u's
    // caption and unit tag in its unit label.
    const std::array<QLineEdit*, kQuantityCount> edits{edUo, edR1, edR2, edId, edU1, edU2};
    const std::array<QLabel*, kQuantityCount> units{lblUou,  lblR1u,  lblR2u,
                                                    lblIdcu, lblU1cu, lblU2cu};
    for (int i = 0; i < kQuantityCount; ++i) {
        page.*kQuantityFields[i].edit = {Utf8(edits[i]->text()), IsRed(edits[i])};
        page.*kQuantityFields[i].unit = {Utf8(units[i]->text()), Tag(units[i])};
    }
    const std::array<QLineEdit*, 3> tolTexts{edUoTol, edR1Tol, edR2Tol};
    const std::array<TUpDown*, 3> upDowns{updUoTol, updR1Tol, updR2Tol};
    for (int i = 0; i < 3; ++i) {
        // Each tolerance row gives both its typed text and its up-down position. The solver gets
        // them separately, because the two can disagree after the user types.
        page.*kTolTexts[i] = Utf8(tolTexts[i]->text());
        page.*kTolPositions[i] = upDowns[i]->value();
    }
    const std::array<TStaticText*, 6> limits{stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        page.*kLimitTexts[i] = Utf8(limits[i]->text());
    }
    return page;
}

// Writes what changed. A program write into an edit box behaves as in the page model: a
// different text fires EditChange, which restores the colour; the same text changes nothing.
void TfrmMain::WritePage(const CalcPage& page) {
    const std::array<QLineEdit*, kQuantityCount> edits{edUo, edR1, edR2, edId, edU1, edU2};
    const std::array<QLabel*, kQuantityCount> units{lblUou,  lblR1u,  lblR2u,
                                                    lblIdcu, lblU1cu, lblU2cu};
    for (int i = 0; i < kQuantityCount; ++i) {
        const EditBox& box = page.*kQuantityFields[i].edit;
        const QString text = Text(box.text);
        // The text goes first and the colour second. A changed text fires EditChange, which clears
        // red, so setting the colour afterwards lets a field the solver refused stay red.
        if (edits[i]->text() != text) {
            edits[i]->setText(text);
        }
        if (IsRed(edits[i]) != box.red) {
            SetRed(edits[i], box.red);
        }
        const UnitLabel& unit = page.*kQuantityFields[i].unit;
        units[i]->setText(Text(unit.caption));
        SetTag(units[i], unit.tag);
    }
    const std::array<QLineEdit*, 3> tolTexts{edUoTol, edR1Tol, edR2Tol};
    const std::array<TUpDown*, 3> upDowns{updUoTol, updR1Tol, updR2Tol};
    for (int i = 0; i < 3; ++i) {
        tolTexts[i]->setText(Text(page.*kTolTexts[i]));
        // The up-down is put back to the solver's position and then shown the tolerance text just
        // written. This keeps the spinner and its field in step.
        upDowns[i]->restoreValue(page.*kTolPositions[i]);
        upDowns[i]->setValueText(tolTexts[i]->text());
    }
    const std::array<TStaticText*, 6> limits{stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn};
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits[i]->setText(Text(page.*kLimitTexts[i]));
    }
    // A unit may have changed, so the screen reader descriptions of the fields and limit texts are
    // rebuilt to name the current units.
    DescribeCalcUnits(tsCalc);
}

void TfrmMain::EditChange(QObject* sender) {
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        SetRed(edit, false);
    }
}

// The position of the sender among the three sources becomes the Quantity passed to the solver: 0
// for Uo, 1 for R1, 2 for R2. A sender that is none of them does nothing. The page is read, solved
// in place and written back in one step.
void TfrmMain::SrcKeyPress(QObject* sender) {
    const std::array<QLineEdit*, 3> sources{edUo, edR1, edR2};
    for (int i = 0; i < 3; ++i) {
        if (sender == sources[i]) {
            CalcPage page = ReadPage();
            FSolver.SrcKeyPress(page, static_cast<Quantity>(i));
            WritePage(page);
        }
    }
}

// Same read, solve, write cycle as SrcKeyPress. The solver's edIdKeyPress decides which fields it
// keeps and which it recomputes.
void TfrmMain::edIdKeyPress() {
    CalcPage page = ReadPage();
    FSolver.edIdKeyPress(page);
    WritePage(page);
}

void TfrmMain::edU1KeyPress() {
    CalcPage page = ReadPage();
    FSolver.edU1KeyPress(page);
    WritePage(page);
}

void TfrmMain::edU2KeyPress() {
    CalcPage page = ReadPage();
    FSolver.edU2KeyPress(page);
    WritePage(page);
}

// The up-down has already moved; a click whose limits would leave the range of a double is
// refused and the up-down goes back.
void TfrmMain::updTolClick(QObject* sender, int previous) {
    // The sender must be one of the three tagged up-downs; any other object is ignored.
    auto* upDown = qobject_cast<TUpDown*>(sender);
    if (upDown == nullptr) {
        return;
    }
    const int tag = Tag(upDown);
    CalcPage page = ReadPage();
    // The page is given the old position and the solver the new value, so it can tell what moved.
    // For example, a click on updR1Tol (tag 2) writes its previous position into kTolPositions[1].
    page.*kTolPositions[tag - 1] = previous;
    if (!FSolver.updTolClick(page, static_cast<TolUpDown>(tag), upDown->value())) {
        // On refusal the page is not written back, so every field keeps what it showed before the
        // click.
        upDown->restoreValue(previous);
        return;
    }
    WritePage(page);
}

void TfrmMain::stTolClick(QObject* /*sender*/) {
    // Every limit text opens the same report, so the sender is not needed. The quantities are read
    // after stTolClick, so the report shows the values the solver holds after reading this page.
    const TKarvelReport& report = FSolver.stTolClick(ReadPage());
    const Quantities& q = FSolver.Values();
    ShowReport(report, q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2, FSeparators, this);
}

} // namespace karvel
