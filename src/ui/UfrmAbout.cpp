// SPDX-License-Identifier: MIT
#include "ui/UfrmAbout.h"

#include "ui/controls/about_link.h"
#include "ui/form/accessibility.h"
#include "ui/form/accessible_texts.h"
#include "util/qor_build_settings.h"
#include "util/qor_contrast.h"
#include "util/qor_form.h"
#include "util/qor_open.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QPushButton>
#include <QUrl>
#include <array>

namespace karvel {
namespace {

// Client area and the controls' places, in design pixels.
constexpr int kClientWidth = 372;
constexpr int kClientHeight = 206;
constexpr int kMailTop = 76;
constexpr int kInternetTop = 96;
constexpr QRect kOkRect{288, 172, 75, 25};

// What a screen reader says about the window's controls; the links keep their addresses as
// their names.
constexpr auto kAboutTexts = std::to_array<AccessibleControl>({
    {"btnOk", "ОК", "Закрывает окно; то же делают Enter и Escape", nullptr, nullptr},
    {"lblMail", "", "Адрес электронной почты; Enter открывает письмо на этот адрес", nullptr,
     nullptr},
    {"lblInternet", "", "Адрес в интернете; Enter открывает его в браузере", nullptr, nullptr},
});

// Hovering a link underlines it; leaving it takes every style off again.
void SetLinkStyle(QLabel* label, bool underlined) {
    QFont font = label->font();
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    font.setUnderline(underlined);
    label->setFont(font);
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

// Labels size themselves to their captions in the face AdjustForm chose.
void PlaceLabel(QLabel* label, int left, int designTop) {
    label->move(left, ScaleValue(designTop));
    label->adjustSize();
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    InstallAccessibleFactory();
    CreateControls();
    FormCreate();
    ApplyAccessibleTexts(this, kAboutTexts);
    // Everything else the window shows is painted, out of a screen reader's sight: the window's
    // description says it.
    setAccessibleDescription(PaintedTexts().join(QStringLiteral(". ")));
}

// The window as designed, before FormCreate adapts it to the system.
void TfrmAbout::CreateControls() {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    btnOk = new QPushButton(QStringLiteral("ОК"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    SetDesignGeometry(btnOk, kOkRect.left(), kOkRect.top(), kOkRect.width(), kOkRect.height());
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    lblMail = new TAboutLink(QStringLiteral("lblMail"), MakerEmail(), this);
    connect(lblMail, &TAboutLink::clicked, this, &TfrmAbout::lblMailClick);
    connect(lblMail, &TAboutLink::mouseEntered, this, &TfrmAbout::lblMailMouseEnter);
    connect(lblMail, &TAboutLink::mouseLeft, this, &TfrmAbout::lblMailMouseLeave);

    lblInternet = new TAboutLink(QStringLiteral("lblInternet"), MakerUrl(), this);
    // The web link is filled with the window's own colour, as the design fills both with the
    // button face: under any palette it shows no box of its own.
    lblInternet->setAutoFillBackground(true);
    lblInternet->setBackgroundRole(backgroundRole());
    lblInternet->setForegroundRole(QPalette::WindowText);
    connect(lblInternet, &TAboutLink::clicked, this, &TfrmAbout::lblInternetClick);
    connect(lblInternet, &TAboutLink::mouseEntered, this, &TfrmAbout::lblInternetMouseEnter);
    connect(lblInternet, &TAboutLink::mouseLeft, this, &TfrmAbout::lblInternetMouseLeave);

    btnOk->setFocus();
}

void TfrmAbout::FormCreate() {
    AdjustForm(this);
    // The window has no size limits of its own for AdjustForm to scale; its fixed client size
    // is set here, in screen pixels.
    setFixedSize(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
    const QString title = QApplication::applicationDisplayName();
    setWindowTitle(QStringLiteral("О программе \"%1\"").arg(title));
    // The palette's link colour, made lighter or darker where it would not read on the window
    // (a dark palette's blue often does not).
    SetTextColour(lblMail,
                  ReadableOn(palette().color(QPalette::Link), {palette().color(backgroundRole())}));
    SetTextColour(lblInternet, lblMail->palette().color(QPalette::WindowText));
    PlaceLabel(lblMail, LinkLeft(), kMailTop);
    PlaceLabel(lblInternet, LinkLeft(), kInternetTop);
}

// Centred on the screen rather than over the window that opened it.
void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    adjustPosition(nullptr);
}

void TfrmAbout::lblMailClick() {
    OpenOrTell(this, QUrl(QStringLiteral("mailto:") + lblMail->text()));
}

void TfrmAbout::lblInternetClick() {
    OpenOrTell(this, QUrl(lblInternet->text()));
}

void TfrmAbout::lblMailMouseEnter() {
    SetLinkStyle(lblMail, true);
}

void TfrmAbout::lblMailMouseLeave() {
    SetLinkStyle(lblMail, false);
}

void TfrmAbout::lblInternetMouseEnter() {
    SetLinkStyle(lblInternet, true);
}

void TfrmAbout::lblInternetMouseLeave() {
    SetLinkStyle(lblInternet, false);
}

void ShowAbout(QWidget* parent) {
    TfrmAbout frmAbout(parent);
    frmAbout.exec();
}

} // namespace karvel
