// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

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
