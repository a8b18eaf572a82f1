// SPDX-License-Identifier: MIT
// "Журнал" in the wheel check: the journal kept, or a journal opened like any file, read with
// undo, redo and reset applied, all tables or one; what it found damaged or too new is told.
#include "ui/wheel_check/wheel_check_window.h"

#include "journal/journal_reader.h"
#include "ui/kit/native_path.h"
#include "ui/kit/russian_words.h"
#include "ui/wheel_check/wheel_check_texts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <fstream>

namespace quintaro::ui {

namespace {

// Wraps a UTF-8 literal so the Cyrillic texts below reach Qt unchanged.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A file whose first line is a journal's header, of any version: a later one is told, not read
// as a list.
bool IsJournalFile(const std::filesystem::path& path) {
    // Only the first kLongestJournalLine bytes are read. A missing or empty file, or one whose
    // first newline lies beyond them, finds no '\n' and yields false.
    std::ifstream file(path, std::ios::binary);
    std::string head(kLongestJournalLine, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Trims the buffer to what was actually read, so a short file's zero padding is never searched
    // for the newline or passed to the header check.
    head.resize(static_cast<std::size_t>(file.gcount()));
    const std::size_t end = head.find('\n');
    return end != std::string::npos && JournalHeaderVersion(head.substr(0, end)).has_value();
}

// Only the three file-level problems carry over. The journal's own verdicts (not a journal, newer
// version) map to None, leaving FinishJournal to read them from the journal itself, as it does for
// NewerVersion.
TFileProblem FileProblemOf(TJournalProblem problem) {
    switch (problem) {
    case TJournalProblem::Missing:
        return TFileProblem::Missing;
    case TJournalProblem::Unreadable:
        return TFileProblem::Unreadable;
    case TJournalProblem::TooLarge:
        return TFileProblem::TooLarge;
    case TJournalProblem::None:
    case TJournalProblem::NotJournal:
    case TJournalProblem::NewerVersion:
        break;
    }
    return TFileProblem::None;
}

// The journal read in pieces, with progress and Cancel, into the journal and its results' tally:
// of every table, or of the one named.
TFileRead ReadJournalForCheck(const std::filesystem::path& path, const std::string& table,
                              TJournalRead& journal, TCheckProgress& progress) {
    TFileRead result;
    std::error_code error;
    // On failure file_size sets error, and Total is then not a real size. That is why the
    // condition below tests error before the size limit.
    progress.Total = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // On any failure up front, the whole path goes to ReadJournalFile so that the journal's own
    // problem names the cause. The tally stays empty.
    if (error || !file || progress.Total > kLargestJournal) {
        journal = ReadJournalFile(path); // says which: missing, unreadable or too large
        result.Problem = FileProblemOf(journal.Problem);
        return result;
    }
    TJournalReader reader;
    // The file is fed in 1 MiB pieces, and progress.Done advances by each piece, so progress and
    // Cancel are seen once per megabyte.
    std::vector<char> piece(std::size_t{1} << 20);
    // The last read falls short and fails, but its gcount is still above zero, so the final
    // partial piece is fed. The read after it returns 0 and ends the loop.
    while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) ||
           file.gcount() > 0) {
        // Cancel returns before Finish, so journal keeps whatever it held and the tally stays
        // empty.
        if (progress.Cancelled) {
            result.Problem = TFileProblem::Cancelled;
            return result;
        }
        reader.Feed(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())));
        progress.Done += static_cast<std::uint64_t>(file.gcount());
    }
    journal = reader.Finish();
    // An empty table means every table (nullopt). Otherwise the index is the name's position: with
    // Tables {"A","B"} and table "B", the index is 1.
    const auto named = std::find(journal.Tables.begin(), journal.Tables.end(), table);
    const std::optional<std::size_t> index =
        table.empty() ? std::nullopt : std::optional<std::size_t>(named - journal.Tables.begin());
    for (const int number : JournalNumbers(journal, index)) {
        result.List.Tally.Add(number);
    }
    return result;
}

// What the reading found that the player should know: lines skipped, lines lost.
QString JournalNotes(const TJournalRead& journal) {
    QStringList notes;
    if (journal.TornLastLine) {
        notes << Text("последняя строка оборвана (запись прервалась) и пропущена");
    }
    if (journal.DamagedLines > 0) {
        notes << Text("пропущено повреждённых строк: %1, первая — строка %2")
                     .arg(GroupedCount(journal.DamagedLines),
                          GroupedCount(journal.FirstDamagedLine));
    }
    if (journal.LostLines > 0 || journal.UnmatchedSteps > 0) {
        // An undo with nothing to take tells of entries lost without their count.
        const QString missing =
            journal.LostLines > 0
                ? Text("нет ") + CountOf(journal.LostLines, TNoun::Entry, TCountCase::Genitive)
                : Text("не хватает записей");
        notes << missing +
                     Text(": какое-то время он не записывался, и часть игр может быть неполной");
    }
    // Gives an empty string when there is nothing to tell; otherwise one sentence with the notes
    // joined by semicolons.
    return notes.isEmpty() ? QString() : Text("В журнале ") + notes.join(Text("; ")) + Text(".");
}

} // namespace

void TWheelCheckWindow::AddJournalSource(QHBoxLayout& row) {
    // The ampersand makes "Ж" the button's keyboard mnemonic.
    auto* journal = new QPushButton(Text("&Журнал"));
    journal->setObjectName(QStringLiteral("JournalButton"));
    journal->setAccessibleName(Text("Журнал"));
    journal->setAccessibleDescription(
        Text("Добавить результаты журнала, который ведётся: отменённые не считаются"));
    row.addWidget(journal);
    FJournalTables = new QComboBox;
    FJournalTables->setObjectName(QStringLiteral("JournalTableBox"));
    FJournalTables->setAccessibleName(Text("Стол журнала"));
    // Item 0 stands for every table; TakeJournal reads index 0 as "no table named".
    FJournalTables->addItem(Text("Все столы"));
    row.addWidget(FJournalTables);
    connect(journal, &QPushButton::clicked, this, &TWheelCheckWindow::TakeJournal);
}

// A nullopt source stops following. A kept journal's table is listed at once, so it can be chosen
// before any read.
void TWheelCheckWindow::FollowJournal(std::optional<TJournalSource> source) {
    FJournal = std::move(source);
    if (FJournal) {
        ListTable(QString::fromStdString(FJournal->Table));
    }
}

void TWheelCheckWindow::TakeJournal() {
    // A read already running is never interrupted by a second press.
    if (Busy()) {
        return;
    }
    if (!FJournal) {
        Settle(Text("Журнал не ведётся. Включите его в меню игрового поля («Вести журнал…») "
                    "или откройте файл журнала."));
        return;
    }
    FJournal->WaitWritten();
    // Index 0 ("Все столы") becomes an empty name, which ReadJournalForCheck treats as every
    // table.
    const std::string table = FJournalTables->currentIndex() == 0
                                  ? std::string()
                                  : FJournalTables->currentText().toStdString();
    ReadJournal(FJournal->Path, table,
                QString::fromStdU16String(FJournal->Path.filename().u16string()));
}

void TWheelCheckWindow::ReadJournal(const std::filesystem::path& path, const std::string& table,
                                    const QString& name) {
    // A pending result is dropped before the new read starts.
    DiscardPending();
    // Shared between the window and the reading task. The task fills it through the reference, and
    // FinishJournal takes it back from FJournalRead. Path and table are captured by value, so they
    // outlive this call.
    auto journal = std::make_shared<TJournalRead>();
    FJournalRead = journal;
    StartReading(
        [path, table, journal](TCheckProgress& progress) {
            return ReadJournalForCheck(path, table, *journal, progress);
        },
        name);
}

bool TWheelCheckWindow::TakeJournalFile(const QString& path) {
    // False tells the caller this is not a journal of any version, so it can be read some other
    // way. A journal too new still returns true and is reported as such.
    if (!IsJournalFile(NativePath(path))) {
        return false;
    }
    // A journal opened as a file is always read for every table.
    ReadJournal(NativePath(path), std::string(), QFileInfo(path).fileName());
    return true;
}

void TWheelCheckWindow::ListTable(const QString& table) {
    // Keeps the list free of duplicates and of empty names.
    if (!table.isEmpty() && FJournalTables->findText(table) < 0) {
        FJournalTables->addItem(table);
    }
}

// The journal's own words first: a journal too new or no journal at all is told, not guessed.
void TWheelCheckWindow::FinishJournal(const TFileRead& read) {
    SetBusy(false);
    // Moving it out leaves FJournalRead empty until the next ReadJournal.
    const std::shared_ptr<TJournalRead> journal = std::move(FJournalRead);
    // File problems are checked before the journal is used. On a cancelled read the journal is the
    // one ReadJournal created, never filled.
    if (read.Problem != TFileProblem::None) {
        Settle(FileProblemText(read.Problem, FReadName));
        return;
    }
    if (journal->Problem == TJournalProblem::NewerVersion) {
        Settle(Text("«%1» — журнал более новой версии (%2), чем эта программа читает (%3): его "
                    "результаты не прочитаны.")
                   .arg(FReadName)
                   .arg(journal->Version)
                   .arg(kJournalVersion));
        return;
    }
    for (const std::string& table : journal->Tables) {
        ListTable(QString::fromStdString(table));
    }
    // The notes are set before the empty check, so damaged or lost lines are still reported when
    // no result was read.
    FJournalNote->setText(JournalNotes(*journal));
    FJournalNote->setAccessibleName(FJournalNote->text());
    if (read.List.Tally.Total() == 0) {
        Settle(Text("В журнале «%1» нет ни одного результата.").arg(FReadName));
        return;
    }
    Accept(read.List.Tally, Text("Из журнала «%1».").arg(FReadName));
}

} // namespace quintaro::ui
