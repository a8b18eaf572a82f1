// SPDX-License-Identifier: MIT
// Centring on a desktop of two screens whose primary one stands to the right
// of the other and lower: the window opens on the primary screen, centred in
// it by the one formula, its place counted from the screen's own top left;
// the statistics window stays inside the screen it is moved to.
// Run on its own two-screen configuration (see CMakeLists.txt).
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

class TFormScreensTest : public QObject {
    Q_OBJECT

private slots:
    void centresOnThePrimaryScreenWhereItStands();
    void statisticsWindowStaysInsideTheScreenItMovesTo();
};

void TFormScreensTest::centresOnThePrimaryScreenWhereItStands() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(primary->geometry(), QRect(1600, 200, 1366, 768));
    TFormFixture fixture;
    fixture.PutGoodBanner();
    const ui::TForm1& form = fixture.Start();
    const QSize frame = form.frameGeometry().size();
    const QPoint expected{1600 + static_cast<int>(1366 / 2.0 - frame.width() / 2.0),
                          200 + static_cast<int>(768 / 2.0 - frame.height() / 2.0) - 50};
    QCOMPARE(expected, QPoint(1600, 200) + ui::CentredTopLeft({1366, 768}, frame));
    QTRY_COMPARE(form.frameGeometry().topLeft(), expected);
    QVERIFY(primary->geometry().contains(form.frameGeometry()));
}

// Moved from the tall screen to the small one, the statistics window is
// brought inside the small one's available area, title bar included.
void TFormScreensTest::statisticsWindowStaysInsideTheScreenItMovesTo() {
    TFormFixture fixture;
    fixture.PutGoodBanner();
    ui::TForm1& form = fixture.Start();
    form.ShowStatistics();
    auto* window = form.findChild<QWidget*>(QStringLiteral("StatisticsWindow"));
    QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    window->resize(660, 900);
    window->move(100, 50);
    QTRY_COMPARE(window->screen()->name(), QStringLiteral("Side"));
    window->move(1700, 150); // onto "Main", its top above that screen's
    QTRY_COMPARE(window->screen()->name(), QStringLiteral("Main"));
    QTRY_VERIFY(QRect(1600, 200, 1366, 768).contains(window->frameGeometry()));
}

QUINTARO_TEST_MAIN(TFormScreensTest)
#include "test_form_screens.moc"
