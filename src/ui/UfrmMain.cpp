// SPDX-License-Identifier: MIT
#include "ui/UfrmMain.h"

#include "karvel_resources.h"
#include "ui/UfrmAbout.h"
#include "ui/calc/UfrmMainCalc.h"
#include "ui/controls/bevel_panel.h"
#include "ui/controls/picture.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/fit/UfrmMainFit.h"
#include "ui/form/accessibility.h"
#include "ui/form/accessible_texts.h"
#include "ui/form/form_builder.h"
#include "util/help_document.h"
#include "util/qor_form.h"
#include "util/qor_open.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <array>

namespace karvel {
namespace {

QPushButton* CreateButton(QWidget* parent, const char* name, DesignRect r, const QString& text,
                          const char* picture) {
    auto* button = CreateControl<QPushButton>(parent, name, r, text);
    button->setIcon(QIcon(SvgPixmap(QString::fromLatin1(picture), QSize(16, 16), parent)));
    button->setIconSize(QSize(ScaleValue(16), ScaleValue(16)));
    return button;
}

// What a screen reader says about the frame's controls; each page has its own table.
constexpr auto kFrameTexts = std::to_array<AccessibleControl>({
    {"pcMain", "Страницы", "Ctrl+Tab — следующая страница", nullptr, nullptr},
    {"pnlSchCap", "Схема", "", nullptr, nullptr},
    {"imSch", "Схема делителя",
     "Резисторы R1 сверху и R2 снизу включены последовательно на напряжение питания Uo; через "
     "оба течет ток Iд; U1 — напряжение на R1, U2 — на R2",
     nullptr, nullptr},
    {"btnHelp", "Справка", "Открывает руководство пользователя", nullptr, nullptr},
    {"btnAbout", "О программе", "Версия программы и адреса разработчика", nullptr, nullptr},
});

} // namespace

TfrmMain::TfrmMain(NumberSeparators separators, QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactory();
    CreateFrame();
    CreatePages(separators);
    ApplyAccessibleTexts(this, kFrameTexts);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

const DividerSolver& TfrmMain::Solver() const {
    return tsCalc->Solver();
}

// The window as designed, before FormCreate adapts it to the system.
void TfrmMain::CreateFrame() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    pcMain = CreateControl<QTabWidget>(this, "pcMain",
                                       {kPagesLeft, kPagesTop, kPagesWidth, kPagesHeight});

    pnlSch = CreateControl<TBevelPanel>(this, "pnlSch", {8, 28, 239, 244});
    imSch = CreateControl<TPicture>(pnlSch, "imSch", {4, 4, 231, 236},
                                    QString::fromLatin1(kSchematicPicture));
    // The caption strip lies in front of the picture's frame and covers its top 4 pixels, so
    // that the two join into one box.
    pnlSchCap = CreateControl<TBevelPanel>(this, "pnlSchCap", {8, 8, 239, 24});
    pnlSchCap->setCaption(QStringLiteral("С х е м а"));
    pnlSchCap->raise();

    btnHelp = CreateButton(this, "btnHelp", {8, 280, 97, 33}, QStringLiteral("&Справка..."),
                           kHelpPicture);
    btnAbout = CreateButton(this, "btnAbout", {112, 280, 135, 33}, QStringLiteral("О программе..."),
                            kAboutPicture);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmMain::btnHelpClick);
    connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);

    setTabOrder(pcMain, pnlSch);
    setTabOrder(pnlSch, pnlSchCap);
    setTabOrder(pnlSchCap, btnHelp);
    setTabOrder(btnHelp, btnAbout);

    // A fixed size is a pair of equal size limits, given in design pixels like every limit:
    // AdjustForm scales them to the screen's density.
    setFixedSize(kClientWidth, kClientHeight);
}

// The pages in tab order, each a QWidget class of its own that builds its controls and knows
// what a screen reader says about them. They join the focus chain behind the frame's controls,
// so that Tab goes from btnAbout into the page shown. The selection and designer pages build
// their controls when first shown.
void TfrmMain::CreatePages(const NumberSeparators& separators) {
    tsCalc = new TCalcPage(separators);
    AddPage(tsCalc, QStringLiteral("Расчет"));
    tsFit = new TFitPage(separators);
    AddPage(tsFit, QStringLiteral("Подбор"));
    tsDesign = new TDesignPage(separators);
    AddPage(tsDesign, QStringLiteral("Поиск"));
    connect(pcMain, &QTabWidget::currentChanged, this, &TfrmMain::pcMainChange);
    connect(tsDesign, &TDesignPage::TableShown, this, &TfrmMain::DesignTableShown);
    // "В расчет" enters the divider into the calculation page, which is then shown with the
    // focus where an entry starts.
    connect(tsDesign, &TDesignPage::CarryRequested, this, [this](const DesignCarry& carry) {
        tsCalc->CarryFromDesign(carry);
        pcMain->setCurrentWidget(tsCalc);
        tsCalc->FocusUo();
    });
}

void TfrmMain::AddPage(QWidget* page, const QString& caption) {
    page->setBackgroundRole(QPalette::Button);
    page->setAutoFillBackground(true);
    pcMain->addTab(page, caption);
}

void TfrmMain::FormCreate() {
    AdjustForm(this);
    SetControlsFont();
    setWindowTitle(QApplication::applicationName());
    InitControls();
    tsCalc->FocusUo(); // the control focused when the window first shows
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Every control takes the window's face, and every auto-sized label its size in it. A page
// built later, when first shown, does the same for its own controls.
void TfrmMain::SetControlsFont() {
    CopyFontFace(this, font().family());
    FitAutoSizeLabels(this);
}

// The start-up sequence: the calculation page with its unit menus, start units, start values and
// first calculation. The selection page runs its own, with its range menus, when first shown.
void TfrmMain::InitControls() {
    tsCalc->InitCalcPage();
}

void TfrmMain::btnHelpClick() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString data = InstalledDataFolder(program);
    const QString document = FindHelpDocument(program, data);
    if (document.isEmpty()) {
        TellFileMissing(this, QStringLiteral("help.pdf"), {program, data});
    } else {
        OpenOrTell(this, QUrl::fromLocalFile(document));
    }
}

void TfrmMain::btnAboutClick() {
    ShowAbout(this);
}

} // namespace karvel
