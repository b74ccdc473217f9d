// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace karvel {

// A group box framed by an etched line, with its caption set into the top edge. It paints
// itself with the palette instead of asking the style for its frame: the style's frame is a
// picture whose first load makes Qt probe every image-format plugin, which costs start-up
// several milliseconds for nothing.
class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace karvel
