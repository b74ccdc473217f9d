// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <span>

class QWidget;

namespace karvel {

// What a screen reader says about one control, found by its objectName under the window or page
// that holds it (the root): the name it reads out, the fixed part of the description that follows
// it, and the labels beside it on the screen. Texts are UTF-8.
struct AccessibleControl {
    const char* object;
    // Empty: the control keeps the name it shows itself (a button's caption, a link's address).
    const char* name;
    const char* hint = "";
    // The label in front of the control ("R1:"); it becomes the control's buddy.
    const char* caption = nullptr;
    // The label with the control's unit; it becomes the control's buddy (a label can have one,
    // so a unit shared by two controls is the first one's), and the description names the unit.
    const char* unit = nullptr;
};

// One page's table: the texts of its value fields, kept in the rows of its field table, then
// those of its other controls. For a static table built at compile time.
template <typename Field, std::size_t Fields, std::size_t Others>
constexpr std::array<AccessibleControl, Fields + Others>
JoinAccessibleTexts(const std::array<Field, Fields>& fields,
                    const std::array<AccessibleControl, Others>& others) {
    std::array<AccessibleControl, Fields + Others> texts{};
    std::size_t i = 0;
    for (const Field& field : fields) {
        texts[i++] = field.texts;
    }
    for (const AccessibleControl& other : others) {
        texts[i++] = other;
    }
    return texts;
}

// Gives every control of the table its name, its buddies and its description. Called once per
// root, after the controls exist; a control missing under the root is a fault of the table.
void ApplyAccessibleTexts(QWidget* root, std::span<const AccessibleControl> controls);

// Writes each description anew from what the controls show now: "Единица: " with the text of
// the unit label, or else the control's tool tip (what Qt says when there is no description),
// then the hint. To be called whenever a unit label or a tool tip of the table may have changed;
// a description that stays the same is not written, so nothing is announced for it.
void DescribeUnits(QWidget* root, std::span<const AccessibleControl> controls);

} // namespace karvel
