// SPDX-License-Identifier: MIT
#include "ui/UfrmReport.h"

#include "ui/form/accessible_texts.h"
#include "ui/form/form_builder.h"
#include "util/qor_fixed_font.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace karvel {
namespace {

constexpr int kClientWidth = 450;
constexpr int kClientHeight = 321;
constexpr int kControlHeight = 31;
constexpr int kBorder = 4;
constexpr DesignRect kClose{372, 0, 75, 25};

// What a screen reader says about the window's two controls.
constexpr auto kReportTexts = std::to_array<AccessibleControl>({
    {"memReport", "Текст отчета", "Текст можно править; при закрытии окна правка не сохраняется",
     nullptr, nullptr},
    {"btnClose", "Закрыть", "Закрывает отчет; то же делает Escape", nullptr, nullptr},
});

} // namespace

TfrmReport::TfrmReport(QWidget* mainWindow)
    : QDialog(mainWindow), mainWindow_(mainWindow), pnlReport(new QWidget(this)),
      memReport(new QPlainTextEdit(pnlReport)), pnlControl(new QWidget(this)),
      btnClose(new QPushButton(QStringLiteral("Закрыть"), pnlControl)) {
    setObjectName(QStringLiteral("frmReport"));
    pnlReport->setObjectName(QStringLiteral("pnlReport"));
    memReport->setObjectName(QStringLiteral("memReport"));
    pnlControl->setObjectName(QStringLiteral("pnlControl"));
    btnClose->setObjectName(QStringLiteral("btnClose"));

    QFont font(QStringLiteral("Tahoma"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    setBackgroundRole(QPalette::Button);
    memReport->setFont(FixedPitchFont(10)); // "Courier New", or a monospaced face of the system
    memReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Return presses the button while it has the focus, as it does on Windows; in the text box
    // Return stays a line break.
    btnClose->setAutoDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(ScaleValue(kClientWidth), ScaleValue(kClientHeight));
    btnClose->setFocus();
    ApplyAccessibleTexts(this, kReportTexts);
    FormCreate();
}

void TfrmReport::FormCreate() {
    setWindowTitle(QApplication::applicationDisplayName());
}

void TfrmReport::SetText(const QString& text) {
    memReport->setPlainText(text);
}

// The panels follow the window: the text box fills what the button strip leaves, and the
// button keeps its distance to the right edge.
void TfrmReport::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int strip = ScaleValue(kControlHeight);
    const int border = ScaleValue(kBorder);
    pnlReport->setGeometry(0, 0, width(), height() - strip);
    memReport->setGeometry(border, border, pnlReport->width() - 2 * border,
                           pnlReport->height() - 2 * border);
    pnlControl->setGeometry(0, height() - strip, width(), strip);
    const int rightGap = ScaleValue(kClientWidth - kClose.left);
    btnClose->setGeometry(width() - rightGap, ScaleValue(kClose.top), ScaleValue(kClose.width),
                          ScaleValue(kClose.height));
}

void TfrmReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// The right edge lines up with the main window's right edge; vertically the window stays
// centred on the main window.
void TfrmReport::FormActivate() {
    if (mainWindow_ == nullptr) {
        return;
    }
    const QRect main = mainWindow_->frameGeometry();
    const QRect own = frameGeometry();
    const QPoint topLeft(main.left() + main.width() - own.width(),
                         main.top() + (main.height() - own.height()) / 2);
    move(topLeft + (pos() - own.topLeft()));
}

void ShowReport(TKarvelReport report, double Uo, double R1, double R2, double Id, double U1,
                double U2, const NumberSeparators& separators, QWidget* mainWindow) {
    TfrmReport form(mainWindow);
    const std::string text = ReportText(report, {Uo, R1, R2, Id, U1, U2}, separators);
    form.SetText(QString::fromStdString(text));
    form.exec();
}

} // namespace karvel
