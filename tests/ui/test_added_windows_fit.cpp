// SPDX-License-Identifier: MIT
// The windows the program adds beside its main window, each with what a player fills it with,
// show every text whole at every size the screen they open on allows (run once per screen, see
// CMakeLists.txt), and no tooltip of theirs, nor the board's, runs on past a short line.
#include "filled_windows.h"
#include "form_fixture.h"
#include "keyboard.h"
#include "kit/text_fit.h"
#include "test_registry.h"

#include "ui/paste/paste_dialog.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Joins the numbers with single spaces and no trailing one, e.g. {17, 17, 17} gives "17 17 17"; an
// empty vector gives an empty string.
QString Listed(const std::vector<int>& numbers) {
    QStringList words;
    for (const int number : numbers) {
        words << QString::number(number);
    }
    return words.join(u' ');
}

// What the paste dialog is shown with: the game it opens on, the clipboard, and whether "a new
// game with them" is ticked.
struct TPasteCase {
    // How many results pasteDialog plays (each a 9) before the dialog opens; 0 plays none.
    int GameSize;
    QString Clipboard;
    bool NewGame;
};

} // namespace

// Lets QTest columns and QFETCH carry a TPasteCase by value.
Q_DECLARE_METATYPE(TPasteCase)

class TAddedWindowsFitTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void statisticsWindow();
    void pasteDialog_data();
    void pasteDialog();
    void advisorCheck();
    void wheelCheck();
    void tooltipsKeepToShortLines();

private:
    // The result of waiting for exposure is dropped, so the window comes back even if it never
    // showed; callers then check its texts as they stand.
    QWidget& OpenedStatistics() {
        Form().ShowStatistics();
        auto* window = Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window);
        return *window;
    }

    // Waits up to 60 seconds for the first run to end but ignores whether it did, so callers that
    // need figures check them themselves, as advisorCheck does with Figures().
    ui::TSimulationWindow& FinishedSimulation() {
        Form().ShowSimulation();
        auto* window = Control<ui::TSimulationWindow>(Form(), "SimulationWindow");
        QSignalSpy ended(window, &ui::TSimulationWindow::runEnded);
        [[maybe_unused]] const bool finished = !ended.isEmpty() || ended.wait(60'000);
        return *window;
    }

    ui::TWheelCheckWindow& WheelCheck() {
        Form().ShowWheelCheck();
        return *Control<ui::TWheelCheckWindow>(Form(), "WheelCheckWindow");
    }

    // The file read in the wheel check; checks, so call it through CHECKED.
    void Take(ui::TWheelCheckWindow& window, const char* name, const QByteArray& bytes) {
        ReadInWheelCheck(window, FFiles.filePath(QString::fromLatin1(name)), bytes);
    }

    // One temporary directory for the whole test object, so every file Take writes lands in it and
    // is removed with it.
    QTemporaryDir FFiles;
};

// Checked twice: once on a fresh game and once after LongGame, whose longer figures can push texts
// past their room.
void TAddedWindowsFitTest::statisticsWindow() {
    QWidget& window = OpenedStatistics();
    CHECKED(ExpectWholeTexts(window, QStringLiteral("a new game")));
    TFormPlayer(Form()).Play(LongGame());
    CHECKED(ExpectWholeTexts(window, QStringLiteral("sixty results")));
}

void TAddedWindowsFitTest::pasteDialog_data() {
    QTest::addColumn<TPasteCase>("shown");
    // Forty copies of "17", 119 characters, pasted over a game of 60 results or as a new game.
    const QString fortyResults = Listed(std::vector<int>(40, 17));
    QTest::newRow("tokens that are no results")
        << TPasteCase{0, QStringLiteral("17 x 5 37 00 Зеро 4 -1 ３６ 12a"), false};
    QTest::newRow("more than the game has room for") << TPasteCase{60, fortyResults, false};
    QTest::newRow("a new game with them") << TPasteCase{60, fortyResults, true};
    QTest::newRow("longer than a game") << TPasteCase{0, Listed(std::vector<int>(95, 5)), false};
    // 40 000 repeats of "5 " make 80 000 characters.
    QTest::newRow("a clipboard cut short")
        << TPasteCase{0, QStringLiteral("5 ").repeated(40'000), false};
}

void TAddedWindowsFitTest::pasteDialog() {
    QFETCH(TPasteCase, shown);
    // GameSize 60 fills the game before the paste; GameSize 0 leaves it empty.
    TFormPlayer(Form()).Play(std::vector<int>(static_cast<std::size_t>(shown.GameSize), 9));
    QGuiApplication::clipboard()->setText(shown.Clipboard);
    Form().PasteResults();
    ui::TPasteDialog* dialog = ShownPaste(Form());
    QVERIFY(dialog != nullptr);
    if (shown.NewGame) {
        // Ticked before the check, so the texts shown for a new game are the ones measured.
        dialog->findChild<QCheckBox*>(QStringLiteral("NewGame"))->click();
    }
    // The row's tag names the state in any failure message.
    CHECKED(ExpectWholeTexts(*dialog, QString::fromLatin1(QTest::currentDataTag())));
    // Closed here so each row opens a dialog of its own.
    dialog->reject();
}

void TAddedWindowsFitTest::advisorCheck() {
    ui::TSimulationWindow& window = FinishedSimulation();
    QVERIFY(window.Figures().has_value());
    CHECKED(ExpectWholeTexts(window, QStringLiteral("a finished run")));
}

void TAddedWindowsFitTest::wheelCheck() {
    ui::TWheelCheckWindow& window = WheelCheck();
    QByteArray spins;
    // Every seventh spin is 17 and the rest are (spin × 13) mod 37, e.g. spin 1 gives 13, spin 3
    // gives 2, spin 7 gives 17, so the list is uneven.
    for (int spin = 0; spin < 3700; ++spin) {
        spins += QByteArray::number(spin % 7 == 0 ? 17 : (spin * 13) % 37) + ' ';
    }
    CHECKED(Take(window, "spins.txt", spins));
    QVERIFY(window.Report().has_value());
    CHECKED(ExpectWholeTexts(window, QStringLiteral("a checked list")));
    // The same window then reads a list with bad entries and a semicolon table, so its texts are
    // measured in each state in turn.
    CHECKED(Take(window, "bad.txt", "1 2 x\n3 40 Zero;;; 12,5 длинное-слово\n"));
    CHECKED(ExpectWholeTexts(window, QStringLiteral("a list with bad entries")));
    CHECKED(Take(window, "table.csv", "дата;стол;номер\n2024-01-01;Европейская 1;17\n"));
    CHECKED(ExpectWholeTexts(window, QStringLiteral("a table's preview")));
}

// Every added window with its figures, and the main window, whose board tells its keys.
void TAddedWindowsFitTest::tooltipsKeepToShortLines() {
    // Played first, so every window opened after it shows figures in its tooltips.
    TFormPlayer(Form()).Play(LongGame());
    QWidget& statistics = OpenedStatistics();
    ui::TSimulationWindow& simulation = FinishedSimulation();
    ui::TWheelCheckWindow& wheelCheck = WheelCheck();
    // The spy is made before AddGame so a settled signal sent during the call is caught.
    QSignalSpy settled(&wheelCheck, &ui::TWheelCheckWindow::settled);
    wheelCheck.AddGame();
    QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !wheelCheck.Busy(), 60'000);
    QGuiApplication::clipboard()->setText(QStringLiteral("17 x 5"));
    Form().PasteResults();
    for (QWidget* window : std::initializer_list<QWidget*>{&statistics, &simulation, &wheelCheck,
                                                           ShownPaste(Form()), &Form()}) {
        QVERIFY(window != nullptr);
        const QStringList tooLong = LongTipLines(*window);
        // The too-long lines, one per line, make up the failure message.
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(u'\n')));
    }
}

QUINTARO_TEST_MAIN(TAddedWindowsFitTest)
#include "test_added_windows_fit.moc"
