// SPDX-License-Identifier: MIT
// The main window's journal and the saving of a game: the keeper made with the window, its menu
// commands, and the game written to a file of the player's choice.
#include "ui/Unit1.h"

#include "game/result_list.h"
#include "journal/journal_recorder.h"
#include "journal/journal_saved_game.h"
#include "ui/board/board.h"
#include "ui/journal/journal_keeper.h"
#include "ui/journal/journal_texts.h"
#include "ui/stats/advice_table.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QApplication>
#include <QSaveFile>

namespace quintaro::ui {

TForm1::~TForm1() = default;

void TForm1::MakeJournal() {
    FJournal = std::make_unique<TJournalKeeper>(this, FHistory, FGame, FOptions.ReportError,
                                                FOptions.Settings);
    connect(FJournal.get(), &TJournalKeeper::journalChanged, this, &TForm1::TellJournal);
}

// The windows that read the journal follow the one kept, or none.
void TForm1::TellJournal() {
    if (FStatistics != nullptr) {
        FStatistics->Advice().FollowJournal(FJournal->Source());
    }
    if (FWheelCheck != nullptr) {
        FWheelCheck->FollowJournal(FJournal->Source());
    }
}

void TForm1::KeepJournal() {
    FControls.Panel1->DropPending();
    FJournal->Choose(FOptions.ChooseJournal);
}

// Nothing to stop is a command refused, with a beep.
void TForm1::StopJournal() {
    FControls.Panel1->DropPending();
    if (!FJournal->TurnOff()) {
        QApplication::beep();
    }
}

// The file is written whole or not at all: a new one stands in its place only once it is complete.
void TForm1::SaveGame() {
    FControls.Panel1->DropPending();
    if (FGame.Results().Empty()) {
        QApplication::beep();
        return;
    }
    const QString path = FOptions.ChooseSaveFile ? FOptions.ChooseSaveFile(this) : QString();
    if (path.isEmpty()) {
        return;
    }
    const QString table = FJournal->Current() ? FJournal->Current()->Table : DefaultTableName();
    const std::string text = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
                                 ? SavedGameJournal(FGame, table.toStdString(), LocalTimeNow())
                                 : ResultListText(FGame.Results()) + "\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        if (FOptions.ReportError) {
            FOptions.ReportError(this, CannotSaveText(path, file.errorString()));
        }
    }
}

} // namespace quintaro::ui
