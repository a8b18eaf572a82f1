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
#include <QRegularExpression>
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

// Key combinations sent through Press, to the main window or to the simulation window.
const QKeyCombination kF3{Qt::Key_F3};
const QKeyCombination kEscape{Qt::Key_Escape};
// Long enough that a test always catches it running.
constexpr int kLongRun = 100'000'000;

// The window is looked up by object name under the form on every call, so a test sees whether the
// form has made it yet.
ui::TSimulationWindow* Simulation(const QWidget& form) {
    return Control<ui::TSimulationWindow>(form, "SimulationWindow");
}

// Runs the engine directly with one thread and a fresh progress object. The window's result is
// then compared with this, whatever thread count the window used.
TSimulationFigures Expected(const TSimulationSettings& settings) {
    TSimulationProgress progress;
    return RunSimulation(settings, 1, progress).value();
}

// A missing item reads as an empty string, so a row that was never filled compares as four empty
// cells in cancelBeforeAnyRunLeavesNothing.
QStringList Row(const QTableWidget& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        cells << (item != nullptr ? item->text() : QString());
    }
    return cells;
}

// Replaces a spin box's text by keys, as a user types it; an empty text leaves the box blank.
void TypeInto(QSpinBox& box, const QString& text) {
    // Focusing with a tab reason and pressing Ctrl+A selects the old text, so the typed keys
    // replace it. For an empty text, Backspace clears the selection, because typing nothing would
    // leave the old digits in place.
    box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    QTest::keyClicks(&box, text);
}

void TypeInto(QSpinBox& box, int value) {
    TypeInto(box, QString::number(value));
}

// Expected texts are written with underscores where the window puts no-break spaces: 10_000
// becomes 10, a no-break space, then 000.
QString Nbsp(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

// A bar with no run: empty, no "0 %".
void ExpectIdle(const QProgressBar& bar) {
    // A bar with no run sits at its minimum with its text hidden, so neither 0 % nor 100 % shows.
    QCOMPARE(bar.value(), bar.minimum());
    QVERIFY(!bar.isTextVisible());
}

} // namespace

// Registered so the _data tables can carry a lambda in a column.
Q_DECLARE_METATYPE(TOpening)

class TSimulationWindowTest : public TStartedFormTest {
    Q_OBJECT

protected:
    // The main window must be active before each test, or F3 and the other presses may not reach
    // it.
    void Started() override {
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    // Dereferences the lookup without checking it, so this is only valid once the window has been
    // made, for example after OpenIdle.
    ui::TSimulationWindow& Window() const { return *Simulation(Form()); }
    template <class TControl> TControl& Part(const char* name) const {
        return *Control<TControl>(Window(), name);
    }

    // Opens the window by F3; its first run is stopped and waited for, so the test starts from
    // a window with no figures. Checks, so call it through CHECKED.
    void OpenIdle() {
        // F3 on the first opening starts a run of the default settings. That run is cancelled, and
        // the spy is made before Cancel so that a runEnded emitted during Cancel still counts.
        Press(Form(), kF3);
        QVERIFY(Simulation(Form()) != nullptr);
        QVERIFY(Window().Run().Running());
        QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
        Window().Run().Cancel();
        QVERIFY(ended.wait(10'000));
    }

    // Closes the window and opens it again by F3 from the main window; checks.
    void Reopen() {
        // The main window is activated again before F3, since the closed window may have held the
        // focus. QTRY allows for the window being shown later.
        Window().close();
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
        Press(Form(), kF3);
        QTRY_VERIFY(Window().isVisible());
    }

    // Sets the run's settings by keys and starts it with Enter; checks.
    void RunWith(const TSimulationSettings& settings, bool wait = true) {
        // The settings are narrowed to int for the spin boxes. The values used stay within the
        // boxes' ranges, up to 2,147,483,647 for the run number.
        TypeInto(Part<QSpinBox>("SimulationSpins"), static_cast<int>(settings.Spins));
        TypeInto(Part<QSpinBox>("SimulationGameLength"), settings.GameLength);
        TypeInto(Part<QSpinBox>("SimulationRunNumber"), static_cast<int>(settings.RunNumber));
        // Checks that the typed values were taken before the run starts, so the run uses exactly
        // these settings.
        QCOMPARE(Window().Settings(), settings);
        QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
        // Return in a setting box starts the run.
        QTest::keyClick(&Part<QSpinBox>("SimulationRunNumber"), Qt::Key_Return);
        QVERIFY(Window().Run().Running());
        // With wait false, the run is left going for the tests that cancel it, close the window or
        // work the main window meanwhile.
        if (wait) {
            QVERIFY(ended.wait(60'000));
        }
    }

    // The table, the caption, the chart and the sentence show the figures.
    void ExpectShows(const TSimulationFigures& figures) {
        QVERIFY(Window().Figures().has_value());
        QCOMPARE(*Window().Figures(), figures);
        const auto& table = Part<QTableWidget>("SimulationTable");
        // Each table row is one threshold, indexed from kLowestThreshold. followsItsSettings shows
        // that threshold 66 is row 15 and row 2 is threshold 53.
        for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
            QCOMPARE(Row(table, threshold - kLowestThreshold),
                     ui::ThresholdCells(figures, threshold));
        }
        // Only the end is compared, so the caption may carry text before the run's settings.
        QVERIFY(
            Part<QLabel>("SimulationCaption").text().endsWith(ui::RunCaption(figures.Settings)));
        QCOMPARE(Part<QLabel>("SimulationSentence").text(), ui::RunSentence(figures));
        // The chart's description follows the bankroll threshold currently set in its box, not a
        // fixed one.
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
    void settingsSayTheirRange_data();
    void settingsSayTheirRange();
    void typedSettingsAreToldWhenCorrected_data();
    void typedSettingsAreToldWhenCorrected();
    void aValidValueLeavesNoNote();
    void bankrollOpensAtTheSlidersThreshold();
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
        // F3 works in the statistics window because the main window's action is among its actions.
        // The action is triggered here rather than pressed as a key.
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
    // After opening, the window must be exposed, active and wholly inside its screen's available
    // area.
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    QVERIFY(Window().screen()->availableGeometry().contains(Window().geometry()));
    // The first opening runs default-constructed settings.
    QCOMPARE(Window().Settings(), TSimulationSettings{});
    QVERIFY(Window().Run().Running());
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QVERIFY(ended.wait(60'000));
    CHECKED(ExpectShows(Expected(TSimulationSettings{})));
    Window().close();
    Form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    // A second opening only shows the window again; it starts no run.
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
        CHECKED(ExpectIdle(Part<QProgressBar>("SimulationProgress"))); // done, not "100 %"
    }
    const TSimulationFigures figures = *Window().Figures();
    auto& curve = Part<QSpinBox>("SimulationCurveThreshold");
    auto& table = Part<QTableWidget>("SimulationTable");
    // Setting the box moves the table's current row (66 to row 15), and choosing row 2 sets the
    // box to 53. The chart then describes threshold 53.
    curve.setValue(66);
    QCOMPARE(table.currentRow(), 15);
    table.setCurrentCell(2, 1);
    QCOMPARE(curve.value(), 53);
    QCOMPARE(Part<QWidget>("SimulationChart").accessibleDescription(),
             ui::ChartDescription(figures, 53));
    // Moving the bankroll threshold only redraws; it starts no run.
    QVERIFY(!Window().Run().Running());
}

void TSimulationWindowTest::cancelKeepsTheLastCompleteRun() {
    CHECKED(OpenIdle());
    const TSimulationSettings done{20'000, 90, 3};
    CHECKED(RunWith(done));
    const QString sentence = Part<QLabel>("SimulationSentence").text();
    CHECKED(RunWith({kLongRun, 90, 4}, false));
    const auto& progress = Part<QProgressBar>("SimulationProgress");
    // Waits for the long run to report progress before checking the bar's text.
    QTRY_VERIFY(progress.value() > 0);
    QVERIFY(progress.isTextVisible());
    // While running, the bar shows one or two digits, a no-break space and %. This rules out 100 %
    // and a bare number.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[0-9]{1,2}\u00A0%$")).match(progress.text()).hasMatch(),
        qPrintable(progress.text()));
    QVERIFY(!Part<QPushButton>("SimulationStart").isEnabled());
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QTest::mouseClick(&Part<QPushButton>("SimulationCancel"), Qt::LeftButton);
    QVERIFY(ended.wait(10'000));
    QVERIFY(!Window().Run().Running());
    // After the cancel, the figures and the sentence are still those of the completed 20,000-spin
    // run, and only the status says the run was cancelled.
    CHECKED(ExpectShows(Expected(done)));
    QCOMPARE(Part<QLabel>("SimulationSentence").text(), sentence);
    QCOMPARE(Part<QLabel>("SimulationStatus").text(),
             QString::fromUtf8("Отменено: показана прошлая проверка"));
    QVERIFY(Part<QPushButton>("SimulationStart").isEnabled());
    QVERIFY(!Part<QPushButton>("SimulationCancel").isEnabled());
    CHECKED(ExpectIdle(progress));
}

void TSimulationWindowTest::cancelBeforeAnyRunLeavesNothing() {
    CHECKED(OpenIdle());
    // With the only run cancelled, the window has no figures: the first table row is four empty
    // cells and the sentence is empty.
    QVERIFY(!Window().Figures().has_value());
    QCOMPARE(Row(Part<QTableWidget>("SimulationTable"), 0), QStringList(4, QString()));
    QVERIFY(Part<QLabel>("SimulationSentence").text().isEmpty());
    QCOMPARE(Part<QLabel>("SimulationStatus").text(), QString::fromUtf8("Отменено"));
    CHECKED(ExpectIdle(Part<QProgressBar>("SimulationProgress")));
}

void TSimulationWindowTest::closingStopsTheRun_data() {
    QTest::addColumn<TOpening>("close");
    QTest::newRow("its close box") << TOpening([](ui::TForm1& form) { Simulation(form)->close(); });
    QTest::newRow("Esc twice") << TOpening([](ui::TForm1& form) {
        Press(*Simulation(form), kEscape); // stops the run
        QTRY_VERIFY(!Simulation(form)->Run().Running());
        Press(*Simulation(form), kEscape); // closes the window
    });
    // Hiding the main window must also stop the run and hide this window.
    QTest::newRow("its owner hidden") << TOpening([](ui::TForm1& form) { form.hide(); });
}

void TSimulationWindowTest::closingStopsTheRun() {
    QFETCH(TOpening, close);
    CHECKED(OpenIdle());
    CHECKED(RunWith({kLongRun, 90, 1}, false));
    // Waits until some of the run's work is done, so the close interrupts a run that has really
    // started.
    QTRY_VERIFY(Window().Run().Done() > 0);
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    close(Form());
    QTRY_VERIFY(!Window().isVisible());
    // runEnded may already have been emitted during the close, so an existing count is accepted
    // before waiting.
    QVERIFY(ended.count() > 0 || ended.wait(10'000));
    QVERIFY(!Window().Run().Running());
    // Since the only run after OpenIdle was stopped, no figures remain.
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
    // Qualified with test:: because the member ExpectShows, which takes figures, hides the
    // fixture's free function of that name.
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
    // Twenty presses of Tab from the first setting, recording every widget that takes the focus
    // along the way.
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
    // Space presses the focused Start button, and the run is waited for.
    QTest::keyClick(&Part<QPushButton>("SimulationStart"), Qt::Key_Space);
    QVERIFY(ended.wait(60'000));
    QCOMPARE(Window().Figures()->Settings.Spins, 10'000);
    TypeInto(Part<QSpinBox>("SimulationSpins"), kLongRun);
    // Keypad Enter starts a run as Return does.
    QTest::keyClick(&Part<QSpinBox>("SimulationSpins"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(Window().Run().Running());
    // The first Esc only cancels the running run. The figures stay those of the 10,000-spin run.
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
    // Row 7 is threshold 58 (51 + 7), and column 2 is its winning share with the interval.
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
    // Without a threshold chosen, the chart describes threshold 60, the slider's threshold after
    // start-up, which the bankroll box follows.
    QCOMPARE(chart->text(QAccessible::Description), ui::ChartDescription(Expected(settings), 60));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Part<QProgressBar>("SimulationProgress"))
                 ->text(QAccessible::Name),
             QString::fromUtf8("Ход проверки"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Part<QSpinBox>("SimulationRunNumber"))
                 ->text(QAccessible::Name),
             QString::fromUtf8("Зерно"));
}

void TSimulationWindowTest::settingsSayTheirRange_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("range");
    QTest::newRow("spins") << "SimulationSpins" << Nbsp("от 10_000 до 100_000_000");
    QTest::newRow("game length") << "SimulationGameLength" << Nbsp("от 1 до 90");
    QTest::newRow("run number") << "SimulationRunNumber" << Nbsp("от 0 до 2_147_483_647");
    QTest::newRow("bankroll's threshold") << "SimulationCurveThreshold" << Nbsp("от 51 до 66");
}

// Beside the box, in its tooltip and to a screen reader.
void TSimulationWindowTest::settingsSayTheirRange() {
    QFETCH(QString, box);
    QFETCH(QString, range);
    CHECKED(OpenIdle());
    const auto& setting = Part<QSpinBox>(qPrintable(box));
    // Each box has a label named after it with Range appended, and that label must be visible.
    QCOMPARE(Part<QLabel>(qPrintable(box + QStringLiteral("Range"))).text(), range);
    QVERIFY(Part<QLabel>(qPrintable(box + QStringLiteral("Range"))).isVisible());
    QCOMPARE(setting.toolTip(), range);
    // queryAccessibleInterface takes a non-const object, hence the cast.
    QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QSpinBox*>(&setting))
                 ->text(QAccessible::Description),
             range);
}

void TSimulationWindowTest::typedSettingsAreToldWhenCorrected_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // that ends the typing
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("noteLine");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("runs");
    const auto row = [](const char* name, const char* box, const char* typed, Qt::Key key,
                        int value, const char* noteLine, const char* note, bool runs) {
        QTest::newRow(name) << box << QString::fromUtf8(typed) << static_cast<int>(key) << value
                            << noteLine << Nbsp(note) << runs;
    };
    row("below the fewest spins", "SimulationSpins", "5", Qt::Key_Return, 10'000,
        "SimulationSettingNotes", "Всего спинов: 5 меньше наименьшего — взято 10_000", true);
    // A value above the range is clamped to its upper end, 100,000,000, the same as kLongRun.
    row("above the most spins", "SimulationSpins", "999999999999", Qt::Key_Return, kLongRun,
        "SimulationSettingNotes",
        "Всего спинов: 999_999_999_999 больше наибольшего — взято 100_000_000", true);
    // A number longer than the line can print is described by its digit count, 25, rather than
    // written out.
    row("more digits than any number", "SimulationSpins", "1234567890123456789012345",
        Qt::Key_Return, kLongRun, "SimulationSettingNotes",
        "Всего спинов: число из 25 цифр больше наибольшего — взято 100_000_000", true);
    // Tab takes the corrected value but starts no run.
    row("leaving the box takes it too", "SimulationGameLength", "0", Qt::Key_Tab, 1,
        "SimulationSettingNotes", "Спинов в игре до сброса: 0 меньше наименьшего — взято 1", false);
    row("a run number beyond the largest", "SimulationRunNumber", "2147483648", Qt::Key_Return,
        2'147'483'647, "SimulationSettingNotes",
        "Зерно: 2_147_483_648 больше наибольшего — взято 2_147_483_647", true);
    row("a negative run number", "SimulationRunNumber", "-5", Qt::Key_Tab, 0,
        "SimulationSettingNotes", "Зерно: −5 меньше наименьшего — взято 0", false);
    row("the bankroll's threshold", "SimulationCurveThreshold", "70", Qt::Key_Tab, 66,
        "SimulationCurveNote", "Банк при пороге: 70 больше наибольшего — взято 66", false);
    // Letters leave the default of 1,000,000 in place. The note names «c» and states the range.
    row("letters are not taken", "SimulationSpins", "abc", Qt::Key_Tab, 1'000'000,
        "SimulationSettingNotes",
        "Всего спинов: «c» не цифра — введите целое число от 10_000 до 100_000_000", false);
    // An empty box gets its old value back, and Return starts nothing.
    row("a blank box gets its value back and runs nothing", "SimulationSpins", "", Qt::Key_Return,
        1'000'000, "SimulationSettingNotes", "Всего спинов: пусто — оставлено 1_000_000", false);
    row("so does a sign alone", "SimulationGameLength", "-", Qt::Key_Enter, 90,
        "SimulationSettingNotes", "Спинов в игре до сброса: «-» не число — оставлено 90", false);
}

// A value outside the box's range is taken at the nearest end, anything else leaves the value as
// it was; each says so on its line, and Enter runs only a value the box shows.
void TSimulationWindowTest::typedSettingsAreToldWhenCorrected() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, noteLine);
    QFETCH(QString, note);
    QFETCH(bool, runs);
    CHECKED(OpenIdle());
    auto& setting = Part<QSpinBox>(qPrintable(box));
    const auto& line = Part<QLabel>(qPrintable(noteLine));
    QVERIFY(!line.isVisible());
    TypeInto(setting, typed);
    // The key is stored as an int in the data table and turned back into a Qt::Key here.
    QTest::keyClick(&setting, Qt::Key(key));
    QCOMPARE(setting.value(), value);
    // The box writes its value with no-break group separators, so these are removed before
    // comparing: 10 000 becomes 10000.
    QCOMPARE(setting.text().remove(QChar(0x00A0)), QString::number(value));
    QVERIFY(line.isVisible());
    QCOMPARE(line.text(), note);
    QCOMPARE(Window().Run().Running(), runs);
    if (runs) {
        // The run started with the clamped value the box shows.
        QCOMPARE(Window().Settings().Spins, Part<QSpinBox>("SimulationSpins").value());
        QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
        Window().Run().Cancel();
        QVERIFY(ended.wait(10'000));
    }
    QVERIFY(line.isVisible()); // the note stays until the box is changed again
}

// A box changed after a note clears it at once; a value in the range leaves none.
void TSimulationWindowTest::aValidValueLeavesNoNote() {
    CHECKED(OpenIdle());
    auto& spins = Part<QSpinBox>("SimulationSpins");
    const auto& line = Part<QLabel>("SimulationSettingNotes");
    TypeInto(spins, QStringLiteral("5"));
    QTest::keyClick(&spins, Qt::Key_Tab);
    QVERIFY(line.isVisible());
    // Typing a valid value hides the note at once, without leaving the box.
    TypeInto(spins, 20'000);
    QVERIFY(!line.isVisible());
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QTest::keyClick(&spins, Qt::Key_Return);
    QVERIFY(Window().Run().Running());
    QVERIFY(!line.isVisible());
    QVERIFY(line.text().isEmpty());
    QVERIFY(ended.wait(60'000));
    QCOMPARE(Window().Figures()->Settings.Spins, 20'000);
}

// The bankroll first shows the player's threshold, as the slider stands; a threshold chosen in the
// window stays until the slider moves.
void TSimulationWindowTest::bankrollOpensAtTheSlidersThreshold() {
    // The threshold is set before the window is first made, so the bankroll box starts at the
    // slider's 55.
    SetThreshold(Form(), 55);
    Press(Form(), kF3);
    auto& curve = Part<QSpinBox>("SimulationCurveThreshold");
    QCOMPARE(curve.value(), 55);
    QSignalSpy ended(&Window(), &ui::TSimulationWindow::runEnded);
    QVERIFY(ended.wait(60'000));
    QCOMPARE(Part<QWidget>("SimulationChart").accessibleDescription(),
             ui::ChartDescription(*Window().Figures(), 55));
    // The table's current row follows it: row 4 for threshold 55.
    QCOMPARE(Part<QTableWidget>("SimulationTable").currentRow(), 55 - kLowestThreshold);
    // A threshold chosen in the window, 62, survives closing and reopening. Moving the slider to
    // 52 replaces it on the next opening.
    curve.setValue(62);
    CHECKED(Reopen());
    QCOMPARE(curve.value(), 62);
    SetThreshold(Form(), 52);
    CHECKED(Reopen());
    QCOMPARE(curve.value(), 52);
    QCOMPARE(Part<QWidget>("SimulationChart").accessibleDescription(),
             ui::ChartDescription(*Window().Figures(), 52));
}

QUINTARO_TEST_MAIN(TSimulationWindowTest)
#include "test_simulation_window.moc"
