// SPDX-License-Identifier: MIT
// "Проверка советника" on the real main window: F3, the board's menu and the statistics window
// open it; it shows the engine's figures for its settings, keeps the last complete run when a run
// is cancelled or the window closed, leaves the main window free during a run, and is worked by
// the keyboard and read by a screen reader.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/advisor_simulation.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_texts.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <set>

using namespace quintaro;
using namespace quintaro::test;

namespace {

using TOpening = std::function<void(ui::TForm1&)>;

const QKeyCombination kF3{Qt::Key_F3};
const QKeyCombination kEscape{Qt::Key_Escape};
// Long enough that a test always catches it running.
constexpr int kLongRun = 100'000'000;

ui::TSimulationWindow* Simulation(const QWidget& form) {
    return Control<ui::TSimulationWindow>(form, "SimulationWindow");
}

TSimulationFigures Expected(const TSimulationSettings& settings) {
    TSimulationProgress progress;
    return RunSimulation(settings, 1, progress).value();
}

QStringList Row(const QTableWidget& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        cells << (item != nullptr ? item->text() : QString());
    }
    return cells;
}

// Replaces a spin box's text by keys, as a user types it.
void TypeInto(QSpinBox& box, int value) {
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QString::number(value));
}

} // namespace

Q_DECLARE_METATYPE(TOpening)

class TSimulationWindowTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    ui::TSimulationWindow& Window() const { return *Simulation(Form()); }
    template <class TControl> TControl& Part(const char* name) const {
        return *Control<TControl>(Window(), name);
    }

    // Opens the window by F3; its first run is stopped and waited for, so the test starts from
    // a window with no figures. Checks, so call it through CHECKED.
    void OpenIdle() {
        Press(Form(), kF3);
        QVERIFY(Simulation(Form()) != nullptr);
        QVERIFY(Window().Run().Running());
        QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
        Window().Run().Cancel();
        QVERIFY(ended.wait(10'000));
    }

    // Sets the run's settings by keys and starts it with Enter; checks.
    void RunWith(const TSimulationSettings& settings, bool wait = true) {
        TypeInto(Part<QSpinBox>("SimulationSpins"), static_cast<int>(settings.Spins));
        TypeInto(Part<QSpinBox>("SimulationGameLength"), settings.GameLength);
        TypeInto(Part<QSpinBox>("SimulationRunNumber"), static_cast<int>(settings.RunNumber));
        QCOMPARE(Window().Settings(), settings);
        QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
        QTest::keyClick(&Part<QSpinBox>("SimulationRunNumber"), Qt::Key_Return);
        QVERIFY(Window().Run().Running());
        if (wait) {
            QVERIFY(ended.wait(60'000));
        }
    }

    // The table, the caption, the chart and the sentence show the figures.
    void ExpectShows(const TSimulationFigures& figures) {
        QVERIFY(Window().Figures().has_value());
        QCOMPARE(*Window().Figures(), figures);
        const auto& table = Part<QTableWidget>("SimulationTable");
        for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
            QCOMPARE(Row(table, threshold - kLowestThreshold),
                     ui::ThresholdCells(figures, threshold));
        }
        QVERIFY(
            Part<QLabel>("SimulationCaption").text().endsWith(ui::RunCaption(figures.Settings)));
        QCOMPARE(Part<QLabel>("SimulationSentence").text(), ui::RunSentence(figures));
        const int curve = Part<QSpinBox>("SimulationCurveThreshold").value();
        QCOMPARE(Part<QWidget>("SimulationChart").accessibleDescription(),
                 ui::ChartDescription(figures, curve));
    }

private slots:
    void opensAndStartsARun_data();
    void opensAndStartsARun();
    void followsItsSettings();
    void cancelKeepsTheLastCompleteRun();
    void cancelBeforeAnyRunLeavesNothing();
    void closingStopsTheRun_data();
    void closingStopsTheRun();
    void mainWindowTakesResultsDuringARun();
    void keyboardWorksTheWindow();
    void tableAndChartAreReadable();
};

void TSimulationWindowTest::opensAndStartsARun_data() {
    QTest::addColumn<TOpening>("open");
    QTest::newRow("F3 at the board") << TOpening([](ui::TForm1& form) { Press(form, kF3); });
    QTest::newRow("the board's menu")
        << TOpening([](ui::TForm1& form) { Control<QAction>(form, "SimulationEntry")->trigger(); });
    QTest::newRow("the statistics window's button") << TOpening([](ui::TForm1& form) {
        Press(form, QKeyCombination(Qt::Key_F2));
        QTest::mouseClick(Control<QPushButton>(form, "StatsSimulationButton"), Qt::LeftButton);
    });
    // The statistics window carries the main window's keys, F3 among them.
    QTest::newRow("F3 in the statistics window") << TOpening([](ui::TForm1& form) {
        Press(form, QKeyCombination(Qt::Key_F2));
        const auto* statistics = Control<ui::TStatisticsWindow>(form, "StatisticsWindow");
        auto* key = Control<QAction>(form, "SimulationAction");
        QVERIFY(statistics->actions().contains(key));
        QCOMPARE(key->shortcut(), QKeySequence(Qt::Key_F3));
        key->trigger();
    });
}

// The first opening runs the default settings; a later one only brings the window back.
void TSimulationWindowTest::opensAndStartsARun() {
    QFETCH(TOpening, open);
    open(Form());
    QVERIFY(Simulation(Form()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    QVERIFY(Window().screen()->availableGeometry().contains(Window().geometry()));
    QCOMPARE(Window().Settings(), TSimulationSettings{});
    QVERIFY(Window().Run().Running());
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QVERIFY(ended.wait(60'000));
    CHECKED(ExpectShows(Expected(TSimulationSettings{})));
    Window().close();
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    open(Form());
    QTRY_VERIFY(Window().isVisible());
    QVERIFY(!Window().Run().Running());
}

// What the window shows is the engine's run of its settings, whichever thread count ran it; the
// bankroll's threshold follows its box and the table's row, both ways, without a run.
void TSimulationWindowTest::followsItsSettings() {
    CHECKED(OpenIdle());
    for (const TSimulationSettings settings :
         {TSimulationSettings{20'000, 13, 42}, TSimulationSettings{150'000, 1, 7},
          TSimulationSettings{150'000, 90, 2'147'483'647}}) {
        CHECKED(RunWith(settings));
        CHECKED(ExpectShows(Expected(settings)));
    }
    const TSimulationFigures figures = *Window().Figures();
    auto& curve = Part<QSpinBox>("SimulationCurveThreshold");
    auto& table = Part<QTableWidget>("SimulationTable");
    curve.setValue(66);
    QCOMPARE(table.currentRow(), 15);
    table.setCurrentCell(2, 1);
    QCOMPARE(curve.value(), 53);
    QCOMPARE(Part<QWidget>("SimulationChart").accessibleDescription(),
             ui::ChartDescription(figures, 53));
    QVERIFY(!Window().Run().Running());
}

void TSimulationWindowTest::cancelKeepsTheLastCompleteRun() {
    CHECKED(OpenIdle());
    const TSimulationSettings done{20'000, 90, 3};
    CHECKED(RunWith(done));
    const QString sentence = Part<QLabel>("SimulationSentence").text();
    CHECKED(RunWith({kLongRun, 90, 4}, false));
    QTRY_VERIFY(Part<QProgressBar>("SimulationProgress").value() > 0);
    QVERIFY(!Part<QPushButton>("SimulationStart").isEnabled());
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QTest::mouseClick(&Part<QPushButton>("SimulationCancel"), Qt::LeftButton);
    QVERIFY(ended.wait(10'000));
    QVERIFY(!Window().Run().Running());
    CHECKED(ExpectShows(Expected(done)));
    QCOMPARE(Part<QLabel>("SimulationSentence").text(), sentence);
    QCOMPARE(Part<QLabel>("SimulationStatus").text(),
             QString::fromUtf8("Отменено: показана прошлая проверка"));
    QVERIFY(Part<QPushButton>("SimulationStart").isEnabled());
    QVERIFY(!Part<QPushButton>("SimulationCancel").isEnabled());
}

void TSimulationWindowTest::cancelBeforeAnyRunLeavesNothing() {
    CHECKED(OpenIdle());
    QVERIFY(!Window().Figures().has_value());
    QCOMPARE(Row(Part<QTableWidget>("SimulationTable"), 0), QStringList(4, QString()));
    QVERIFY(Part<QLabel>("SimulationSentence").text().isEmpty());
    QCOMPARE(Part<QLabel>("SimulationStatus").text(), QString::fromUtf8("Отменено"));
    QCOMPARE(Part<QProgressBar>("SimulationProgress").value(), 0);
}

void TSimulationWindowTest::closingStopsTheRun_data() {
    QTest::addColumn<TOpening>("close");
    QTest::newRow("its close box") << TOpening([](ui::TForm1& form) { Simulation(form)->close(); });
    QTest::newRow("Esc twice") << TOpening([](ui::TForm1& form) {
        Press(*Simulation(form), kEscape); // stops the run
        QTRY_VERIFY(!Simulation(form)->Run().Running());
        Press(*Simulation(form), kEscape); // closes the window
    });
    QTest::newRow("its owner hidden") << TOpening([](ui::TForm1& form) { form.hide(); });
}

void TSimulationWindowTest::closingStopsTheRun() {
    QFETCH(TOpening, close);
    CHECKED(OpenIdle());
    CHECKED(RunWith({kLongRun, 90, 1}, false));
    QTRY_VERIFY(Window().Run().Done() > 0);
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    close(Form());
    QTRY_VERIFY(!Window().isVisible());
    QVERIFY(ended.count() > 0 || ended.wait(10'000));
    QVERIFY(!Window().Run().Running());
    QVERIFY(!Window().Figures().has_value());
}

// The run goes on other threads: the main window takes results meanwhile, and its game is its
// own.
void TSimulationWindowTest::mainWindowTakesResultsDuringARun() {
    CHECKED(OpenIdle());
    CHECKED(RunWith({kLongRun, 90, 1}, false));
    Form().activateWindow();
    TFormPlayer player(Form());
    player.Play({17, 0, 5, 22, 36, 1, 14, 9, 28});
    QVERIFY(Window().Run().Running());
    CHECKED(test::ExpectShows(Form(), player.Engine().Readout()));
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    Window().Run().Cancel();
    QVERIFY(ended.wait(10'000));
}

// Tab reaches every control and figure; Space presses the focused button, Enter in a setting
// starts a run, Esc stops it.
void TSimulationWindowTest::keyboardWorksTheWindow() {
    CHECKED(OpenIdle());
    Part<QSpinBox>("SimulationSpins").setFocus(Qt::TabFocusReason);
    std::set<QString> visited;
    for (int step = 0; step < 20; ++step) {
        visited.insert(QApplication::focusWidget()->objectName());
        Press(Window(), QKeyCombination(Qt::Key_Tab));
    }
    for (const char* part :
         {"SimulationSpins", "SimulationGameLength", "SimulationRunNumber", "SimulationStart",
          "SimulationStatus", "SimulationCaption", "SimulationTable", "SimulationCurveThreshold",
          "SimulationChart", "SimulationSentence"}) {
        QVERIFY2(visited.contains(QString::fromLatin1(part)),
                 qPrintable(QStringList(visited.begin(), visited.end()).join(QLatin1Char(' '))));
    }
    TypeInto(Part<QSpinBox>("SimulationSpins"), 10'000);
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    Part<QPushButton>("SimulationStart").setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Part<QPushButton>("SimulationStart"), Qt::Key_Space);
    QVERIFY(ended.wait(60'000));
    QCOMPARE(Window().Figures()->Settings.Spins, 10'000);
    TypeInto(Part<QSpinBox>("SimulationSpins"), kLongRun);
    QTest::keyClick(&Part<QSpinBox>("SimulationSpins"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(Window().Run().Running());
    Press(Window(), kEscape);
    QVERIFY(ended.wait(10'000));
    QVERIFY(Window().isVisible()); // the first Esc only stopped the run
    QCOMPARE(Window().Figures()->Settings.Spins, 10'000);
}

void TSimulationWindowTest::tableAndChartAreReadable() {
    CHECKED(OpenIdle());
    const TSimulationSettings settings{20'000, 90, 1};
    CHECKED(RunWith(settings));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8("Проверка советника"));
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(&Part<QTableWidget>("SimulationTable"));
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QString::fromUtf8("Советы по порогам"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), kThresholdCount);
    QAccessibleInterface* cell = cells->cellAt(7, 2);
    QCOMPARE(cell->text(QAccessible::Name), ui::ThresholdCells(Expected(settings), 58)[2]);
    // The header cells are the table's own: nothing to delete here.
    QStringList headers;
    for (const auto& list : {cell->tableCellInterface()->rowHeaderCells(),
                             cell->tableCellInterface()->columnHeaderCells()}) {
        for (const QAccessibleInterface* header : list) {
            headers << header->text(QAccessible::Name).simplified();
        }
    }
    QCOMPARE(headers, (QStringList{QString::fromUtf8("Порог 58"),
                                   QString::fromUtf8("Выиграно, % (95 % интервал)")}));
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(&Part<QWidget>("SimulationChart"));
    QCOMPARE(chart->role(), QAccessible::Graphic);
    QCOMPARE(chart->text(QAccessible::Description), ui::ChartDescription(Expected(settings), 60));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Part<QProgressBar>("SimulationProgress"))
                 ->text(QAccessible::Name),
             QString::fromUtf8("Ход проверки"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Part<QSpinBox>("SimulationRunNumber"))
                 ->text(QAccessible::Name),
             QString::fromUtf8("Зерно"));
}

QUINTARO_TEST_MAIN(TSimulationWindowTest)
#include "test_simulation_window.moc"
