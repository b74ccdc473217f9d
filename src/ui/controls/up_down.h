// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QToolButton;

namespace karvel {

// Small integers that controls and menu items carry (a unit index, a range index, an
// up-down's identity, an item's table index) live in the dynamic property "Tag".
int Tag(const QObject* object);
void SetTag(QObject* object, int tag);

// The keys that click a pressable label (a limit text, a link): Return, Enter or Space without
// modifiers. Runs `click` for such a key, except for the repeats of a held key (each click may
// open a modal window), and reports whether the key was one of them.
bool ClickOnKey(QKeyEvent* event, const std::function<void()>& click);

// An up-down: two arrow buttons stepping a position between a minimum and a maximum, with no
// wrap-around. Up raises the position. A change is reported only when the position really
// changes, with the position it left, so that a handler can refuse it. It takes the focus with
// Tab, and while it has it the arrows are framed in the selection colour.
class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    TUpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);
    int value() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setValue(int position);
    // Puts the position back without reporting it.
    void restoreValue(int position);
    // What the position stands for, in words a screen reader can say ("10%"): the up-down only
    // steps positions, and the page that owns it knows their meaning.
    QString valueText() const { return valueText_; }
    void setValueText(const QString& text);

signals:
    void valueChanged(int position, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void AnnounceValue();

    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
    QString valueText_;
};

// A static text of fixed size framed by a single line that reports a click of the left mouse
// button. A text wider than the box, such as a number in exponent form, is drawn in a smaller
// size rather than cut off.
//
// The keyboard reaches it with Tab only, so that a mouse click leaves the focus where it was;
// while it has the focus it is drawn in the selection colours, and Return, Enter or Space
// click it.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);
    // Reports a click, as the mouse or the keyboard does; assistive tools press it this way.
    void click();

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A panel with a raised outer bevel and a lowered inner bevel, 1 pixel each with 2 pixels of
// border between them, so that its inner area begins 4 pixels in; an optional caption is
// centred.
class TBevelPanel : public QWidget {
    Q_OBJECT

public:
    explicit TBevelPanel(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A picture stretched to fill the control, sharp at every scale: drawn from its vector master
// once per size and kept.
class TPicture : public QWidget {
    Q_OBJECT

public:
    TPicture(const QString& resource, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QPixmap picture_;
};

// A pixmap of a vector picture at the given size in logical pixels, sharp on the screen of
// `widget` (device pixel ratio taken into account).
QPixmap SvgPixmap(const QString& resource, QSize size, const QWidget* widget);

} // namespace karvel
