// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class QPaintEvent;

namespace karvel {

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

} // namespace karvel
