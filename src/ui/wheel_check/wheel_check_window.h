// SPDX-License-Identifier: MIT
// "Проверка колеса": is this wheel fair? A window of the main window's own that takes a long list
// of results from a file (opened or dropped), the clipboard or the current game, reads and checks
// it off the window's thread with a progress bar and Cancel, and shows the verdict, two charts
// and the tables of every test. It only reads: the game and the main window are left as they are.
#pragma once

#include "game/spin_game.h"
#include "journal/journal_follower.h"
#include "ui/wheel_check/background_job.h"
#include "wheel_check/list_reader.h"
#include "wheel_check/wheel_check.h"

#include <QString>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace quintaro::ui {

class TDeviationBoard;
class TDeviationWheel;
struct TTextTable;

class TWheelCheckWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the main window, which the window opens beside.
    TWheelCheckWindow(QWidget* owner, const TSpinGame& game);

    // Shows the window where it was last and gives it the focus.
    void Open();
    // A file as Open… or a drop takes it: a CSV table shows its preview first.
    void TakeFile(const QString& path);
    // The clipboard's text as a list of results.
    void TakeClipboard();
    // The current game's results, added to the list; the game is only read.
    void AddGame();
    void Clear();
    void Cancel();
    // The list read with bad entries is checked without them.
    void SkipBadEntries();
    // "Журнал": the results of the journal kept, of every table or of the one chosen, undone
    // results left out; the journal is told by the main window, nothing when none is kept.
    void TakeJournal();
    void FollowJournal(std::optional<TJournalSource> source);

    const TSpinTally& Tally() const { return FTally; }
    bool Busy() const { return FReadJob.Running() || FCheckJob.Running(); }
    const std::optional<TWheelReport>& Report() const { return FReport; }

signals:
    void settled(); // a reading or a check has ended, shown or refused

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* BuildSources();
    QWidget* BuildCsvChoice();
    QWidget* BuildBadEntries();
    QWidget* BuildProgress();
    QWidget* BuildResults();
    void ChooseFile();
    void ReadChosenColumn();
    void ShowPreview(const QString& path);
    void StartReading(std::function<TFileRead(TCheckProgress&)> work, const QString& name,
                      bool clipboard = false);
    void StartCheck();
    void Poll();
    void FinishReading(TFileRead read);
    void FinishCheck(std::optional<TWheelReport> report);
    // Adds the tally to the list and checks it; the summary says what was read and what it added.
    void Accept(const TSpinTally& tally, const QString& summary);
    void ShowReport(const TWheelReport& report);
    void SetBusy(bool busy);
    void AddJournalSource(QHBoxLayout& row);
    bool TakeJournalFile(const QString& path);
    void ReadJournal(const std::filesystem::path& path, const std::string& table,
                     const QString& name);
    void FinishJournal(const TFileRead& read);
    void ListTable(const QString& table);
    void ShowStatus(const QString& status);
    void ShowSummary(const QString& summary);
    QString ReadSummary(const TListRead& read) const;
    void Settle(const QString& status); // the status, once nothing is running any more
    void DiscardPending();

    const TSpinGame& FGame;
    TSpinTally FTally;
    std::optional<TListRead> FPending;   // read with bad entries: waits for the user's choice
    QString FPendingSummary;             // what was read of it
    std::optional<TWheelReport> FReport; // of FTally, once checked
    QString FReadName;
    bool FReadingClipboard = false;
    QString FCsvPath;
    char FCsvDelimiter = ',';
    TBackgroundJob<TFileRead> FReadJob;
    TBackgroundJob<std::optional<TWheelReport>> FCheckJob;
    QTimer* FTimer = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FSummary = nullptr; // what the last source gave, until the next one or Clear
    QGroupBox* FCsvGroup = nullptr;
    QComboBox* FColumn = nullptr;
    QTableWidget* FPreview = nullptr;
    QGroupBox* FBadGroup = nullptr;
    QPlainTextEdit* FBadList = nullptr;
    QProgressBar* FProgress = nullptr;
    QPushButton* FCancel = nullptr;
    QList<QPushButton*> FSourceButtons;
    QLabel* FVerdict = nullptr;
    TDeviationWheel* FWheel = nullptr;
    TDeviationBoard* FBoard = nullptr;
    QTableWidget* FTests = nullptr;
    QTableWidget* FGroups = nullptr;
    QTableWidget* FArcs = nullptr;
    std::optional<TJournalSource> FJournal;
    std::shared_ptr<TJournalRead> FJournalRead; // the journal being read, filled by its thread
    QComboBox* FJournalTables = nullptr;
    QLabel* FJournalNote = nullptr;
};

} // namespace quintaro::ui
