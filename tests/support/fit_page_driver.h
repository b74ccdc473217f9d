// SPDX-License-Identifier: MIT
// Drives the selection page of a real main window the way a user does: keys, wheel turns and
// thumb drags on the track bars, range choices from the menus. Shared by the tests of the page's
// behaviour and of its look.
#pragma once

#include "calc_page_driver.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"

#include <QGroupBox>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <array>

namespace karvel::test {

// The number boxes in reading order: the chosen values, the nominals, the limits row by row
// (left, right), the powers and the tolerance.
inline constexpr std::array<const char*, 16> kNumberBoxes{
    "edUoFit",     "edR1Fit",     "edR2Fit",      "edIFit",       "edU1Fit",      "edU2Fit",
    "edIMaxValue", "edIMinValue", "edU1MaxValue", "edU1MinValue", "edU2MinValue", "edU2MaxValue",
    "edlPdValue",  "edlP1Value",  "edlP2Value",   "edTol"};
// The unit captions in the same order.
inline constexpr std::array<const char*, 12> kUnitLabels{
    "lblUoFitUnits",    "lblR1FitUnits", "lblR2FitUnits",   "lblIFitUnits",
    "lblU1FitUnits",    "lblU2FitUnits", "lblIFitLimUnits", "lblU1FitLimUnits",
    "lblU2FitLimUnits", "lblPUnits",     "lblP1Units",      "lblP2Units"};
// The three E24 track bars with their range menus and number boxes, by index.
inline constexpr std::array<const char*, 3> kTrackBars{"trUoFit", "trR1Fit", "trR2Fit"};
inline constexpr std::array<const char*, 3> kRangeMenus{"popMnuUo", "popMnuR1", "popMnuR2"};
inline constexpr std::array<const char*, 3> kChosenBoxes{"edUoFit", "edR1Fit", "edR2Fit"};
inline constexpr std::array<const char*, 3> kChosenUnits{"lblUoFitUnits", "lblR1FitUnits",
                                                         "lblR2FitUnits"};
inline constexpr int kUo = 0, kR1 = 1, kR2 = 2;

// The number box that shows the position of a track bar.
inline const char* NumberBoxOf(const QByteArray& bar) {
    if (bar == "trTol") {
        return "edTol";
    }
    for (std::size_t i = 0; i < kTrackBars.size(); ++i) {
        if (bar == kTrackBars[i]) {
            return kChosenBoxes[i];
        }
    }
    return "";
}

// A selection as the user makes it: a range and a position per value, and the tolerance
// position (0 is 20 %).
struct Selection {
    int uoRange, uoPos, r1Range, r1Pos, r2Range, r2Pos, tolPos;
};

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The main window on its selection page, and what a user does there.
class FitPage {
public:
    FitPage() : calc_(DecimalSeparator()) {}

    bool Show() {
        if (!calc_.Show()) {
            return false;
        }
        Find<QTabWidget>("pcMain")->setCurrentWidget(Find<QWidget>("tsFit"));
        return true;
    }

    CalcPageDriver& Calc() { return calc_; }
    template <typename T = QWidget> T* Find(const char* name) const { return calc_.Find<T>(name); }
    QSlider* Bar(const char* name) const { return Find<QSlider>(name); }
    QSlider* Bar(int index) const { return Bar(kTrackBars[index]); }
    TPopupMenu* Menu(int index) const { return Find<TPopupMenu>(kRangeMenus[index]); }
    QString Text(const char* box) const { return Find<QLineEdit>(box)->text(); }

    void Keys(QSlider* bar, std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) {
            QTest::keyClick(bar, key);
        }
    }

    // Home, then one arrow press per step, towards the maximum.
    void MoveByKeys(QSlider* bar, int position) {
        const Qt::Key forward = bar->orientation() == Qt::Vertical ? Qt::Key_Down : Qt::Key_Right;
        QTest::keyClick(bar, Qt::Key_Home);
        for (int i = 0; i < position; ++i) {
            QTest::keyClick(bar, forward);
        }
    }

    // The item of a range, as the menu's click delivers it.
    void ChooseRange(int bar, int range) { Menu(bar)->ChoiceItems().at(range)->trigger(); }

    void Select(const Selection& s) {
        ChooseRange(kUo, s.uoRange);
        ChooseRange(kR1, s.r1Range);
        ChooseRange(kR2, s.r2Range);
        MoveByKeys(Bar(kUo), s.uoPos);
        MoveByKeys(Bar(kR1), s.r1Pos);
        MoveByKeys(Bar(kR2), s.r2Pos);
        MoveByKeys(Bar("trTol"), s.tolPos);
    }

    QString Numbers() const {
        QStringList texts;
        for (const char* box : kNumberBoxes) {
            texts.append(Text(box));
        }
        return texts.join(QLatin1Char(' '));
    }

    QString Units() const {
        QStringList texts;
        for (const char* label : kUnitLabels) {
            texts.append(Find<QLabel>(label)->text());
        }
        return texts.join(QLatin1Char(' '));
    }

    // Everything the page shows and keeps, one "name=value" line each.
    QStringList Snapshot() const {
        QStringList lines{Numbers(), Units()};
        for (int i = 0; i < 3; ++i) {
            const QSlider* bar = Bar(i);
            lines.append(QStringLiteral("%1 position=%2 tag=%3 hint=%4 checked=%5")
                             .arg(QLatin1String(kTrackBars[i]))
                             .arg(bar->value())
                             .arg(Tag(bar))
                             .arg(bar->toolTip(), CheckedItems(Menu(i))));
        }
        lines.append(QStringLiteral("trTol position=%1").arg(Bar("trTol")->value()));
        return lines;
    }

private:
    CalcPageDriver calc_;
};

// Where the slider draws its thumb at a position, worked out as the slider itself does.
inline QRect ThumbRect(const QSlider* bar, int position) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.upsideDown = bar->orientation() == Qt::Horizontal ? bar->invertedAppearance()
                                                             : !bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
}

// Where the style draws a group box's title.
inline QRect TitleRect(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          group);
}

inline int CursorX(const QLineEdit* edit) {
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// Whether a box shows its whole text. A line edit scrolls its text only when the text is wider
// than the box and the cursor is at the end, and it works the scroll out as it paints: the
// start of the text lies at the same place with the cursor at the end as with the cursor at
// the start exactly when nothing was scrolled away.
inline bool ShowsWhole(QLineEdit* edit) {
    edit->home(false);
    edit->grab();
    const int unscrolled = CursorX(edit);
    edit->end(false);
    edit->grab();
    edit->home(false); // moves the cursor only; the scroll stays until the next paint
    return CursorX(edit) == unscrolled;
}

} // namespace karvel::test
