// SPDX-License-Identifier: MIT
// The journal on the real window: turned on from the board's menu, every step written as it is
// taken, continued after a restart, refused plainly when it cannot be kept, and the game saved.
#include "form_fixture.h"
#include "test_registry.h"

#include "journal/journal_reader.h"
#include "ui/Unit1.h"
#include "ui/journal/journal_keeper.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

using TGames = std::vector<std::vector<int>>;

// A journal in a folder with a Cyrillic name, the settings in a file of the test's own, and the
// file a game is saved to: what the player would choose, answered without dialogs.
struct TJournalSetup {
    QTemporaryDir Dir;
    QString Journal = Dir.filePath(QStringLiteral("Журналы/игра.csv"));
    QString Table = QStringLiteral("Стол 7");
    QString SettingsFile = Dir.filePath(QStringLiteral("settings.ini"));
    QString SaveTo;
    bool Cancel = false;

    TJournalSetup() { QDir(Dir.path()).mkpath(QStringLiteral("Журналы")); }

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
            options.Settings = [this] {
                return std::make_unique<QSettings>(SettingsFile, QSettings::IniFormat);
            };
        };
    }
};

std::unique_ptr<TFormFixture> Started(const TJournalSetup& setup) {
    auto fixture = std::make_unique<TFormFixture>();
    setup.Apply(*fixture);
    fixture->PutGoodBanner();
    fixture->Start();
    return fixture;
}

void TurnOn(ui::TForm1& form) {
    form.findChild<QAction*>(QStringLiteral("JournalEntry"))->trigger();
}

// The journal read back by the journal's own reader, as the games stand.
TJournalRead ReadBack(ui::TForm1& form, const QString& path) {
    form.Journal().WaitWritten();
    return ReadJournalFile(ui::NativePath(path));
}

TGames GamesOf(const TJournalRead& read) {
    TGames games;
    for (const TJournalGame& game : read.Games) {
        games.emplace_back();
        for (const TJournalSpin& spin : game.Spins) {
            games.back().push_back(spin.Number);
        }
    }
    return games;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TFormJournalTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepIsWrittenAsItIsTaken();
    void aRestartedProgramContinuesTheJournal();
    void aStoppedJournalIsNeitherWrittenNorContinued();
    void aSecondProgramIsToldTheJournalIsLocked();
    void aJournalThatCannotBeKeptIsToldAndTheGameGoesOn();
    void aCancelledChoiceWritesNothing();
    void theGameIsSavedAsAJournalOrAList_data();
    void theGameIsSavedAsAJournalOrAList();
};

void TFormJournalTest::everyStepIsWrittenAsItIsTaken() {
    const TJournalSetup setup;
    const auto fixture = Started(setup);
    ui::TForm1& form = fixture->Form();
    ClickTiles(form, {3});
    TurnOn(form);
    SetThreshold(form, 55);
    ClickTiles(form, {17, 0});
    form.Undo();
    form.Button3Click();
    form.EnterResults(std::vector<int>{5, 6}, false);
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
    const QSettings settings(setup.SettingsFile, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("journal/path")).toString(), setup.Journal);
    QCOMPARE(settings.value(QStringLiteral("journal/table")).toString(), setup.Table);
}

void TFormJournalTest::aRestartedProgramContinuesTheJournal() {
    const TJournalSetup setup;
    auto first = Started(setup);
    TurnOn(first->Form());
    ClickTiles(first->Form(), {1, 2});
    first.reset(); // the program ends: every line is on the disk before the window goes
    const QByteArray before = FileBytes(setup.Journal);
    const auto second = Started(setup);
    ui::TForm1& form = second->Form();
    QVERIFY(form.Journal().Current().has_value());
    QCOMPARE(form.Journal().Current()->Path, setup.Journal);
    ClickTiles(form, {30});
    form.Undo();
    ClickTiles(form, {31});
    const TJournalRead read = ReadBack(form, setup.Journal);
    QCOMPARE(GamesOf(read), (TGames{{1, 2}, {31}}));
    QVERIFY(FileBytes(setup.Journal).startsWith(before));
    QCOMPARE(read.DamagedLines + read.UnmatchedSteps, std::uint64_t{0});
}

void TFormJournalTest::aStoppedJournalIsNeitherWrittenNorContinued() {
    const TJournalSetup setup;
    auto first = Started(setup);
    TurnOn(first->Form());
    ClickTiles(first->Form(), {1});
    first->Form().findChild<QAction*>(QStringLiteral("StopJournalEntry"))->trigger();
    ClickTiles(first->Form(), {2});
    first.reset();
    const auto second = Started(setup);
    QVERIFY(!second->Form().Journal().Current().has_value());
    ClickTiles(second->Form(), {3});
    QCOMPARE(GamesOf(ReadJournalFile(ui::NativePath(setup.Journal))), (TGames{{1}}));
    QVERIFY(second->Errors.isEmpty());
}

void TFormJournalTest::aSecondProgramIsToldTheJournalIsLocked() {
    const TJournalSetup setup;
    const auto first = Started(setup);
    TurnOn(first->Form());
    const auto second = Started(setup); // started while the first keeps the remembered journal
    QCOMPARE(second->Errors.size(), 1);
    QVERIFY2(second->Errors.front().contains(QStringLiteral("другая запущенная программа")),
             qPrintable(second->Errors.front()));
    QVERIFY(!second->Form().Journal().Current().has_value());
    ClickTiles(second->Form(), {9}); // its game goes on, unjournaled
    ClickTiles(first->Form(), {8});
    QCOMPARE(GamesOf(ReadBack(first->Form(), setup.Journal)), (TGames{{8}}));
}

void TFormJournalTest::aJournalThatCannotBeKeptIsToldAndTheGameGoesOn() {
    TJournalSetup setup;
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
    form.CopyResults();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
}

void TFormJournalTest::aCancelledChoiceWritesNothing() {
    TJournalSetup setup;
    setup.Cancel = true;
    const auto fixture = Started(setup);
    TurnOn(fixture->Form());
    ClickTiles(fixture->Form(), {4, 5});
    QVERIFY(!QFile::exists(setup.Journal));
    QVERIFY(!QFile::exists(setup.SettingsFile));
    QVERIFY(fixture->Errors.isEmpty());
}

void TFormJournalTest::theGameIsSavedAsAJournalOrAList_data() {
    QTest::addColumn<QString>("name");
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
    form.findChild<QAction*>(QStringLiteral("SaveGameEntry"))->trigger();
    if (name.endsWith(QStringLiteral(".txt"))) {
        QCOMPARE(FileBytes(setup.SaveTo), QByteArray("17 0 5\n"));
    } else {
        const TJournalRead read = ReadJournalFile(ui::NativePath(setup.SaveTo));
        QCOMPARE(GamesOf(read), (TGames{{17, 0, 5}}));
    }
    QVERIFY(!QFile::exists(setup.SettingsFile));
    QVERIFY(fixture->Errors.isEmpty());
}

QUINTARO_TEST_MAIN(TFormJournalTest)
#include "test_form_journal.moc"
