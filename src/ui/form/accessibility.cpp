// SPDX-License-Identifier: MIT
#include "ui/form/accessibility.h"

#include "ui/controls/about_link.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTimer>
#include <chrono>

namespace karvel {
namespace {

// An up-down reads as a spin box: its value is the position, spoken as the text the page gave
// it ("10%"); assistive tools step it with the increase and decrease actions or set it.
class TUpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TUpDownAccessible(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const QString words = UpDown()->valueText();
            return words.isEmpty() ? QString::number(UpDown()->value()) : words;
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return UpDown()->value(); }
    void setCurrentValue(const QVariant& value) override { UpDown()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return UpDown()->maximum(); }
    QVariant minimumValue() const override { return UpDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString& action) override {
        if (action == increaseAction()) {
            UpDown()->setValue(UpDown()->value() + 1);
        } else if (action == decreaseAction()) {
            UpDown()->setValue(UpDown()->value() - 1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    TUpDown* UpDown() const { return static_cast<TUpDown*>(widget()); }
};

// A read-only text of one line: what a label shows, for tools that read texts through their
// text interface. No selection, the caret at the start.
class TReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QString text(int start, int end) const override {
        return Label()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Label()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

protected:
    virtual QLabel* Label() const = 0;
};

// The box of a character in screen coordinates, as the label lays out one left-aligned line.
QRect TReadOnlyText::characterRect(int offset) const {
    const QLabel* label = Label();
    const QString text = label->text();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(label->font());
    const QRect box =
        label->contentsRect().adjusted(label->indent() > 0 ? label->indent() : 0, 0, 0, 0);
    const int left = box.left() + metrics.horizontalAdvance(text.left(offset));
    const int top = box.top() + (box.height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(label->mapToGlobal(local.topLeft()), local.size());
}

// How long after an assistive tool's press a label acts: the 100 ms of QAbstractButton's
// animateClick, which Qt's buttons use for the same action.
constexpr std::chrono::milliseconds kPressDelay{100};

// A label that acts when pressed: the press action clicks it, and its text is readable. A link's
// text, an address, also serves as its name when it has none; a limit's number does not.
template <typename Control>
class TPressableLabelAccessible : public QAccessibleWidget, public TReadOnlyText {
public:
    TPressableLabelAccessible(Control* control, QAccessible::Role role, bool textIsName)
        : QAccessibleWidget(control, role), textIsName_(textIsName) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        const bool unnamed = widget()->accessibleName().isEmpty();
        if (t == QAccessible::Value || (t == QAccessible::Name && unnamed && textIsName_)) {
            return Label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) << QAccessibleWidget::actionNames();
    }

    // The tool's request is answered before the click runs: a limit text opens a modal window,
    // and were its loop to start inside the request, the answer would wait for the window to
    // close, and with it the tool. A queued call runs too early for that (before the answer
    // leaves); a short timer, as Qt's own buttons take for their press action, runs after it.
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            QTimer::singleShot(kPressDelay, static_cast<Control*>(widget()), &Control::click);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

protected:
    QLabel* Label() const override { return static_cast<QLabel*>(widget()); }

private:
    bool textIsName_;
};

template <typename Control> bool Is(const QString& className) {
    return className == QLatin1String(Control::staticMetaObject.className());
}

// Qt asks once for every class of a control, from its own class up to QObject.
QAccessibleInterface* KarvelInterface(const QString& className, QObject* object) {
    if (Is<TUpDown>(className)) {
        return new TUpDownAccessible(static_cast<TUpDown*>(object));
    }
    if (Is<TStaticText>(className)) {
        return new TPressableLabelAccessible<TStaticText>(static_cast<TStaticText*>(object),
                                                          QAccessible::Button, false);
    }
    if (Is<TAboutLink>(className)) {
        return new TPressableLabelAccessible<TAboutLink>(static_cast<TAboutLink*>(object),
                                                         QAccessible::Link, true);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    QAccessible::installFactory(KarvelInterface);
}

} // namespace karvel
