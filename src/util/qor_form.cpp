// SPDX-License-Identifier: MIT
#include "util/qor_form.h"

#include "util/qor_font.h"
#include "util/qor_scale.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace karvel {
namespace {

// A size limit that means "none": zero for either limit, or Qt's own unlimited maximum.
bool IsNoLimit(int limit) {
    // Zero is Qt's default minimum and QWIDGETSIZE_MAX its default maximum, so untouched limits
    // stay untouched.
    return limit == 0 || limit == QWIDGETSIZE_MAX;
}

int ScaleLimit(int limit, int dpi) {
    if (IsNoLimit(limit)) {
        return limit;
    }
    // Capped so that a scaled limit stays within Qt's range, e.g. 16000000 at 192 DPI gives
    // 32000000, held at QWIDGETSIZE_MAX.
    return std::min(ScaleValue(limit, dpi), QWIDGETSIZE_MAX);
}

} // namespace

void ScaleConstraints(QWidget* form, int dpi) {
    // Set even at 96 DPI, so every form passed here is marked.
    form->setProperty("Scaled", true);
    if (dpi == kDesignDpi) {
        return;
    }
    form->setMaximumHeight(ScaleLimit(form->maximumHeight(), dpi));
    form->setMaximumWidth(ScaleLimit(form->maximumWidth(), dpi));
    form->setMinimumHeight(ScaleLimit(form->minimumHeight(), dpi));
    form->setMinimumWidth(ScaleLimit(form->minimumWidth(), dpi));
}

void ScaleConstraints(QWidget* form) {
    ScaleConstraints(form, ScreenDpi());
}

void AdjustForm(QWidget* form) {
    SetDefaultFont(form);
    ScaleConstraints(form);
}

void SetDesignGeometry(QWidget* w, int left, int top, int width, int height) {
    // The DPI is read once, so all four values scale at one density; at 120 DPI a width of 57
    // becomes 71.25, rounded to 71.
    const int dpi = ScreenDpi();
    w->setGeometry(ScaleValue(left, dpi), ScaleValue(top, dpi), ScaleValue(width, dpi),
                   ScaleValue(height, dpi));
}

} // namespace karvel
