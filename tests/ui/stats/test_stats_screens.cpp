// SPDX-License-Identifier: MIT
// The statistics window on a real screen of each size the program must fit
// (run once per screen, see CMakeLists.txt): F2 opens it with its whole frame
// inside the available area and clear of the main window's board where the
// screen has room, and F2 closes it again.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/stats/statistics_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

class TStatsScreensTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void opensBesideTheBoardAndClosesByF2();
};

void TStatsScreensTest::opensBesideTheBoardAndClosesByF2() {
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    Press(Form(), QKeyCombination(Qt::Key_F2));
    auto* window = Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QRect room = Form().screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    const QWidget* board = Control<QWidget>(Form(), "Panel1");
    QVERIFY(!frame.intersects(QRect(board->mapToGlobal(QPoint(0, 0)), board->size())));
    QVERIFY(window->width() >= window->minimumWidth());
    Press(Form(), QKeyCombination(Qt::Key_F2));
    QVERIFY(!window->isVisible());
    Press(Form(), QKeyCombination(Qt::Key_F2));
    QVERIFY(window->isVisible());
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    Press(*window, QKeyCombination(Qt::Key_F2)); // from the statistics window itself
    QVERIFY(!window->isVisible());
    // Minimised, it is brought back rather than closed.
    Press(Form(), QKeyCombination(Qt::Key_F2));
    window->showMinimized();
    Press(Form(), QKeyCombination(Qt::Key_F2));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
}

QUINTARO_TEST_MAIN(TStatsScreensTest)
#include "test_stats_screens.moc"
