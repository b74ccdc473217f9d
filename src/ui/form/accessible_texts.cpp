// SPDX-License-Identifier: MIT
#include "ui/form/accessible_texts.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace karvel {
namespace {

// Looks up a descendant of the root by objectName; a debug build stops at the assertion with the
// missing name, while a release build returns null and every caller then skips that row.
template <typename T = QWidget> T* Control(const QWidget* root, const char* name) {
    T* control = root->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(control != nullptr, "accessible texts", name);
    return control;
}

// A unit label wins over the tool tip, then the hint follows, all joined by ". ": unit "кОм" with
// hint "Шаг" gives "Единица: кОм. Шаг"; with neither, the description is empty.
QString Description(const QWidget* root, const QWidget* control, const AccessibleControl& entry) {
    QStringList parts;
    if (entry.unit != nullptr) {
        if (const auto* unit = Control<QLabel>(root, entry.unit)) {
            parts.append(QStringLiteral("Единица: ") + unit->text());
        }
    } else if (!control->toolTip().isEmpty()) {
        parts.append(control->toolTip());
    }
    if (*entry.hint != '\0') {
        parts.append(QString::fromUtf8(entry.hint));
    }
    return parts.join(QStringLiteral(". "));
}

// A label that already has a buddy keeps it, so a unit label shared by two rows stays with the
// first row in table order.
void MakeBuddy(const QWidget* root, const char* label, QWidget* control) {
    if (label == nullptr) {
        return;
    }
    if (auto* buddy = Control<QLabel>(root, label); buddy != nullptr && buddy->buddy() == nullptr) {
        buddy->setBuddy(control);
    }
}

} // namespace

// Names and buddies are set first and descriptions written last, so a row with an empty name keeps
// the control's own name.
void ApplyAccessibleTexts(QWidget* root, std::span<const AccessibleControl> controls) {
    for (const AccessibleControl& entry : controls) {
        QWidget* control = Control(root, entry.object);
        if (control == nullptr) {
            continue;
        }
        if (*entry.name != '\0') {
            control->setAccessibleName(QString::fromUtf8(entry.name));
        }
        MakeBuddy(root, entry.caption, control);
        MakeBuddy(root, entry.unit, control);
    }
    DescribeUnits(root, controls);
}

void DescribeUnits(QWidget* root, std::span<const AccessibleControl> controls) {
    for (const AccessibleControl& entry : controls) {
        QWidget* control = Control(root, entry.object);
        if (control == nullptr) {
            continue;
        }
        const QString description = Description(root, control, entry);
        // Writing only on change keeps a screen reader from announcing an unchanged description
        // again.
        if (control->accessibleDescription() != description) {
            control->setAccessibleDescription(description);
        }
    }
}

} // namespace karvel
