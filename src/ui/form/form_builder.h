// SPDX-License-Identifier: MIT
#pragma once

#include "util/qor_form.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <span>

namespace karvel {

// A control rectangle in design pixels (96 DPI): left, top, width, height.
struct DesignRect {
    int left;
    int top;
    int width;
    int height;
};

// Creates a control named after its design name, placed at its design rectangle.
template <typename Control, typename... Args>
Control* CreateControl(QWidget* parent, const char* name, DesignRect r, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    SetDesignGeometry(control, r.left, r.top, r.width, r.height);
    return control;
}

// The font style of a control; the face and size follow the window's font.
inline void SetBold(QWidget* control, bool bold) {
    QFont font;
    font.setBold(bold);
    control->setFont(font);
}

// A label at its design place. An auto-sized label grows to its caption in the face the
// window ends up with; a fixed one keeps its design size.
inline QLabel* CreateLabel(QWidget* parent, const char* name, DesignRect r, const QString& text,
                           bool bold, bool autoSize = true) {
    auto* label = CreateControl<QLabel>(parent, name, r, text);
    SetBold(label, bold);
    label->setProperty("AutoSize", autoSize);
    return label;
}

// Chains the keyboard focus through the controls in the order given.
void SetTabOrder(std::initializer_list<QWidget*> controls);
void SetTabOrder(std::span<QWidget* const> controls);

// Gives every control under `root` the font face `face`; the size, style and colour of each
// control's font stay as designed. Popup menus are not controls and keep the desktop's menu
// font. A control that already shows the face, as every one that inherits the window's font
// does, is left alone: setting a font costs a round of font and layout events per control, a
// good part of start-up.
void CopyFontFace(QWidget* root, const QString& face);

// Sizes every auto-sized label of the form to its caption, once the form's fonts are final,
// and lets every word-wrapped label marked "FitText" show its whole text in its fixed box: a
// face wider than the one the box was designed for gets a slightly smaller size there.
void FitAutoSizeLabels(QWidget* form);

// Makes a word-wrapped label's font smaller, in quarter points down to 6 points, until its whole
// text fits its fixed box: FitAutoSizeLabels does it for each "FitText" label, and a label
// whose text changes later does it again from its design font.
void FitWrappedText(QLabel* label);

inline QLineEdit* CreateEdit(QWidget* parent, const char* name, DesignRect r, bool bold,
                             bool readOnly, const QString& text = {}) {
    auto* edit = CreateControl<QLineEdit>(parent, name, r, text);
    SetBold(edit, bold);
    edit->setReadOnly(readOnly);
    return edit;
}

// The mark of a field the page could not use: its text in red, as a palette colour, so that
// the field's frame and selection keep the desktop's look. Unmarked, it takes the palette's own
// text colour again.
bool IsRed(const QLineEdit* edit);
void SetRed(QLineEdit* edit, bool red);

} // namespace karvel
