// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>

namespace karvel {

// A track bar: a slider over the whole positions 0..maximum with a tick at every position, a
// line step of 1 and a page step of 2. It reports every move of its thumb as it happens,
// dragging included.
//
// A vertical track bar has position 0 at the top, like a list read downwards, and its keys
// follow what the eye sees: Down, Page Down and the wheel turned towards the user move the
// thumb down, towards the maximum; Home goes to the top and End to the bottom.
//
// The thumb keeps the style's length when thumbLength is 0; otherwise it is that many design
// pixels long.
class TTrackBar : public QSlider {
    Q_OBJECT

public:
    TTrackBar(Qt::Orientation orientation, int maximum, QSlider::TickPosition ticks,
              int thumbLength, QWidget* parent = nullptr);
};

} // namespace karvel
