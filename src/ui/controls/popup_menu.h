// SPDX-License-Identifier: MIT
#pragma once

#include <QMenu>
#include <QPointer>
#include <functional>
#include <span>
#include <string_view>

class QAction;
class QActionGroup;

namespace karvel {

// A popup menu of exclusive choice items that remembers the control it was last opened for,
// so that one menu can serve several controls.
class TPopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit TPopupMenu(const QString& name, QWidget* parent = nullptr);

    QWidget* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(QWidget* control) { popupComponent_ = control; }
    // Opens the menu for a control at a global position: the control becomes the menu's popup
    // component before anything else runs (aboutToShow handlers included).
    void PopupFor(QWidget* control, const QPoint& globalPos);
    // Opens the menu for a control from the keyboard: under `anchor`, with its checked item
    // current, so that the arrow keys start from the present choice and a screen reader names
    // it first.
    void PopupFromKeyboard(QWidget* control, const QWidget* anchor);
    // Opens the menu for `control` on a right click on it, and from the keyboard (the
    // context-menu key or Shift+F10) while `focus` has the focus, under `control`. A control
    // that cannot take the focus, such as a unit label, names the field beside it as `focus`; a
    // right click on that field keeps the field's own menu.
    void AttachTo(QWidget* control, QWidget* focus);

    QActionGroup* Group() const { return group_; }
    // The choice items, in menu order, without the separators.
    QList<QAction*> ChoiceItems() const;

private:
    QPointer<QWidget> popupComponent_;
    QActionGroup* group_;
};

// Builds a menu of radio items: one per caption, in order, whose Tag is its index in
// `captions` and whose click runs `clickHandler` with the item; then a separator inserted at
// each index of `separators` in turn (each counting the items the earlier insertions left);
// then the first item checked. Every handler checks the item it was given; the items form one
// exclusive group, so that checking one clears the others. Captions are shown exactly, without
// accelerator marks. Example: captions c0..c6 with separators {3, 7} give c0 c1 c2 - c3 c4 c5 -
// c6. A separator index must lie between 1 and the number of items present when it goes in.
void FillPopupMenu(TPopupMenu* menu, std::span<const std::string_view> captions,
                   const std::function<void(QAction*)>& clickHandler,
                   std::span<const int> separators = {});

} // namespace karvel
