// SPDX-License-Identifier: MIT
#include "ui/UfrmAbout.h"
#include "ui/UfrmAboutMemory.h"
#include "url_recorder.h"
#include "util/qor_build_settings.h"
#include "util/qor_scale.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <array>
#include <memory>

using namespace karvel;

namespace {

// Everything the window could hand to the desktop is caught by the test instead.
constexpr std::array<const char*, 4> kSchemes{"file", "mailto", "https", "http"};

// The window's places and painted rows at the densities the tests run at, in screen pixels.
struct Layout {
    // The logical or device DPI the row applies to; LayoutFor selects a row by this value.
    int dpi;
    QSize client;
    // The expected geometry of btnOk, in the window's own coordinates.
    QRect ok;
    QPoint mail;
    QPoint internet;
    // Rows are image y coordinates, read from the grabbed window.
    int bandBottom; // first row below the band, the shadow line
    int highlightRow;
    int lowerShadowRow;
    int lowerHighlightRow;
    QRect icon;
};
// The 120 and 144 rows are the 96 row scaled by 1.25 and 1.5, for example width 372 gives 465 and
// 558, and OK x 288 gives 360 and 432. At 144 the highlight sits two rows under each shadow line
// rather than one.
constexpr std::array<Layout, 3> kLayouts{{
    {96, {372, 206}, {288, 172, 75, 25}, {232, 76}, {232, 96}, 56, 57, 160, 161, {12, 12, 32, 32}},
    {120,
     {465, 258},
     {360, 215, 94, 31},
     {290, 95},
     {290, 120},
     70,
     71,
     200,
     201,
     {15, 15, 40, 40}},
    {144,
     {558, 309},
     {432, 258, 112, 38},
     {348, 114},
     {348, 144},
     84,
     86,
     240,
     242,
     {18, 18, 48, 48}},
}};

// Returns nullptr for any DPI without a row. initTestCase and paintedRows check for that before
// they use the result.
const Layout* LayoutFor(int dpi) {
    for (const Layout& layout : kLayouts) {
        if (layout.dpi == dpi) {
            return &layout;
        }
    }
    return nullptr;
}

// Widget geometry follows the logical DPI the program scales by; the grabbed pixels follow that
// DPI times Qt's device pixel ratio, whichever of the two does the scaling.
const Layout& WidgetLayout() {
    // Dereferences without a check; this relies on initTestCase having verified that the current
    // DPI has a row.
    return *LayoutFor(ScreenDpi());
}

int DeviceDpi(const QWidget& w) {
    // For example, a ScreenDpi of 96 with a pixel ratio of 1.5 gives 144. The grabbed image then
    // follows the 144 row while the widget geometry still follows the 96 row.
    return qRound(ScreenDpi() * w.devicePixelRatioF());
}

// Uses MS Shell Dlg 2 when it is installed and the system's general font otherwise, matching
// whichever face the window should end up with.
QString DialogFace() {
    if (QFontDatabase::hasFamily(QStringLiteral("MS Shell Dlg 2"))) {
        return QStringLiteral("MS Shell Dlg 2");
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// A missing child stops the whole run with qFatal instead of dereferencing null in a later check.
template <typename T> T* Child(const QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qFatal("no child %s", name);
    }
    return child;
}

// Prints both colours as 8-wide hexadecimal ARGB fields, so a failure shows exactly which pixel
// differed and by how much.
QString RowError(const char* what, int y, int x, QRgb seen, QRgb wanted) {
    return QStringLiteral("%1 row %2, x %3: #%4, wanted #%5")
        .arg(QLatin1String(what))
        .arg(y)
        .arg(x)
        .arg(seen, 8, 16)
        .arg(wanted, 8, 16);
}

} // namespace

using karvel::test::UrlRecorder;

class UfrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void caption();
    void designLayout();
    void linksLookLikeLinks();
    void okIsDefaultAndFocused();
    void keysClose_data();
    void keysClose();
    void showAboutIsModalCentredAndDestroyed();
    void paintedRows();
    void paintedTextsKeepClearOfLinks();
    void hoverUnderlines_data();
    void hoverUnderlines();
    void linkClicks_data();
    void linkClicks();
    void pressThenReleaseElsewhereOpensNothing();

private:
    // Rebuilt in init for every test function and destroyed in cleanup, so no test sees state left
    // by another.
    std::unique_ptr<TfrmAbout> FForm;
    // Receives every URL the window tries to open, through the handlers that init installs for
    // each scheme in kSchemes.
    UrlRecorder FOpened;
};

void UfrmAboutTest::initTestCase() {
    // The application name is what the window's caption quotes.
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    // A solid red icon lets paintedRows find the icon's exact bounds by colour.
    QPixmap red(32, 32);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
    QVERIFY2(LayoutFor(ScreenDpi()) != nullptr, "no expected layout for this DPI");
}

void UfrmAboutTest::init() {
    for (const char* scheme : kSchemes) {
        // The handlers are installed before the form is created, so even a link opened during
        // construction would be caught.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FOpened, "record");
    }
    FOpened.urls.clear();
    FForm = std::make_unique<TfrmAbout>();
}

void UfrmAboutTest::cleanup() {
    // The form is destroyed before the handlers are removed, so nothing it does while closing can
    // reach the real desktop.
    FForm.reset();
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

void UfrmAboutTest::caption() {
    QCOMPARE(FForm->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(FForm->windowTitle(), QStringLiteral("О программе \"Karvel\""));
}

void UfrmAboutTest::designLayout() {
    const Layout& layout = WidgetLayout();
    // The window must have a fixed size: its size, minimum and maximum must all equal the layout's
    // client size.
    QCOMPARE(FForm->size(), layout.client);
    QCOMPARE(FForm->minimumSize(), layout.client);
    QCOMPARE(FForm->maximumSize(), layout.client);
    const Qt::WindowFlags flags = FForm->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    QCOMPARE(FForm->font().family(), DialogFace());
    QCOMPARE(FForm->font().pointSize(), 8);

    auto* btnOk = Child<QPushButton>(*FForm, "btnOk");
    QCOMPARE(btnOk->text(), QStringLiteral("ОК"));
    QCOMPARE(btnOk->geometry(), layout.ok);

    auto* lblMail = Child<QLabel>(*FForm, "lblMail");
    auto* lblInternet = Child<QLabel>(*FForm, "lblInternet");
    QCOMPARE(lblMail->text(), MakerEmail());
    QCOMPARE(lblInternet->text(), MakerUrl());
    // The links keep their design rows; they start at their design column, or further right
    // when the painted captions beside them ("Email:", "Internet:", from x 184) are wider in
    // the window's face than the design allowed for, with a gap between caption and link.
    const QFontMetrics metrics(FForm->font());
    // captionsEnd is where the wider of the two painted captions ends. For example, if ScaleValue
    // leaves 184 unchanged and "Internet:" is 52 px wide, it is 236, and a link at design x 232
    // must then move to 236 plus ScaleValue(6).
    const int captionsEnd = ScaleValue(184) + std::max(metrics.horizontalAdvance("Email:"),
                                                       metrics.horizontalAdvance("Internet:"));
    for (const auto& [label, design] :
         {std::pair{lblMail, layout.mail}, std::pair{lblInternet, layout.internet}}) {
        QCOMPARE(label->y(), design.y());
        QVERIFY(label->x() >= design.x());
        QVERIFY(label->x() == design.x() || label->x() == captionsEnd + ScaleValue(6));
        // Whether the label stays at its design x or moves, at least ScaleValue(4) must separate
        // it from the captions.
        QVERIFY(label->x() - captionsEnd >= ScaleValue(4));
        QVERIFY(label->geometry().right() < FForm->width());
    }
    // The labels are sized to their size hints, so the link text is never clipped.
    QCOMPARE(lblMail->size(), lblMail->sizeHint());
    QCOMPARE(lblInternet->size(), lblInternet->sizeHint());
}

void UfrmAboutTest::linksLookLikeLinks() {
    const QColor link = FForm->palette().color(QPalette::Link);
    for (const char* name : {"lblMail", "lblInternet"}) {
        auto* label = Child<QLabel>(*FForm, name);
        QCOMPARE(label->palette().color(label->foregroundRole()), link);
        // The text itself comes out in that colour: the stems of its letters are solid.
        const QImage text = label->grab().toImage();
        bool linkColoured = false;
        for (int y = 0; y < text.height() && !linkColoured; ++y) {
            for (int x = 0; x < text.width() && !linkColoured; ++x) {
                linkColoured = text.pixel(x, y) == link.rgb();
            }
        }
        QVERIFY2(linkColoured, name);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->font().family(), DialogFace());
        QVERIFY(!label->font().underline());
    }
}

void UfrmAboutTest::okIsDefaultAndFocused() {
    auto* btnOk = Child<QPushButton>(*FForm, "btnOk");
    // The default flag is checked before showing; focus can only be checked once the window is
    // active.
    QVERIFY(btnOk->isDefault());
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QCOMPARE(QApplication::focusWidget(), btnOk);
}

void UfrmAboutTest::keysClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void UfrmAboutTest::keysClose() {
    QFETCH(int, key);
    QFETCH(int, result);
    // Setting the result to -1 first means a leftover 0 (Rejected) cannot make the Escape row pass
    // without a key press.
    FForm->setResult(-1);
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    // The key goes to the focus widget, the OK button, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!FForm->isVisible());
    QCOMPARE(FForm->result(), result);
}

// ShowAbout blocks in a modal loop until the window closes, and leaves no window behind.
void UfrmAboutTest::showAboutIsModalCentredAndDestroyed() {
    FForm.reset();
    QString shownName;
    // The start value 9999 and the empty name make the checks below fail if the timer never finds
    // a modal window.
    QPoint offCentre(9999, 9999);
    // The zero-delay timer fires inside ShowAbout's modal loop, so this lambda sees the window
    // while it is open and closes it with Escape.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        shownName = modal->objectName();
        const QRect screen = modal->screen()->availableGeometry();
        offCentre = modal->frameGeometry().center() - screen.center();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ShowAbout();
    QCOMPARE(shownName, QStringLiteral("frmAbout"));
    // One pixel of slack allows for rounding when the window is centred on an odd size.
    QVERIFY2(
        std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
        qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // Runs pending deleteLater calls before scanning the widgets, so a window already queued for
    // deletion is not counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QWidget* w : QApplication::allWidgets()) {
        QVERIFY(w->objectName() != QLatin1String("frmAbout"));
    }
}

// The band, the two pairs of lines and the icon, in the pixels of the window as it is shown.
void UfrmAboutTest::paintedRows() {
    FForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    const QImage image = FForm->grab().toImage();
    // The grab is in device pixels, so the expected rows are chosen by DeviceDpi rather than by
    // the widget DPI.
    const Layout* layout = LayoutFor(DeviceDpi(*FForm));
    QVERIFY2(layout != nullptr, "no expected pixels for this device DPI");
    const QRgb white = qRgb(255, 255, 255);
    const QRgb shadow = FForm->palette().color(QPalette::Dark).rgb();
    const QRgb highlight = FForm->palette().color(QPalette::Light).rgb();
    const int right = image.width() - 1;

    for (int y = 0; y < layout->bandBottom; ++y) {
        QVERIFY2(image.pixel(0, y) == white,
                 qPrintable(RowError("band", y, 0, image.pixel(0, y), white)));
        const QRgb end = image.pixel(right, y);
        // The right end only has to be nearly pure yellow; a blue of up to 2 allows for rounding
        // in the gradient.
        QVERIFY2(qRed(end) == 255 && qGreen(end) == 255 && qBlue(end) <= 2,
                 qPrintable(RowError("band", y, right, end, qRgb(255, 255, 0))));
    }
    // Above the icon and the title the band is bare: ever more yellow to the right.
    for (int x = 1; x <= right; ++x) {
        // Blue must not increase from left to right along the top row. That row must also equal
        // the row just above the icon, so nothing is painted between them.
        QVERIFY(qBlue(image.pixel(x, 0)) <= qBlue(image.pixel(x - 1, 0)));
        QCOMPARE(image.pixel(x, 0), image.pixel(x, layout->icon.top() - 1));
    }
    // Each of the four lines must hold one colour across the full width, shadow from
    // QPalette::Dark and highlight from QPalette::Light.
    const std::array<std::pair<int, QRgb>, 4> lines{{{layout->bandBottom, shadow},
                                                     {layout->highlightRow, highlight},
                                                     {layout->lowerShadowRow, shadow},
                                                     {layout->lowerHighlightRow, highlight}}};
    for (const auto& [y, colour] : lines) {
        for (int x = 0; x <= right; ++x) {
            QVERIFY2(image.pixel(x, y) == colour,
                     qPrintable(RowError("line", y, x, image.pixel(x, y), colour)));
        }
    }
    const QRect icon = layout->icon;
    const QRgb red = qRgb(255, 0, 0);
    // QRect::bottomRight is inclusive, so {12, 12, 32, 32} gives (43, 43). The checks for red
    // inside and not red diagonally outside pin the icon to exactly that size.
    for (const QPoint p : {icon.topLeft(), icon.bottomRight(), icon.center()}) {
        QVERIFY2(image.pixel(p) == red,
                 qPrintable(RowError("icon", p.y(), p.x(), image.pixel(p), red)));
    }
    QVERIFY(image.pixel(icon.bottomRight() + QPoint(1, 1)) != red);
    QVERIFY(image.pixel(icon.topLeft() - QPoint(1, 1)) != red);
}

// The captions painted left of the links and the memory line must not run into anything with
// the dialog face actually installed.
void UfrmAboutTest::paintedTextsKeepClearOfLinks() {
    const QFontMetrics metrics(FForm->font());
    auto* lblMail = Child<QLabel>(*FForm, "lblMail");
    auto* lblInternet = Child<QLabel>(*FForm, "lblInternet");
    // Uses strict less-than, so a caption may not touch its link.
    QVERIFY(ScaleValue(184) + metrics.horizontalAdvance(QStringLiteral("Email:")) < lblMail->x());
    QVERIFY(ScaleValue(184) + metrics.horizontalAdvance(QStringLiteral("Internet:")) <
            lblInternet->x());
    QVERIFY(ScaleValue(56) + metrics.horizontalAdvance(QStringLiteral("Права защищены.")) <
            ScaleValue(184));
    QVERIFY(lblMail->geometry().right() < FForm->width());
    QVERIFY(lblInternet->geometry().right() < FForm->width());
    QVERIFY(lblMail->geometry().bottom() < lblInternet->y());
    // 1099511627 KiB with space grouping reads 1 099 511 627; a line that long must still fit in
    // the window.
    const QString memory = MemoryLine(1099511627ull, NumberSeparators{",", " "}); // 1 TiB
    QVERIFY(ScaleValue(56) + metrics.horizontalAdvance(memory) < FForm->width());
    // The memory line starting at ScaleValue(132) must end above ScaleValue(160), where the lower
    // shadow line runs in the 96 layout.
    QVERIFY(ScaleValue(132) + metrics.height() < ScaleValue(160));
}

void UfrmAboutTest::hoverUnderlines_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("e-mail") << QStringLiteral("lblMail");
    QTest::newRow("web") << QStringLiteral("lblInternet");
}

void UfrmAboutTest::hoverUnderlines() {
    QFETCH(QString, name);
    auto* label = Child<QLabel>(*FForm, qPrintable(name));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    // This point lies left of both links and below them, so it hovers neither.
    const QPoint outside(ScaleValue(10), ScaleValue(150));
    // A window that appears under a resting pointer learns of it only when the pointer moves.
    QTest::mouseMove(FForm.get(), outside + QPoint(1, 0));
    QTest::mouseMove(FForm.get(), outside);
    QVERIFY(!label->font().underline());
    QTest::mouseMove(label, label->rect().center());
    // The hover state is updated through events, so QTRY_VERIFY polls until the underline appears
    // rather than checking once.
    QTRY_VERIFY(label->font().underline());
    // Underlining on hover must keep the dialog face and must not make the text bold.
    QCOMPARE(label->font().family(), DialogFace());
    QTest::mouseMove(FForm.get(), outside);
    QTRY_VERIFY(!label->font().underline());
    QVERIFY(!label->font().bold());
}

void UfrmAboutTest::linkClicks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("expected");
    // The e-mail address is opened as a mailto: URL; the web address is opened unchanged.
    QTest::newRow("e-mail") << QStringLiteral("lblMail")
                            << QUrl(QStringLiteral("mailto:") + MakerEmail());
    QTest::newRow("web") << QStringLiteral("lblInternet") << QUrl(MakerUrl());
}

void UfrmAboutTest::linkClicks() {
    QFETCH(QString, name);
    QFETCH(QUrl, expected);
    auto* label = Child<QLabel>(*FForm, qPrintable(name));
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(FOpened.urls, QList<QUrl>{expected});
    // A right click opens nothing, so the count stays at one, and the window stays open after a
    // link is used.
    QTest::mouseClick(label, Qt::RightButton);
    QCOMPARE(FOpened.urls.size(), 1);
    QVERIFY(FForm->isVisible());
}

void UfrmAboutTest::pressThenReleaseElsewhereOpensNothing() {
    auto* label = Child<QLabel>(*FForm, "lblMail");
    FForm->show();
    QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
    QTest::mousePress(label, Qt::LeftButton);
    // Releasing 20 px left of the label, outside it, must cancel the click, like a button.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, label->height() / 2));
    QVERIFY(FOpened.urls.isEmpty());
}

// QTEST_MAIN would pin fonts and style metrics to 96 DPI (Qt::AA_Use96Dpi); the window must
// meet the same DPI as in the program, so that its painted rows, fonts and icon agree.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // qExec receives argc and argv, so command-line options for choosing functions still work
    // without QTEST_MAIN.
    UfrmAboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UfrmAbout_test.moc"
