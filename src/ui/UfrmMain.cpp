// SPDX-License-Identifier: MIT
#include "ui/UfrmMain.h"

#include "karvel_resources.h"
#include "ui/UfrmAbout.h"
#include "ui/UfrmMainAccessible.h"
#include "ui/controls/bevel_panel.h"
#include "ui/controls/picture.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/form/accessibility.h"
#include "ui/form/form_builder.h"
#include "util/help_document.h"
#include "util/qor_form.h"
#include "util/qor_open.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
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

// An empty tab sheet for a page whose controls the window builds itself.
QWidget* CreateSheet(const char* name) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QLatin1String(name));
    return sheet;
}

} // namespace

TfrmMain::TfrmMain(NumberSeparators separators, QWidget* parent)
    : QWidget(parent), FSeparators(std::move(separators)), FSolver(FSeparators) {
    InstallAccessibleFactory();
    CreateFrame();
    CreateRangeMenus();
    CreateUnitMenus();
    CreateCalcPage();
    CreateFitPage();
    SetMainAccessibleTexts(this, FPages);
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
    // The pages in tab order. A page the frame does not name is a QWidget class of its own that
    // builds its controls and knows its accessible texts, and joins with one line here.
    tsCalc = AddPage(CreateSheet("tsCalc"), QStringLiteral("Расчет"), CalcPageTexts());
    tsFit = AddPage(CreateSheet("tsFit"), QStringLiteral("Подбор"), FitPageTexts());
    // The designer page builds its controls, and gives them their accessible texts, when it is
    // first shown.
    tsDesign = new TDesignPage(FSeparators);
    AddPage(tsDesign, QStringLiteral("Поиск"), {});
    connect(tsDesign, &TDesignPage::CarryRequested, this, &TfrmMain::CarryFromDesign);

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

// Puts a page into pcMain behind the ones before it. What a screen reader says about its
// controls is given once every page is built (SetMainAccessibleTexts).
QWidget* TfrmMain::AddPage(QWidget* sheet, const QString& caption,
                           std::span<const AccessibleControl> texts) {
    sheet->setBackgroundRole(QPalette::Button);
    sheet->setAutoFillBackground(true);
    pcMain->addTab(sheet, caption);
    FPages.push_back({sheet, texts});
    return sheet;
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

// The whole start-up sequence in its fixed order: the selection page with its range menus,
// then the calculation page with its unit menus, start units, start values and first
// calculation.
void TfrmMain::InitControls() {
    InitFitPage();
    InitCalcPage();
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
