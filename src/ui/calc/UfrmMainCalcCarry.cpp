// SPDX-License-Identifier: MIT
// A divider from the designer page entered into the calculation page the way a user enters it,
// through the page's own handlers: the tolerance arrows first, since each click recomputes the
// page from its stored values and would drop typed numbers and chosen units; then for Uo, R1 and
// R2 the unit chosen from the label's menu and the number typed; then Enter in edUo. The window
// then shows the page with the divider calculated, and below its groups, in the place of the
// second hint, a note of what the page shows otherwise than the row and why, until the next
// entry the page takes.
#include "calc/design/design_carry.h"
#include "ui/calc/UfrmMainCalc.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/up_down.h"
#include "ui/form/form_builder.h"
#include "util/utf8_text.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace karvel {

void TCalcPage::CarryFromDesign(const DesignCarry& carry) {
    for (const TolField& field : kTolFields) {
        (this->*field.position)->setValue(carry.tolPositions[TolIndex(field.upDown)]);
    }
    // The sources in the order of kCalcFields, which is the order of the quantities.
    const std::array<const CarriedValue*, 3> values{&carry.uo, &carry.r1, &carry.r2};
    for (const CalcField& field : kCalcFields) {
        if (!field.source) {
            continue;
        }
        const CarriedValue& value = *values[Index(field.quantity)];
        // As a menu opened on the unit label and the unit's item clicked.
        TPopupMenu* menu = this->*field.unitMenu;
        menu->SetPopupComponent(this->*field.unit);
        popMnuUnitsPopup(menu);
        menu->ChoiceItems().at(value.unit)->trigger();
        (this->*field.edit)->setText(Text(value.text));
    }
    SrcKeyPress(Quantity::Uo);
    ShowCarryNote(carry.note);
}

// The note takes the second hint's place, in the page's own font, made smaller only where a
// wide face or a long number would otherwise cut it off.
void TCalcPage::ShowCarryNote(const std::string& note) {
    if (note.empty()) {
        HideCarryNote();
        return;
    }
    lblCarryNote->setFont(font());
    lblCarryNote->setText(Text(note));
    FitWrappedText(lblCarryNote);
    lblHint2->hide();
    lblCarryNote->show();
}

void TCalcPage::HideCarryNote() {
    lblCarryNote->hide();
    lblHint2->show();
}

} // namespace karvel
