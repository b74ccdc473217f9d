// SPDX-License-Identifier: MIT
#include "ui/UfrmMain.h"

#include "calc/e24_fit.h"
#include "calc/units.h"
#include "karvel_resources.h"
#include "ui/UfrmAbout.h"
#include "ui/UfrmMainAccessible.h"
#include "ui/UfrmMainFitHint.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/form_builder.h"
#include "ui/help_document.h"
#include "ui/popup_menu.h"
#include "util/qor_open.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QUrl>

namespace karvel {
namespace {

constexpr int kClientWidth = 713;
constexpr int kClientHeight = 321;

QPushButton* CreateButton(QWidget* parent, const char* name, DesignRect r, const QString& text,
                          const char* picture) {
    auto* button = CreateControl<QPushButton>(parent, name, r, text);
    button->setIcon(QIcon(SvgPixmap(QString::fromLatin1(picture), QSize(16, 16), parent)));
    button->setIconSize(QSize(ScaleValue(16), ScaleValue(16)));
    return button;
}

} // namespace

TfrmMain::TfrmMain(NumberSeparators separators, QWidget* parent)
    : QWidget(parent), FSeparators(std::move(separators)), FSolver(FSeparators) {
    InstallAccessibleFactory();
    CreateFrame();
    CreateMenus();
    CreateCalcPage();
    CreateFitPage();
    SetMainAccessibleTexts(this, tsCalc, tsFit);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

// The window as designed, before FormCreate adapts it to the system.
void TfrmMain::CreateFrame() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    pcMain = CreateControl<QTabWidget>(this, "pcMain", {256, 8, 449, 305});
    tsCalc = new QWidget;
    tsCalc->setObjectName(QStringLiteral("tsCalc"));
    tsFit = new QWidget;
    tsFit->setObjectName(QStringLiteral("tsFit"));
    pcMain->addTab(tsCalc, QStringLiteral("Расчет"));
    pcMain->addTab(tsFit, QStringLiteral("Подбор"));
    for (QWidget* sheet : {tsCalc, tsFit}) {
        sheet->setBackgroundRole(QPalette::Button);
        sheet->setAutoFillBackground(true);
    }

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

void TfrmMain::CreateMenus() {
    popMnuUo = new TPopupMenu(QStringLiteral("popMnuUo"), this);
    popMnuR1 = new TPopupMenu(QStringLiteral("popMnuR1"), this);
    popMnuR2 = new TPopupMenu(QStringLiteral("popMnuR2"), this);
    popMnuRUnits = new TPopupMenu(QStringLiteral("popMnuRUnits"), this);
    popMnuIUnits = new TPopupMenu(QStringLiteral("popMnuIUnits"), this);
    popMnuUUnits = new TPopupMenu(QStringLiteral("popMnuUUnits"), this);
}

void TfrmMain::FormCreate() {
    AdjustForm(this);
    SetControlsFont();
    setWindowTitle(QApplication::applicationName());
    InitControls();
    edUo->setFocus(); // the control focused when the window first shows
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Every control takes the window's face; its size and style stay as designed. The popup
// menus are not controls and keep the desktop's menu font. A control that already shows the
// face, as every one that inherits the window's font does, is left alone: setting a font
// costs a round of font and layout events per control, a good part of start-up.
void TfrmMain::SetControlsFont() {
    const QString face = font().family();
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(control) != nullptr || control->font().family() == face) {
            continue;
        }
        QFont f = control->font();
        f.setFamily(face);
        control->setFont(f);
    }
    FitAutoSizeLabels(this);
}

void TfrmMain::InitControls() {
    // The selection page: its range menus, ranges, hints and first results.
    FillPopupMenu(popMnuUo, UoRangeNames, [this](QObject* s) { mnuUoRangeClick(s); }, {3, 7});
    FillPopupMenu(popMnuR1, ResRangeNames, [this](QObject* s) { mnuR1RangeClick(s); }, {4, 8});
    FillPopupMenu(popMnuR2, ResRangeNames, [this](QObject* s) { mnuR2RangeClick(s); }, {4, 8});
    for (QSlider* trackBar : {trUoFit, trR1Fit, trR2Fit}) {
        SetTag(trackBar, 0);
    }
    trUoFit->setToolTip(RangeHint(popMnuUo->actions().front()));
    trR1Fit->setToolTip(RangeHint(popMnuR1->actions().front()));
    trR2Fit->setToolTip(RangeHint(popMnuR2->actions().front()));
    ShowUoFit();
    ShowR1Fit();
    ShowR2Fit();
    ShowTolFit();

    // The calculation page: its unit menus, start units, start values and first calculation.
    const auto unitClick = [this](QObject* s) { mnuUnitClick(s); };
    FillPopupMenu(popMnuRUnits, ResUnits, unitClick, {});
    FillPopupMenu(popMnuIUnits, CurrUnits, unitClick, {});
    FillPopupMenu(popMnuUUnits, VoltUnits, unitClick, {});
    ChooseStartUnits();
    for (TPopupMenu* menu : {popMnuRUnits, popMnuIUnits, popMnuUUnits}) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { popMnuUnitsPopup(menu); });
    }
    CalcPage page = ReadPage();
    FSolver.StartUp(page);
    WritePage(page);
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
