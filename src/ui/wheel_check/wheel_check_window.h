// SPDX-License-Identifier: MIT
// "Проверка колеса": is this wheel fair? A window of the main window's own that takes a long list
// of results from a file (opened or dropped), the clipboard or the current game, reads and checks
// it off the window's thread with a progress bar and Cancel, and shows the verdict, two charts
// and the tables of every test. It only reads: the game and the main window are left as they are.
#pragma once

#include "game/spin_game.h"
#include "ui/wheel_check/background_job.h"
#include "wheel_check/list_reader.h"
#include "wheel_check/wheel_check.h"

#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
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
    void StartReading(std::function<TFileRead(TCheckProgress&)> work, const QString& name);
    void StartCheck();
    void Poll();
    void FinishReading(TFileRead read);
    void FinishCheck(std::optional<TWheelReport> report);
    void Accept(const TSpinTally& tally);
    void ShowReport(const TWheelReport& report);
    void SetBusy(bool busy);
    void ShowStatus(const QString& status);
    void Settle(const QString& status); // the status, once nothing is running any more
    void DiscardPending();

    const TSpinGame& FGame;
    TSpinTally FTally;
    std::optional<TListRead> FPending;   // read with bad entries: waits for the user's choice
    std::optional<TWheelReport> FReport; // of FTally, once checked
    QString FReadName;
    QString FCsvPath;
    char FCsvDelimiter = ',';
    TBackgroundJob<TFileRead> FReadJob;
    TBackgroundJob<std::optional<TWheelReport>> FCheckJob;
    QTimer* FTimer = nullptr;
    QLabel* FStatus = nullptr;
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
};

} // namespace quintaro::ui
