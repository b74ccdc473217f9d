// SPDX-License-Identifier: MIT
#include "ui/form/form_builder.h"

#include <QApplication>
#include <QMenu>
#include <QVariant>

namespace karvel {

namespace {

// The smallest size a fitted text goes down to, in points.
constexpr qreal kSmallestFittedSize = 6.0;

} // namespace

// Each pass asks how tall the wrapped text is at the label's current width and shrinks by a
// quarter point; it starts from the font the label has now, so 9 points reaches the 6-point floor
// after 12 steps.
void FitWrappedText(QLabel* label) {
    QFont font = label->font();
    while (label->heightForWidth(label->width()) > label->height() &&
           font.pointSizeF() > kSmallestFittedSize) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

void CopyFontFace(QWidget* root, const QString& face) {
    for (QWidget* control : root->findChildren<QWidget*>()) {
        // Menus and controls already in the face are skipped, so only fonts that differ cost a
        // change.
        if (qobject_cast<QMenu*>(control) != nullptr || control->font().family() == face) {
            continue;
        }
        QFont f = control->font();
        f.setFamily(face);
        control->setFont(f);
    }
}

void FitAutoSizeLabels(QWidget* form) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        // Sizing comes before fitting, so a label with both properties is fitted in its new box.
        if (label->property("AutoSize").toBool()) {
            label->adjustSize();
        }
        if (label->property("FitText").toBool()) {
            FitWrappedText(label);
        }
    }
}

bool IsRed(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Text) == Qt::red;
}

void SetRed(QLineEdit* edit, bool red) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text,
                     red ? QColor(Qt::red) : QApplication::palette(edit).color(QPalette::Text));
    edit->setPalette(palette);
}

void SetTabOrder(std::initializer_list<QWidget*> controls) {
    // Forwards to the span overload so both take one path.
    SetTabOrder(std::span<QWidget* const>(controls.begin(), controls.size()));
}

// Links each control to the next one: {a, b, c} sets a→b, then b→c; fewer than two controls sets
// nothing.
void SetTabOrder(std::span<QWidget* const> controls) {
    const QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr) {
            QWidget::setTabOrder(const_cast<QWidget*>(previous), control);
        }
        previous = control;
    }
}

} // namespace karvel
