// SPDX-License-Identifier: MIT
#include "ui/controls/track_bar.h"

#include "util/qor_scale.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace karvel {
namespace {

// The application's style with another thumb length. A style sheet could do the same, but it
// would switch the whole slider to style-sheet drawing and slow the window's start-up.
class TThumbLengthStyle : public QProxyStyle {
public:
    // A fresh instance of the application's style: QProxyStyle owns its base, and the
    // application's own style object must stay the application's.
    explicit TThumbLengthStyle(int length)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), length_(length) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderLength) {
            return length_;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int length_;
};

} // namespace

TTrackBar::TTrackBar(Qt::Orientation orientation, int maximum, QSlider::TickPosition ticks,
                     int thumbLength, QWidget* parent)
    : QSlider(orientation, parent) {
    setRange(0, maximum);
    setValue(0);
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(ticks);
    setTickInterval(1);
    if (orientation == Qt::Vertical) {
        // Qt puts a vertical slider's minimum at the bottom and Up raises the value; turning
        // both round puts position 0 at the top with the keys moving the way the thumb looks.
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    if (thumbLength > 0) {
        auto* style = new TThumbLengthStyle(ScaleValue(thumbLength));
        style->setParent(this);
        setStyle(style);
    }
}

} // namespace karvel
