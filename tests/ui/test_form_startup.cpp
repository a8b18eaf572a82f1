// SPDX-License-Identifier: MIT
// Start-up: the centring, and that it runs once however often the window is
// activated, or without any activation at all. What each state of the banner
// file makes of start-up is test_program_files' table.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/centring.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Checks the window's start-up: it centres on the primary screen by a formula whose rounding cases
// are tabled, and it runs only once. The tests drive the window through the shared fixture, then
// move it, play tiles and shift the slider before activating it again or showing it again, and
// expect all of that to survive. One test builds the window directly and filters out every
// activation event, proving start-up happens on showing alone. The helpers read the banner label,
// the advisor box's caption and the slider's range and position.
QSize BannerShown(const QWidget& form) {
    return Control<QLabel>(form, "Image2")->pixmap().size();
}

// Keeps every activation from the window, as a desktop's focus-stealing
// prevention or a compositor that leaves activation to the user would.
class TActivationBlocker : public QObject {
public:
    // Counts the activation events swallowed, so an inactive window can be told apart from one the
    // blocker kept inactive.
    int Blocked = 0;

protected:
    // Returning true stops either activation type from reaching the window; every other event
    // passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        const bool activation =
            event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowActivate;
        Blocked += activation ? 1 : 0;
        return activation;
    }
};

// Pixel size the good banner from the fixture is expected to show in the banner label.
const QSize kGoodBannerFile{95, 79};

QString AdvisorCaption(const QWidget& form) {
    return Control<QGroupBox>(form, "GroupBox3")->title();
}

void ExpectSlider(const QWidget& form, int minimum, int maximum, int position) {
    const auto* slider = Control<QSlider>(form, "TrackBar1");
    QCOMPARE(slider->minimum(), minimum);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(slider->value(), position);
}

} // namespace

class TFormStartupTest : public QObject {
    Q_OBJECT

private slots:
    void centresOnPrimaryScreen();
    void centringFormula_data();
    void centringFormula();
    void laterActivationsChangeNothing();
    void startsUpWhenShownWithoutActivation();
};

void TFormStartupTest::centresOnPrimaryScreen() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    const ui::TForm1& form = fixture.Start();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QSize frame = form.frameGeometry().size();
    const QPoint expected{static_cast<int>(screen.width() / 2.0 - frame.width() / 2.0),
                          static_cast<int>(screen.height() / 2.0 - frame.height() / 2.0) - 50};
    // Retried, since the window manager may place the frame after the window is shown.
    QTRY_COMPARE(form.frameGeometry().topLeft(), expected);
}

void TFormStartupTest::centringFormula_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("even halves") << QSize(1280, 1024) << QSize(1016, 606) << QPoint(132, 159);
    // Traced: 683 - 507.5 = 175.5 gives 175; 384 - 303.5 = 80.5 gives 80, less 50 is 30.
    QTest::newRow("half pixels truncated")
        << QSize(1366, 768) << QSize(1015, 607) << QPoint(175, 30);
    // Truncation toward zero, not flooring: -107.5 gives -107.
    QTest::newRow("screen smaller than window")
        << QSize(800, 600) << QSize(1015, 606) << QPoint(-107, -53);
    // Traced: 507 - 507.5 = -0.5 truncates to 0; 350 - 303.5 = 46.5 gives 46, less 50 is -4.
    QTest::newRow("barely smaller") << QSize(1014, 700) << QSize(1015, 607) << QPoint(0, -4);
}

void TFormStartupTest::centringFormula() {
    QFETCH(QSize, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ui::CentredTopLeft(screen, frame), topLeft);
}

void TFormStartupTest::laterActivationsChangeNothing() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    ui::TForm1& form = fixture.Start();
    ClickTiles(form, {7, 12});
    SetThreshold(form, 62);
    form.move(form.pos() + QPoint(37, 41));
    const QPoint moved = form.pos();
    const QString statistics = Control<QTextEdit>(form, "Memo5")->toPlainText();

    // Both the handler called directly and a sent activation event must leave the moved position,
    // slider and tallies as they were.
    form.frm1act();
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&form, &activation);

    QCOMPARE(form.pos(), moved);
    CHECKED(ExpectSlider(form, 51, 66, 62));
    QCOMPARE(AdvisorCaption(form), QStringLiteral("СОВЕТНИК    62"));
    QCOMPARE(fixture.Errors, QStringList());
    // The tallies were not zeroed: the third result counts on from two.
    ClickTile(form, 5);
    QVERIFY(Control<QTextEdit>(form, "Memo5")
                ->toPlainText()
                .startsWith(QStringLiteral("Число ходов:  3")));
    QVERIFY(statistics.startsWith(QStringLiteral("Число ходов:  2")));
}

void TFormStartupTest::startsUpWhenShownWithoutActivation() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    // Built here instead of by the fixture's start, so the blocker is installed before the first
    // show.
    ui::TForm1 form({fixture.FolderFile(QString()), fixture.Website, {}, {}});
    TActivationBlocker blocker;
    form.installEventFilter(&blocker);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // No activation will come, so start-up is awaited by the slider reaching its start position of
    // 60.
    QTRY_COMPARE(Control<QSlider>(form, "TrackBar1")->value(), 60);
    // Holds both when the window never became active and when the blocker caught its activation.
    QVERIFY(!form.isActiveWindow() || blocker.Blocked > 0);
    QCOMPARE(BannerShown(form), kGoodBannerFile);
    CHECKED(ExpectSlider(form, 51, 66, 60));
    QCOMPARE(AdvisorCaption(form), QStringLiteral("СОВЕТНИК    60"));
    // Shown again, it does not start up again.
    SetThreshold(form, 62);
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Lets any queued start-up run before the slider is checked to still stand at 62.
    QCoreApplication::processEvents();
    CHECKED(ExpectSlider(form, 51, 66, 62));
}

QUINTARO_TEST_MAIN(TFormStartupTest)
#include "test_form_startup.moc"
