// SPDX-License-Identifier: MIT
// The main window, TForm1: its controls, its handlers and its start-up.
#pragma once

#include "game/game_history.h"
#include "game/spin_game.h"
#include "ui/form_controls.h"
#include "ui/form_options.h"
#include "ui/kit/window_keys.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;

namespace quintaro::ui {

struct TFormCommand;
class TJournalKeeper;
class TGuideWindow;
class TMenuBar;
class TPasteDialog;
class TSimulationWindow;
class TStatisticsWindow;
class TWheelCheckWindow;

// The program's one window: the number board, the three readout groups, the
// threshold slider, the buttons, the banner and the menu. It holds the game
// and draws the game's readout after every operation; it computes nothing of
// the game itself.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(TFormOptions options, QWidget* parent = nullptr);
    // The journal, if one is kept, has every line on the disk before the window goes.
    ~TForm1() override;

public slots:
    // The start-up sequence. It runs once, on the window's first show on
    // screen or its first activation, whichever comes first: a desktop may
    // never activate a window it shows (focus-stealing prevention, or a
    // compositor that leaves that to the user). Later calls do nothing, since
    // running it again would zero the tallies in the middle of a game and
    // move the window.
    void frm1act();

    // The one path behind every tile's handler (clz, cl1 ... cl36) and every
    // result typed on the keyboard.
    void RecordTile(int number);

    void Button3Click();      // the reset button: a new game, the slider back at 65
    void trbch(int position); // the slider moved: writes the threshold into the advisor's caption
    void Button2Click();      // the website button: opens the website
    void N3Click();           // the help menu item: opens the website's help pages
    void N4Click();           // the exit menu item: closes the window, ending the program
    void Bnrcl();             // a click on the banner: opens the banner link

    // Each opens its window beside this one, or brings it in front where it is behind another
    // window, or hides it where it is the window in front (its key does all three).
    // The statistics window:
    void ShowStatistics();
    // "Проверка советника", the advisor tried on a simulated wheel:
    void ShowSimulation();
    // "Проверка колеса", which only reads the game:
    void ShowWheelCheck();
    // F1, or "Справка": opens the player's guide, or brings it to the front.
    void ShowGuide();
    // F10: the menu bar worked from the keyboard, its first item lit.
    void OpenMenu();

    // Take back the last result or reset, and bring it back again (the
    // desktop's undo and redo keys, and Ctrl+Y). The slider is a setting and
    // stays where it is, but for a reset, which moved it: taken back, the
    // slider goes back to where the reset found it; brought back, to 65 again.
    void Undo();
    void Redo();

    // The game's results in and out through the clipboard (the desktop's
    // paste and copy keys, or the board's menu): paste opens "Вставка
    // результатов" on the clipboard's text, copy puts the results there.
    void PasteResults();
    void CopyResults();

    // A list of results entered as one step that undo takes back whole, at
    // the slider's threshold; with newGame the game is reset first, in the
    // same step. The readout is drawn once, at the end.
    void EnterResults(std::span<const int> numbers, bool newGame);

    // "Вести журнал…": asks for a journal's file and table and keeps it from then on, every step
    // of the game appended as it is taken; remembered for the next start.
    void KeepJournal();
    // "Остановить журнал": the journal kept no more, nor continued at the next start.
    void StopJournal();
    // "Сохранить игру…": the game's results to a file of the player's choice, as a journal of
    // this game (.csv) or as the list the copy gives.
    void SaveGame();
    TJournalKeeper& Journal() const { return *FJournal; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Every command of the window, one row each: a new command is a row there.
    static const std::vector<TFormCommand>& Commands();
    void BuildMenu();
    void WireControls();
    void WireKeys();
    void AddCommandAction(const TFormCommand& command);
    void Adopt(QWidget& window);
    void PlaceBesideThis(QWidget& window) const;
    void BuildBoardMenu();
    void OfferCommands(QWidget& window);
    void MakeJournal();
    void TellJournal();
    void CentreOnScreen();
    bool LoadBanner();
    void DrawReadout();
    void ShowGame();
    // Undo or redo of the game's history.
    using THistoryMove = std::optional<THistoryStep> (TGameHistory::*)(TSpinGame&);
    std::optional<THistoryStep> StepHistory(THistoryMove direction);
    void TakeStep(const std::function<bool()>& step);
    void EnterPaste(const TPasteVerdict& verdict);
    QString ProgramFile(const char* name) const;

    TFormOptions FOptions;
    TSpinGame FGame;
    TGameHistory FHistory;
    TFormControls FControls;
    TMenuBar* FMenuBar = nullptr;
    TCommandKeys FSharedKeys; // the keys that work in the windows it opens too
    QPointer<TPasteDialog> FPasteDialog;
    bool FPasteNewestFirst = false;           // the dialog's checkbox, kept while the program runs
    TStatisticsWindow* FStatistics = nullptr; // made on first use: start-up stays quick
    TWheelCheckWindow* FWheelCheck = nullptr; // the same
    QString FBannerLink;
    TSimulationWindow* FSimulation = nullptr; // made on first use too
    TGuideWindow* FGuide = nullptr;           // the same
    bool FStartUpDone = false;
    bool FStartUpQueued = false;
    // Last, so that it goes first: its lines are written while the game it follows is still there.
    std::unique_ptr<TJournalKeeper> FJournal;
};

} // namespace quintaro::ui
