// SPDX-License-Identifier: MIT
// Every text the added windows show a player or tell a screen reader, each window filled as a
// player fills it, writes its figures one way (grouped by a no-break space from 10 000 up, a
// decimal comma, a true minus, "33 %", an en dash in a range) and the table's words as the
// glossary has them: the statistics window after a game, the advisor check while it runs and
// after a short run, the wheel check of a list whose counts pass 10 000, the paste dialog with a
// large clipboard, and the journal's dialog and messages.
#include "filled_windows.h"
#include "form_fixture.h"
#include "kit/shown_texts.h"
#include "kit/text_rules.h"
#include "test_registry.h"

#include "journal/journal_writer.h"
#include "ui/journal/journal_dialog.h"
#include "ui/journal/journal_texts.h"
#include "ui/paste/paste_dialog.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Each fault of each text, where it stands; the player's own text in a box is his to write.
QStringList Faults(const QList<TShownText>& texts) {
    QStringList faults;
    for (const TShownText& shown : texts) {
        if (shown.PlayersOwn) {
            continue;
        }
        for (const QString& fault :
             FigureFaults(shown.Text) + WordFaults(shown.Text) + CountFaults(shown.Text)) {
            faults << shown.Where + QStringLiteral(": ") + fault;
        }
    }
    return faults;
}

// Texts told outside a window of their own (a message box's words), gathered as a window's are.
QList<TShownText> Loose(const QStringList& texts, const QString& where) {
    QList<TShownText> shown;
    for (const QString& text : texts) {
        shown.append({text, where});
    }
    return shown;
}

// Whether some text of the window shows the figure: the fixture did fill it as meant.
bool Shows(const QList<TShownText>& texts, const QString& figure) {
    return std::any_of(texts.begin(), texts.end(),
                       [&figure](const TShownText& shown) { return shown.Text.contains(figure); });
}

QString Nbsp(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

} // namespace

class TAddedWindowsWordsTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void statisticsWindowAfterAGame();
    void advisorCheckAfterAShortRunAndWhileItRuns();
    void wheelCheckOfAListPastTenThousand();
    void pasteDialogWithALargeClipboard_data();
    void pasteDialogWithALargeClipboard();
    void journalDialogAndMessages();

private:
    // Checks every text of the window; call it through CHECKED. Each fault is told on a line of
    // its own: the failure's message holds only the first few.
    static void ExpectHouseStyle(const QList<TShownText>& texts, const char* state) {
        QVERIFY2(!texts.isEmpty(), state);
        const QStringList faults = Faults(texts);
        for (const QString& fault : faults) {
            qWarning().noquote() << fault;
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 faults, above").arg(state).arg(faults.size())));
    }

    // The file read in the wheel check; checks, so call it through CHECKED.
    void Take(ui::TWheelCheckWindow& window, const char* name, const QByteArray& bytes) {
        ReadInWheelCheck(window, FFiles.filePath(QString::fromLatin1(name)), bytes);
    }

    QTemporaryDir FFiles;
};

void TAddedWindowsWordsTest::statisticsWindowAfterAGame() {
    TFormPlayer(Form()).Play(LongGame());
    Form().ShowStatistics();
    auto* window = Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<TShownText> texts = ShownTexts(*window);
    QVERIFY(Shows(texts, QStringLiteral("Колонны")));
    CHECKED(ExpectHouseStyle(texts, "the statistics window after sixty results"));
}

// After a short run its figures have four digits and five; while a long one runs its progress bar
// shows a percentage.
void TAddedWindowsWordsTest::advisorCheckAfterAShortRunAndWhileItRuns() {
    Form().ShowSimulation(); // which starts a run of its first settings
    auto* window = Control<ui::TSimulationWindow>(Form(), "SimulationWindow");
    QVERIFY(window != nullptr);
    QSignalSpy ended(window, &ui::TSimulationWindow::runEnded);
    QVERIFY(!ended.isEmpty() || ended.wait(60'000));
    auto* spins = Control<QSpinBox>(*window, "SimulationSpins");
    auto* start = Control<QPushButton>(*window, "SimulationStart");
    spins->setValue(20'000);
    ended.clear();
    start->click();
    QVERIFY(!ended.isEmpty() || ended.wait(60'000));
    const QList<TShownText> texts = ShownTexts(*window);
    QVERIFY(Shows(texts, Nbsp("20_000 спинов")));
    CHECKED(ExpectHouseStyle(texts, "the advisor check after 20 000 spins"));
    spins->setValue(spins->maximum());
    ended.clear();
    start->click();
    const auto* bar = Control<QProgressBar>(*window, "SimulationProgress");
    QTRY_VERIFY_WITH_TIMEOUT(bar->isTextVisible() && bar->value() > 0, 60'000);
    const QList<TShownText> running = ShownTexts(*window);
    window->Run().Cancel();
    QVERIFY(!ended.isEmpty() || ended.wait(60'000));
    QVERIFY(Shows(running, QStringLiteral("\u00A0%")));
    CHECKED(ExpectHouseStyle(running, "the advisor check while it runs"));
}

// Twenty thousand results: the list's size, a dozen's count and expectation pass 10 000 or stand
// at four digits; then a list with an entry that is no result on line 12 001.
void TAddedWindowsWordsTest::wheelCheckOfAListPastTenThousand() {
    Form().ShowWheelCheck();
    auto* window = Control<ui::TWheelCheckWindow>(Form(), "WheelCheckWindow");
    QByteArray spins;
    for (int spin = 0; spin < 20'000; ++spin) {
        spins += QByteArray::number(spin % 7 == 0 ? 17 : (spin * 13) % 37) + ' ';
    }
    CHECKED(Take(*window, "spins.txt", spins));
    QVERIFY(window->Report().has_value());
    const QList<TShownText> checked = ShownTexts(*window);
    QVERIFY(Shows(checked, Nbsp("20_000")));
    CHECKED(ExpectHouseStyle(checked, "the wheel check of 20 000 results"));
    CHECKED(Take(*window, "bad.txt", QByteArray("5\n").repeated(12'000) + "x\n"));
    const QList<TShownText> bad = ShownTexts(*window);
    QVERIFY(Shows(bad, Nbsp("12_001")));
    CHECKED(ExpectHouseStyle(bad, "the wheel check of a list with an entry that is no result"));
}

void TAddedWindowsWordsTest::pasteDialogWithALargeClipboard_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    // 80 000 characters: the head of 64 Ki holds 32 768 results, and 15 232 characters are left.
    QTest::newRow("a list cut short") << QStringLiteral("5 ").repeated(40'000) << Nbsp("32_768");
    // The faults stand past the 12 000th token, and 10 950 are not listed.
    QTest::newRow("faults far down the list")
        << QStringLiteral("5 ").repeated(12'000) + QStringLiteral("x ").repeated(11'000)
        << Nbsp("12_001-й");
}

void TAddedWindowsWordsTest::pasteDialogWithALargeClipboard() {
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QGuiApplication::clipboard()->setText(clipboard);
    Form().PasteResults();
    ui::TPasteDialog* dialog = ShownPaste(Form());
    QVERIFY(dialog != nullptr);
    const QList<TShownText> texts = ShownTexts(*dialog);
    dialog->reject();
    QVERIFY2(Shows(texts, shown), qPrintable(shown));
    CHECKED(ExpectHouseStyle(texts, QTest::currentDataTag()));
}

// The dialog that asks for the journal, and every message the journal tells, with counts of
// lines written late or lost that pass 10 000.
void TAddedWindowsWordsTest::journalDialogAndMessages() {
    ui::TJournalDialog dialog(
        &Form(), {FFiles.filePath(QStringLiteral("журнал.csv")), QStringLiteral("Стол 1")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CHECKED(ExpectHouseStyle(ShownTexts(dialog), "the journal's dialog"));
    const QString path = QStringLiteral("/home/player/журнал.csv");
    QStringList messages{
        ui::JournalStateText(path, {TJournalFault::None, 12'345, 10'001}),
        ui::JournalStateText(path, {TJournalFault::None, 9999, 0}),
        ui::CannotSaveText(path, QStringLiteral("диск заполнен.")),
    };
    for (const TJournalFault fault :
         {TJournalFault::Locked, TJournalFault::NotJournal, TJournalFault::NewerVersion,
          TJournalFault::Unwritable, TJournalFault::NoSpace, TJournalFault::Gone}) {
        messages << ui::CannotKeepJournalText(path, fault)
                 << ui::JournalStateText(path, {fault, 0, 0});
    }
    QVERIFY(messages.front().contains(Nbsp("12_345")));
    CHECKED(ExpectHouseStyle(Loose(messages, QStringLiteral("journal message")),
                             "the journal's messages"));
}

QUINTARO_TEST_MAIN(TAddedWindowsWordsTest)
#include "test_added_windows_words.moc"
