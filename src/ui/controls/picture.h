// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class QPaintEvent;

namespace karvel {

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
