// SPDX-License-Identifier: MIT
#include "ui/controls/popup_menu.h"

#include "ui/controls/keyboard_menu.h"
#include "ui/controls/tag.h"
#include "util/utf8_text.h"

#include <QActionGroup>

namespace karvel {

// The action group is a child of the menu, so it lives and dies with it.
TPopupMenu::TPopupMenu(const QString& name, QWidget* parent)
    : QMenu(parent), group_(new QActionGroup(this)) {
    setObjectName(name);
    // With an exclusive group, checking one item unchecks the others, and clicking the checked
    // item leaves it checked.
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void TPopupMenu::PopupFor(QWidget* control, const QPoint& globalPos) {
    // The control is stored before popup() runs, so aboutToShow handlers already see it. The
    // QPointer reads null once the control is destroyed.
    popupComponent_ = control;
    popup(globalPos);
}

void TPopupMenu::PopupFromKeyboard(QWidget* control, const QWidget* anchor) {
    // The menu opens at the anchor's bottom-left corner, just below it.
    PopupFor(control, anchor->mapToGlobal(QPoint(0, anchor->height())));
    // The popup handlers have run by now and set the check for this control.
    if (QAction* checked = group_->checkedAction()) {
        // Making the checked item active highlights it.
        setActiveAction(checked);
    }
}

void TPopupMenu::AttachTo(QWidget* control, QWidget* focus) {
    // With a custom policy, a right click emits customContextMenuRequested with a widget-local
    // point instead of delivering a context-menu event.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](QPoint at) { PopupFor(control, control->mapToGlobal(at)); });
    // The keyboard shortcut is watched on `focus`, but the menu is opened for `control` and placed
    // under it.
    OpenMenuFromKeyboard(focus, [this, control] { PopupFromKeyboard(control, control); });
}

QList<QAction*> TPopupMenu::ChoiceItems() const {
    return group_->actions();
}

namespace {

// Qt reads "&" in a menu caption as an accelerator mark; a caption is shown as written.
QString Literal(std::string_view caption) {
    // For example, "A & B" becomes "A && B", which the menu shows as "A & B".
    return Text(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void FillPopupMenu(TPopupMenu* menu, std::span<const std::string_view> captions,
                   const std::function<void(QAction*)>& clickHandler,
                   std::span<const int> separators) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* item = new QAction(Literal(captions[i]), menu);
        item->setCheckable(true);
        // The tag is the caption's index, not the menu position, so separators inserted later do
        // not shift it.
        SetTag(item, static_cast<int>(i));
        menu->Group()->addAction(item);
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, menu,
                         [item, clickHandler] { clickHandler(item); });
    }
    for (const int position : separators) {
        // The action list is read again on each pass because earlier separators move later
        // positions. An index at or past the end gives nullptr, which appends the separator.
        const QList<QAction*> items = menu->actions();
        auto* separator = new QAction(menu);
        separator->setSeparator(true);
        SetTag(separator, 0);
        menu->insertAction(position < items.size() ? items[position] : nullptr, separator);
    }
    // Separator indices are at least 1, so the first action is the first caption's item.
    // setChecked emits toggled but not triggered, so clickHandler does not run here.
    menu->actions().front()->setChecked(true);
}

} // namespace karvel
