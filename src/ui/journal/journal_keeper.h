// SPDX-License-Identifier: MIT
// The main window's journal: turned on at the player's word, fed every step of the game's history,
// its faults shown in the window the player is looking at, remembered only once it is turned on.
#pragma once

#include "game/game_history.h"
#include "journal/journal_follower.h"
#include "journal/journal_recorder.h"
#include "ui/journal/journal_choice.h"
#include "ui/kit/native_path.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quintaro::ui {

// Shows a message to the player, owned by the window given.
using TJournalReporter = std::function<void(QWidget* owner, const QString& message)>;

class TJournalKeeper : public QObject {
    Q_OBJECT

public:
    // The history is watched while a journal is on; both outlive the keeper.
    TJournalKeeper(QWidget* window, TGameHistory& history, const TSpinGame& game,
                   TJournalReporter report, TSettingsMaker settings);
    // Every line still waiting is written before the keeper goes.
    ~TJournalKeeper() override;

    // Asks the chooser, and keeps the journal chosen; a journal that cannot be kept is reported
    // and the one kept before, if any, goes on.
    void Choose(const TJournalChooser& chooser);
    // Keeps this journal from now on and remembers it for the next start. False, reported, when
    // it cannot be opened.
    bool TurnOn(const TJournalChoice& choice);
    // At start-up: the journal remembered, continued. Nothing when none was turned on.
    void ContinueRemembered();
    // Stops keeping the journal, every line waiting written first, and forgets it. False when
    // none was kept.
    bool TurnOff();

    const std::optional<TJournalChoice>& Current() const { return FCurrent; }
    // The journal kept, as its readers follow it; nothing when none is.
    std::optional<TJournalSource> Source();
    // Until every line so far is on the disk, or the file cannot be written.
    void WaitWritten();

signals:
    void journalChanged(); // another journal is kept now

private:
    bool Open(const TJournalChoice& choice);
    void Remember(const TJournalChoice& choice) const;
    void ShowState(const TJournalState& state);
    QWidget* Viewed() const;

    QWidget* FWindow;
    TGameHistory& FHistory;
    const TSpinGame& FGame;
    TJournalReporter FReport;
    TSettingsMaker FSettings;
    std::optional<TJournalChoice> FCurrent;
    std::unique_ptr<TJournalRecorder> FRecorder;
};

} // namespace quintaro::ui
