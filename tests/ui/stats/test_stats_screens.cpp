// SPDX-License-Identifier: MIT
// The statistics window's parts on a real screen of each size the program must fit (run once per
// screen, see CMakeLists.txt): F2 opens it with the numbers in view, and on a full HD screen the
// advice's scorecard under them too; made as large as the screen, the numbers keep their height
// and the tables follow them in view.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/stats/advice_table.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/numbers_board.h"
#include "ui/stats/statistics_window.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Whether the part is wholly in the window's view, without scrolling.
bool InView(const ui::TStatisticsWindow& window, const QWidget& part) {
    const QWidget* view = window.findChild<QScrollArea*>(QStringLiteral("StatsScroll"))->viewport();
    return view->rect().contains(QRect(part.mapTo(view, QPoint()), part.size()));
}

QString Where(const QWidget& part) {
    const QRect place(part.mapTo(part.window(), QPoint()), part.size());
    return QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
        .arg(part.objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(part.window()->width())
        .arg(part.window()->height());
}

} // namespace

class TStatsScreensTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void opensWithTheScorecardUnderTheNumbers();
    void filledToTheScreenTheTablesFollowTheNumbers();
};

void TStatsScreensTest::opensWithTheScorecardUnderTheNumbers() {
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    Press(Form(), QKeyCombination(Qt::Key_F2));
    auto* window = Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    const QRect room = Form().screen()->availableGeometry();
    QVERIFY2(InView(*window, window->Board()), qPrintable(Where(window->Board())));
    if (room.width() >= 1920 && room.height() >= 1080) {
        QVERIFY2(InView(*window, window->Advice()), qPrintable(Where(window->Advice())));
    }
}

// The numbers never grow taller than their figures need, however large the window: what it has
// to spare goes below the tables, which stay in view.
void TStatsScreensTest::filledToTheScreenTheTablesFollowTheNumbers() {
    Form().ShowStatistics();
    auto* window = Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const int height = window->Board().height();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = window->screen()->availableGeometry().size() - frame;
    window->resize(room);
    QTRY_COMPARE(window->size(), room);
    QCoreApplication::processEvents();
    QCOMPARE(window->Board().height(), height);
    for (const char* name : {"StatsDozens", "StatsSectors"}) {
        const auto* table = Control<ui::TFigureTable>(*window, name);
        QVERIFY2(InView(*window, *table), qPrintable(Where(*table)));
    }
}

QUINTARO_TEST_MAIN(TStatsScreensTest)
#include "test_stats_screens.moc"
