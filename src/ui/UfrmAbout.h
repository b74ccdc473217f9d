// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPainter;
class QPaintEvent;
class QPushButton;
class QShowEvent;

namespace karvel {

class TAboutLink;

// The About window: title, version, copyright, the maker's addresses as links and the
// machine's memory. Everything but the links and the OK button is painted by FormPaint, at
// design coordinates scaled to the screen's DPI.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FormCreate();
    void FormPaint(QPainter& painter);
    void PaintTexts(QPainter& painter);
    // Where the links start: at their design place, or further right where the painted
    // captions beside them are wider in the window's face than the design allowed for.
    int LinkLeft() const;
    // The painted texts in reading order, the links' captions among them.
    QStringList PaintedTexts() const;

    void lblMailClick();
    void lblInternetClick();
    void lblMailMouseEnter();
    void lblMailMouseLeave();
    void lblInternetMouseEnter();
    void lblInternetMouseLeave();

    TAboutLink* lblMail = nullptr;
    TAboutLink* lblInternet = nullptr;
    QPushButton* btnOk = nullptr;
};

// Shows the About window modally and destroys it when it closes, also when showing it throws.
void ShowAbout(QWidget* parent = nullptr);

} // namespace karvel
