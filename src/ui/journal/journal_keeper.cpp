// SPDX-License-Identifier: MIT
// The main window's journal: opened and locked on the window's thread, written on its own.
#include "ui/journal/journal_keeper.h"

#include "ui/journal/journal_texts.h"

#include <QApplication>
#include <QWidget>

#include <utility>

namespace quintaro::ui {

namespace {

const QString kPathKey = QStringLiteral("journal/path");
const QString kTableKey = QStringLiteral("journal/table");

} // namespace

TJournalKeeper::TJournalKeeper(QWidget* window, TGameHistory& history, const TSpinGame& game,
                               TJournalReporter report, TSettingsMaker settings)
    : QObject(window), FWindow(window), FHistory(history), FGame(game), FReport(std::move(report)),
      FSettings(std::move(settings)) {}

TJournalKeeper::~TJournalKeeper() {
    FHistory.Observe(nullptr);
}

void TJournalKeeper::Choose(const TJournalChooser& chooser) {
    if (!chooser) {
        return;
    }
    const TJournalChoice suggested = FCurrent.value_or(TJournalChoice{{}, DefaultTableName()});
    if (const std::optional<TJournalChoice> choice = chooser(Viewed(), suggested)) {
        TurnOn(*choice);
    }
}

bool TJournalKeeper::TurnOn(const TJournalChoice& choice) {
    if (!Open(choice)) {
        return false;
    }
    Remember(choice);
    return true;
}

void TJournalKeeper::ContinueRemembered() {
    if (!FSettings) {
        return;
    }
    const std::unique_ptr<QSettings> settings = FSettings();
    if (settings->contains(kPathKey)) {
        Open({settings->value(kPathKey).toString(), settings->value(kTableKey).toString()});
    }
}

bool TJournalKeeper::TurnOff() {
    if (!FCurrent) {
        return false;
    }
    FHistory.Observe(nullptr);
    FRecorder.reset();
    FCurrent.reset();
    if (FSettings) {
        const std::unique_ptr<QSettings> settings = FSettings();
        if (settings->contains(kPathKey)) {
            settings->remove(QStringLiteral("journal"));
        }
    }
    emit journalChanged();
    return true;
}

// The file is opened and locked here, at once, so that the player hears at once of a file that
// cannot be kept; only then does the journal kept before stop (unless it is the same file).
bool TJournalKeeper::Open(const TJournalChoice& choice) {
    const std::filesystem::path path = NativePath(choice.Path);
    // The same file under another table: this program's own lock is let go first.
    if (FCurrent && NativePath(FCurrent->Path) == path) {
        FHistory.Observe(nullptr);
        FRecorder.reset();
        FCurrent.reset();
    }
    TJournalFile file;
    if (const TJournalFault fault = file.Open(path); fault != TJournalFault::None) {
        if (FReport) {
            FReport(Viewed(), CannotKeepJournalText(choice.Path, fault));
        }
        return false;
    }
    FHistory.Observe(nullptr);
    FRecorder.reset();
    // The writer's thread tells of a fault here, on the window's thread, in order. The recorder
    // goes before the keeper does, and with it the thread: no word comes after the keeper.
    FRecorder = std::make_unique<TJournalRecorder>(
        std::move(file), path, choice.Table.toStdString(), FGame,
        [this](const TJournalState& state) {
            QMetaObject::invokeMethod(
                this, [this, state] { ShowState(state); }, Qt::QueuedConnection);
        });
    FHistory.Observe(FRecorder.get());
    FCurrent = choice;
    emit journalChanged();
    return true;
}

void TJournalKeeper::Remember(const TJournalChoice& choice) const {
    if (!FSettings) {
        return;
    }
    const std::unique_ptr<QSettings> settings = FSettings();
    settings->setValue(kPathKey, choice.Path);
    settings->setValue(kTableKey, choice.Table);
}

void TJournalKeeper::ShowState(const TJournalState& state) {
    if (FReport && FCurrent) {
        FReport(Viewed(), JournalStateText(FCurrent->Path, state));
    }
}

std::optional<TJournalSource> TJournalKeeper::Source() {
    if (!FCurrent) {
        return std::nullopt;
    }
    return TJournalSource{NativePath(FCurrent->Path), FCurrent->Table.toStdString(),
                          [this] { WaitWritten(); }};
}

void TJournalKeeper::WaitWritten() {
    if (FRecorder) {
        FRecorder->WaitWritten();
    }
}

// The window the player is looking at: the active one of the program's, else the main window.
QWidget* TJournalKeeper::Viewed() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : FWindow;
}

} // namespace quintaro::ui
