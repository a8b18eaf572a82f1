// SPDX-License-Identifier: MIT
// The journal on the real window: turned on from the board's menu, every step written as it is
// taken, continued after a restart, refused plainly when it cannot be kept, and the game saved.
#include "form_fixture.h"
#include "shared/journal_games.h"
#include "test_registry.h"

#include "journal/journal_reader.h"
#include "journal/journal_score.h"
#include "ui/Unit1.h"
#include "ui/journal/journal_keeper.h"
#include "ui/stats/advice_table.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/figure_words.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"
#include "wheel_check/spin_tally.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// A journal in a folder with a Cyrillic name, the settings in a file of the test's own, and the
// file a game is saved to: what the player would choose, answered without dialogs.
struct TJournalSetup {
    // Declared first so the folder exists before the members below build their paths with its
    // filePath. The folder takes every file with it when the setup goes, so each test starts with
    // no journal, no settings and no saved game.
    QTemporaryDir Dir;
    QString Journal = Dir.filePath(QStringLiteral("Журналы/игра.csv"));
    QString Table = QStringLiteral("Стол 7");
    QString SettingsFile = Dir.filePath(QStringLiteral("settings.ini"));
    // Empty unless a test sets it; the save chooser hands it back unchanged.
    QString SaveTo;
    // When set, the journal chooser answers nullopt, as a player who dismisses the dialog does.
    bool Cancel = false;

    // Makes the subfolder of the default Journal path. A test that wants a journal that cannot be
    // kept points Journal at a folder that is never made.
    TJournalSetup() { QDir(Dir.path()).mkpath(QStringLiteral("Журналы")); }

    // The choosers capture this and read the members each time they are called, so a change made
    // between two starts, as to Table, reaches the next fixture. Each test declares its setup
    // before its fixture, so the setup is destroyed after the fixture.
    void Apply(TFormFixture& fixture) const {
        fixture.Adjust = [this](ui::TFormOptions& options) {
            options.ChooseJournal =
                [this](QWidget*, const ui::TJournalChoice&) -> std::optional<ui::TJournalChoice> {
                if (Cancel) {
                    return std::nullopt;
                }
                return ui::TJournalChoice{Journal, Table};
            };
            options.ChooseSaveFile = [this](QWidget*) { return SaveTo; };
            // Each call opens a fresh QSettings on the test's own INI file. The tests open the
            // same file to see what was remembered, and the file's absence shows that nothing was.
            options.Settings = [this] {
                return std::make_unique<QSettings>(SettingsFile, QSettings::IniFormat);
            };
        };
    }
};

// Applies the setup, puts the good banner, then starts the form, in that order.
std::unique_ptr<TFormFixture> Started(const TJournalSetup& setup) {
    auto fixture = std::make_unique<TFormFixture>();
    setup.Apply(*fixture);
    fixture->PutGoodBanner();
    fixture->Start();
    return fixture;
}

// Goes through the same QAction as the board's menu, so the setup's journal chooser gives the
// answer.
void TurnOn(ui::TForm1& form) {
    form.findChild<QAction*>(QStringLiteral("JournalEntry"))->trigger();
}

// The journal read back by the journal's own reader, as the games stand.
TJournalRead ReadBack(ui::TForm1& form, const QString& path) {
    // Waits on the form's keeper before the file is opened, so the reader sees the steps already
    // taken.
    form.Journal().WaitWritten();
    return ReadJournalFile(ui::NativePath(path));
}

// A file that cannot be opened gives an empty array, so a missing journal compares as empty.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TFormJournalTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepIsWrittenAsItIsTaken();
    void theStatisticsAndTheWheelCheckOfferTheJournal();
    void aRestartedProgramContinuesTheJournal();
    void aStoppedJournalIsNeitherWrittenNorContinued();
    void aSecondProgramIsToldTheJournalIsLocked();
    void aJournalThatCannotBeKeptIsToldAndTheGameGoesOn();
    void aCancelledChoiceWritesNothing();
    void theWheelCheckAndTheScorecardReadTheJournalAsItIs();
    void aJournalOpenedAsAFileIsReadAsAJournal();
    void theGameIsSavedAsAJournalOrAList_data();
    void theGameIsSavedAsAJournalOrAList();
};

void TFormJournalTest::everyStepIsWrittenAsItIsTaken() {
    const TJournalSetup setup;
    const auto fixture = Started(setup);
    ui::TForm1& form = fixture->Form();
    // This result is taken before the journal is on, yet it is read back below as the first game's
    // first result.
    ClickTiles(form, {3});
    TurnOn(form);
    SetThreshold(form, 55);
    ClickTiles(form, {17, 0});
    // The undo drops 0, so the first game stands as 3, 17.
    form.Undo();
    // Starts the second game. Its second result is read back with threshold 65 and not the 55 set
    // earlier.
    form.Button3Click();
    form.EnterResults(std::vector<int>{5, 6}, false);
    // The undo and then the redo leave 5, 6; the reader applies both steps.
    form.Undo();
    form.Redo();
    const TJournalRead read = ReadBack(form, setup.Journal);
    QCOMPARE(read.Problem, TJournalProblem::None);
    QCOMPARE(GamesOf(read), (TGames{{3, 17}, {5, 6}}));
    QCOMPARE(read.Tables, std::vector<std::string>{"Стол 7"});
    QCOMPARE(read.Games[0].Spins[0].Threshold, kHeldThreshold); // entered before the journal
    QCOMPARE(read.Games[0].Spins[1].Threshold, std::int16_t{55});
    QCOMPARE(read.Games[1].Spins[1].Threshold, std::int16_t{65}); // the reset put the slider there
    QVERIFY(fixture->Errors.isEmpty());
    // The choice is kept under journal/path and journal/table in the test's INI file, and a
    // restart reads it from there.
    const QSettings settings(setup.SettingsFile, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("journal/path")).toString(), setup.Journal);
    QCOMPARE(settings.value(QStringLiteral("journal/table")).toString(), setup.Table);
}

// The windows beside the board offer the same commands, from the one command table.
void TFormJournalTest::theStatisticsAndTheWheelCheckOfferTheJournal() {
    const TJournalSetup setup;
    const auto fixture = Started(setup);
    ui::TForm1& form = fixture->Form();
    form.ShowStatistics();
    form.ShowWheelCheck();
    // Both windows show their QActions as the context menu, so the actions list is the menu that a
    // right click opens.
    for (const char* name : {"StatisticsWindow", "WheelCheckWindow"}) {
        auto* window = form.findChild<QWidget*>(QString::fromLatin1(name));
        QCOMPARE(window->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList captions;
        for (const QAction* action : window->actions()) {
            captions << action->text();
        }
        QVERIFY2(captions.contains(QStringLiteral("Вести журнал…")) &&
                     captions.contains(QStringLiteral("Сохранить игру…")),
                 qPrintable(captions.join(u',')));
    }
    // The wheel check's own JournalEntry turns the journal on, and the form's keeper then holds
    // it.
    form.findChild<QWidget*>(QStringLiteral("WheelCheckWindow"))
        ->findChild<QAction*>(QStringLiteral("JournalEntry"))
        ->trigger();
    QCOMPARE(form.Journal().Current()->Path, setup.Journal);
    ClickTiles(form, {12});
    QCOMPARE(GamesOf(ReadBack(form, setup.Journal)), (TGames{{12}}));
}

void TFormJournalTest::aRestartedProgramContinuesTheJournal() {
    const TJournalSetup setup;
    auto first = Started(setup);
    TurnOn(first->Form());
    ClickTiles(first->Form(), {1, 2});
    first.reset(); // the program ends: every line is on the disk before the window goes
    const QByteArray before = FileBytes(setup.Journal);
    // With the same settings file, the second program reopens the remembered journal at start,
    // without the menu being used.
    const auto second = Started(setup);
    ui::TForm1& form = second->Form();
    QVERIFY(form.Journal().Current().has_value());
    QCOMPARE(form.Journal().Current()->Path, setup.Journal);
    // 30 is undone and 31 taken; the read shows the restart began a new game, so 31 stands alone
    // after 1, 2.
    ClickTiles(form, {30});
    form.Undo();
    ClickTiles(form, {31});
    const TJournalRead read = ReadBack(form, setup.Journal);
    QCOMPARE(GamesOf(read), (TGames{{1, 2}, {31}}));
    // The journal is continued and not rewritten: the first program's bytes remain as the file's
    // prefix.
    QVERIFY(FileBytes(setup.Journal).startsWith(before));
    // Any damaged line or unmatched step in the joined file fails the test.
    QCOMPARE(read.DamagedLines + read.UnmatchedSteps, std::uint64_t{0});
}

void TFormJournalTest::aStoppedJournalIsNeitherWrittenNorContinued() {
    const TJournalSetup setup;
    auto first = Started(setup);
    TurnOn(first->Form());
    ClickTiles(first->Form(), {1});
    // After the stop, 2 is not written, and the stop is remembered, so the next start opens no
    // journal.
    first->Form().findChild<QAction*>(QStringLiteral("StopJournalEntry"))->trigger();
    ClickTiles(first->Form(), {2});
    first.reset();
    const auto second = Started(setup);
    QVERIFY(!second->Form().Journal().Current().has_value());
    ClickTiles(second->Form(), {3});
    // Read with the reader alone, since the second form keeps no journal to wait on.
    QCOMPARE(GamesOf(ReadJournalFile(ui::NativePath(setup.Journal))), (TGames{{1}}));
    QVERIFY(second->Errors.isEmpty());
}

void TFormJournalTest::aSecondProgramIsToldTheJournalIsLocked() {
    const TJournalSetup setup;
    const auto first = Started(setup);
    TurnOn(first->Form());
    const auto second = Started(setup); // started while the first keeps the remembered journal
    // Exactly one error is shown, and it names another running program.
    QCOMPARE(second->Errors.size(), 1);
    QVERIFY2(second->Errors.front().contains(QStringLiteral("другая запущенная программа")),
             qPrintable(second->Errors.front()));
    QVERIFY(!second->Form().Journal().Current().has_value());
    ClickTiles(second->Form(), {9}); // its game goes on, unjournaled
    ClickTiles(first->Form(), {8});
    // Only the first program's 8 reaches the file; the second program's 9 never does.
    QCOMPARE(GamesOf(ReadBack(first->Form(), setup.Journal)), (TGames{{8}}));
}

void TFormJournalTest::aJournalThatCannotBeKeptIsToldAndTheGameGoesOn() {
    TJournalSetup setup;
    // This folder is never made, unlike the default path's.
    setup.Journal = setup.Dir.filePath(QStringLiteral("нет такой папки/игра.csv"));
    const auto fixture = Started(setup);
    ui::TForm1& form = fixture->Form();
    TurnOn(form);
    QCOMPARE(fixture->Errors.size(), 1);
    QVERIFY2(fixture->Errors.front().contains(QStringLiteral("не удаётся вести")),
             qPrintable(fixture->Errors.front()));
    QVERIFY(!form.Journal().Current().has_value());
    QVERIFY(!QFile::exists(setup.SettingsFile)); // nothing remembered of a journal not kept
    ClickTiles(form, {4});
    // Copying the results shows that the game kept its 4 although the journal failed.
    form.CopyResults();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
}

void TFormJournalTest::aCancelledChoiceWritesNothing() {
    TJournalSetup setup;
    setup.Cancel = true;
    const auto fixture = Started(setup);
    TurnOn(fixture->Form());
    ClickTiles(fixture->Form(), {4, 5});
    // With the choice cancelled there is no journal file, no settings file and no error.
    QVERIFY(!QFile::exists(setup.Journal));
    QVERIFY(!QFile::exists(setup.SettingsFile));
    QVERIFY(fixture->Errors.isEmpty());
}

// Two tables in one journal, with undo, a reset and a paste: the wheel check's "Журнал" and the
// scorecard's third scope agree with the journal read on its own.
void TFormJournalTest::theWheelCheckAndTheScorecardReadTheJournalAsItIs() {
    TJournalSetup setup;
    auto first = Started(setup);
    TurnOn(first->Form());
    SetThreshold(first->Form(), 51);
    // 17 and 37 share no factor, so moves 0 to 36 give each result 0 to 36 once, and moves 37 to
    // 39 repeat 5, 22 and 2.
    std::vector<int> walk;
    for (int move = 0; move < 40; ++move) {
        walk.push_back((move * 17 + 5) % 37);
    }
    ClickTiles(first->Form(), walk);
    // The undo drops the last 2; then a reset, and the whole walk is pasted as a second game.
    first->Form().Undo();
    first->Form().Button3Click();
    first->Form().EnterResults(walk, false);
    // The first program ends before the second starts, so the journal is not locked when the
    // second opens it.
    first.reset();
    setup.Table = QStringLiteral("Стол 8");
    const auto second = Started(setup);
    ui::TForm1& form = second->Form();
    TurnOn(form); // the same journal, another table
    SetThreshold(form, 53);
    ClickTiles(form, walk);
    // The two undos drop 2 and then 22 from this table's game.
    form.Undo();
    form.Undo();
    const TJournalRead read = ReadBack(form, setup.Journal);
    // The tables are listed in the order they first appear in the file.
    QCOMPARE(read.Tables, (std::vector<std::string>{"Стол 7", "Стол 8"}));

    form.ShowWheelCheck();
    auto& check = *form.findChild<ui::TWheelCheckWindow*>(QStringLiteral("WheelCheckWindow"));
    auto& tables = *Control<QComboBox>(check, "JournalTableBox");
    // nullopt selects the box's first entry and is compared with JournalNumbers for no table; 0
    // and 1 pick each table by its name.
    for (const std::optional<std::size_t> table :
         {std::optional<std::size_t>(), std::optional<std::size_t>(0),
          std::optional<std::size_t>(1)}) {
        // Cleared before each load, so the tally holds only this pass's numbers.
        check.Clear();
        tables.setCurrentIndex(table ? tables.findText(QString::fromStdString(read.Tables[*table]))
                                     : 0);
        // The spy exists before the click, so an early settled signal is not missed; the wait also
        // needs Busy to end, for up to 20 seconds.
        QSignalSpy settled(&check, &ui::TWheelCheckWindow::settled);
        Control<QPushButton>(check, "JournalButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !check.Busy(), 20000);
        TSpinTally expected;
        for (const int number : JournalNumbers(read, table)) {
            expected.Add(number);
        }
        QCOMPARE(check.Tally().Counts(), expected.Counts());
    }

    form.ShowStatistics();
    auto& advice =
        form.findChild<ui::TStatisticsWindow*>(QStringLiteral("StatisticsWindow"))->Advice();
    // In the journal scope the advice must match the scorecard that the library builds from the
    // journal read on its own.
    advice.SetScope(ui::TAdviceTable::TScope::Journal);
    const TScoreTable expected = ScoreTable(JournalAdviceTallies(read));
    // Requires bets in the expected last row, so that the comparison cannot pass on an empty
    // scorecard.
    QVERIFY(expected.back().Bets > 0);
    QCOMPARE(advice.Sentence().text(), ui::ScoreSentence(expected.back()));
    QCOMPARE(advice.Table().item(int(kSideCount), 0)->text(),
             QString::number(expected.back().Bets));
    // The scope follows the game: one more result is judged with the rest.
    ClickTiles(form, {0});
    // Built from a fresh read, made after WaitWritten, so it includes the new 0.
    const TScoreTable after = ScoreTable(JournalAdviceTallies(ReadBack(form, setup.Journal)));
    QCOMPARE(advice.Sentence().text(), ui::ScoreSentence(after.back()));
}

// Opened like any file, a journal is read with its steps applied; a torn last line is told, so are
// the entries lost, and a later version of the format is told and not read.
void TFormJournalTest::aJournalOpenedAsAFileIsReadAsAJournal() {
    const TJournalSetup setup;
    const auto fixture = Started(setup);
    fixture->Form().ShowWheelCheck();
    auto& check =
        *fixture->Form().findChild<ui::TWheelCheckWindow*>(QStringLiteral("WheelCheckWindow"));
    // A line for Стол 1. A step with no result (-1) also gets -1 for the threshold; a spin gets
    // 60.
    const auto line = [](TJournalEvent event, std::uint64_t step, int result = -1) {
        return FormatJournalLine(
            {"2024-05-01T21:03:07+03:00", "Стол 1", event, result, result < 0 ? -1 : 60, step, {}});
    };
    // Start, spins 17 and 4, the undo of 4 and spin 9: two results stand, which the first case
    // counts.
    const std::string journal = JournalHeaderRow() + line(TJournalEvent::Start, 1) +
                                line(TJournalEvent::Spin, 2, 17) + line(TJournalEvent::Spin, 3, 4) +
                                line(TJournalEvent::Undo, 4) + line(TJournalEvent::Spin, 5, 9);
    std::string newer = journal;
    // Changes the character two before the header's end; the third case expects a newer version to
    // be told and nothing to be read.
    newer[JournalHeaderRow().size() - 2] = '2';
    // Adds a Resumed line whose note gives 21 lost. The two results still count, and the status
    // must tell of the 21 missing entries.
    const std::string gap =
        journal + FormatJournalLine({"2024-05-01T21:09:00+03:00", "Стол 1", TJournalEvent::Resumed,
                                     -1, -1, 6, "0 late, 21 lost"});
    struct TCase {
        std::string Text;
        std::uint64_t Results;
        const char* Told;
    };
    // Cutting five bytes tears the spin 9 line, so only 17 remains: one result.
    const std::vector<TCase> cases{
        {journal, 2, nullptr},
        {journal.substr(0, journal.size() - 5), 1, "последняя строка оборвана"},
        {newer, 0, "более новой версии"},
        {gap, 2, "В журнале нет 21 записи: какое-то время он не записывался"},
    };
    for (const TCase& shape : cases) {
        // Every pass reuses one path, truncated on open, so no text from an earlier pass remains.
        const QString path = setup.Dir.filePath(QStringLiteral("открытый.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(shape.Text.data(), qint64(shape.Text.size()));
        file.close();
        check.Clear();
        QSignalSpy settled(&check, &ui::TWheelCheckWindow::settled);
        check.TakeFile(path);
        QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !check.Busy(), 20000);
        QCOMPARE(check.Tally().Total(), shape.Results);
        if (shape.Told != nullptr) {
            // The message may land in either label, so both are joined before the search.
            const QString told = Control<QLabel>(check, "WheelCheckStatus")->text() +
                                 Control<QLabel>(check, "JournalNote")->text();
            QVERIFY2(told.contains(QString::fromUtf8(shape.Told)), qPrintable(told));
        }
    }
}

void TFormJournalTest::theGameIsSavedAsAJournalOrAList_data() {
    QTest::addColumn<QString>("name");
    // The upper-case .CSV still gives a journal, so the extension is matched regardless of case.
    QTest::newRow("a journal") << QStringLiteral("игра.CSV");
    QTest::newRow("a list") << QStringLiteral("игра.txt");
}

void TFormJournalTest::theGameIsSavedAsAJournalOrAList() {
    QFETCH(QString, name);
    TJournalSetup setup;
    setup.SaveTo = setup.Dir.filePath(name);
    const auto fixture = Started(setup);
    ui::TForm1& form = fixture->Form();
    form.SaveGame(); // an empty game: nothing to save
    QVERIFY(!QFile::exists(setup.SaveTo));
    ClickTiles(form, {17, 0, 5});
    // This save goes through the menu's QAction, unlike the direct SaveGame call above.
    form.findChild<QAction*>(QStringLiteral("SaveGameEntry"))->trigger();
    if (name.endsWith(QStringLiteral(".txt"))) {
        // A list is the results separated by spaces, with one newline at the end.
        QCOMPARE(FileBytes(setup.SaveTo), QByteArray("17 0 5\n"));
    } else {
        const TJournalRead read = ReadJournalFile(ui::NativePath(setup.SaveTo));
        QCOMPARE(GamesOf(read), (TGames{{17, 0, 5}}));
    }
    // Saving a game remembers nothing in the settings.
    QVERIFY(!QFile::exists(setup.SettingsFile));
    QVERIFY(fixture->Errors.isEmpty());
}

QUINTARO_TEST_MAIN(TFormJournalTest)
#include "test_form_journal.moc"
