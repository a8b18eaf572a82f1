// SPDX-License-Identifier: MIT
// Reads a journal back: complete lines only, each checked, grouped into the steps of the game.
#include "journal/journal_reader.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace quintaro {

namespace {

// The events whose lines put a result into the game: EnterStep counts these lines into the step's
// Count, so a later undo takes back exactly that many results.
bool IsEntered(TJournalEvent event) {
    return event == TJournalEvent::Spin || event == TJournalEvent::Paste ||
           event == TJournalEvent::Held;
}

// "12 late, 0 lost" as the resumed line's note says it; a note of another shape adds nothing.
void AddResumedCounts(TJournalRead& read, std::string_view note) {
    std::uint64_t late = 0;
    std::uint64_t lost = 0;
    const char* const end = note.data() + note.size();
    const auto [afterLate, lateFault] = std::from_chars(note.data(), end, late);
    constexpr std::string_view kBetween = " late, ";
    constexpr std::string_view kAfter = " lost";
    // For "12 late, 0 lost" the first number is 12 and afterLate points at " late, "; the second
    // number is read after it. A note such as "12 late" stops here and adds nothing.
    if (lateFault != std::errc() ||
        std::string_view(afterLate, end - afterLate).substr(0, kBetween.size()) != kBetween) {
        return;
    }
    const auto [afterLost, lostFault] = std::from_chars(afterLate + kBetween.size(), end, lost);
    // Only when exactly " lost" remains after the second number are both counts added, so a note
    // that half matches adds neither.
    if (lostFault == std::errc() && std::string_view(afterLost, end - afterLost) == kAfter) {
        read.LateLines += late;
        read.LostLines += lost;
    }
}

} // namespace

// Bytes may end inside a line: the part read stays in FLine until a later Feed brings its newline.
// Once Problem is set (by the header), nothing more is read.
void TJournalReader::Feed(std::string_view bytes) {
    while (!bytes.empty() && FRead.Problem == TJournalProblem::None) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // A line past kLongestJournalLine stops growing in memory and is only flagged; it is
        // counted as damaged when its newline arrives.
        if (FLine.size() + piece.size() > kLongestJournalLine) {
            FLineTooLong = true;
        } else {
            FLine += piece;
        }
        if (end == std::string_view::npos) {
            return;
        }
        bytes.remove_prefix(end + 1);
        ++FLineNumber;
        if (!FLineTooLong) {
            TakeLine(FLine);
        } else {
            ++FRead.Lines;
            NoteDamaged();
        }
        FLine.clear();
        FLineTooLong = false;
    }
}

// A step is applied only when the next one begins, so the last step is applied here. Text with no
// complete line, even an empty one, has no header and is not a journal.
TJournalRead TJournalReader::Finish() {
    if (FRead.Problem == TJournalProblem::None && !FHeaderRead) {
        FRead.Problem = TJournalProblem::NotJournal;
    }
    if (FRead.Problem == TJournalProblem::None) {
        FRead.TornLastLine = !FLine.empty() || FLineTooLong;
        ApplyStep();
    }
    return std::move(FRead);
}

// A step whose lines arrive only partly before this call is applied in part; its remaining lines,
// fed later, are applied as a step of their own.
const TJournalRead& TJournalReader::Current() {
    ApplyStep();
    FRead.TornLastLine = !FLine.empty() || FLineTooLong;
    return FRead;
}

// With 5 games, a step that adds results to the fifth makes this return 4. The mark then moves to
// the games' count, so a call with nothing applied since returns that count.
std::size_t TJournalReader::TakeFirstChangedGame() {
    const std::size_t first = std::min(FFirstChanged, FRead.Games.size());
    FFirstChanged = FRead.Games.size();
    return first;
}

// The carriage return of a CRLF line is dropped before the check is tested. The first complete
// line is always taken as the header; its version is kept even when it is refused.
void TJournalReader::TakeLine(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    if (!FHeaderRead) {
        const std::optional<int> version = JournalHeaderVersion(text);
        FHeaderRead = true;
        FRead.Version = version.value_or(0);
        if (!version) {
            FRead.Problem = TJournalProblem::NotJournal;
        } else if (*version != kJournalVersion) {
            FRead.Problem = TJournalProblem::NewerVersion;
        }
        return;
    }
    ++FRead.Lines;
    if (const std::optional<TJournalLine> line = ParseJournalLine(text)) {
        TakeRecord(*line);
    } else {
        NoteDamaged();
    }
}

void TJournalReader::NoteDamaged() {
    // The post-increment is zero only for the first damaged line, so only that line's number is
    // kept.
    if (FRead.DamagedLines++ == 0) {
        FRead.FirstDamagedLine = FLineNumber;
    }
}

// The lines of one step share its number; a resumed line only tells of a gap and is no step.
void TJournalReader::TakeRecord(const TJournalLine& line) {
    // A resumed line neither ends the step being read nor joins it.
    if (line.Event == TJournalEvent::Resumed) {
        AddResumedCounts(FRead, line.Note);
        return;
    }
    // A start line always opens a step: a new session numbers its steps from 1 again, which may
    // match the step number that ended the previous session.
    if (!FStep.empty() && (FStep.front().Step != line.Step || line.Event == TJournalEvent::Start)) {
        ApplyStep();
    }
    FStep.push_back(line);
}

void TJournalReader::ApplyStep() {
    if (FStep.empty()) {
        return;
    }
    // A step changes the last game only, or adds games after it, or takes the last away.
    FFirstChanged = std::min(FFirstChanged, FRead.Games.empty() ? 0 : FRead.Games.size() - 1);
    const TJournalEvent first = FStep.front().Event;
    // An undo or redo line with this note is followed by held lines giving the whole game it left.
    const bool held = FStep.front().Note == kWholeGameNote;
    // A start clears both stacks so that an undo never reaches into an earlier session.
    // FSessionFirstGame marks the game that Undo never removes.
    if (first == TJournalEvent::Start) {
        FUndo.clear();
        FRedo.clear();
        StartGame(FStep.front().Table);
        FSessionFirstGame = FRead.Games.size() - 1;
        Rebase();
    } else if ((first == TJournalEvent::Undo || first == TJournalEvent::Redo) && held) {
        Rebase();
    } else if (first == TJournalEvent::Undo) {
        Undo();
    } else if (first == TJournalEvent::Redo) {
        Redo();
    } else {
        EnterStep();
    }
    FStep.clear();
}

// The step's held lines are the game as it stands; nothing before them can be undone or redone.
void TJournalReader::Rebase() {
    // An undo or redo line with held lines may come before any start line; a game is made for
    // those held lines.
    if (FRead.Games.empty()) {
        StartGame(FStep.front().Table);
    }
    std::vector<TJournalSpin>& spins = FRead.Games.back().Spins;
    spins.clear();
    for (const TJournalLine& line : FStep) {
        if (line.Event == TJournalEvent::Held) {
            // The threshold of a held result is not known, so it is marked as kHeldThreshold.
            spins.push_back({static_cast<std::uint8_t>(line.Result), kHeldThreshold});
        }
    }
    FUndo.clear();
    FRedo.clear();
}

void TJournalReader::EnterStep() {
    // A reset line starts a new game before the step's results go into it.
    const bool newGame = FStep.front().Event == TJournalEvent::Reset;
    if (newGame || FRead.Games.empty()) {
        StartGame(FStep.front().Table);
    }
    std::vector<TJournalSpin>& spins = FRead.Games.back().Spins;
    std::uint32_t count = 0;
    for (const TJournalLine& line : FStep) {
        if (IsEntered(line.Event)) {
            spins.push_back({static_cast<std::uint8_t>(line.Result),
                             static_cast<std::int16_t>(line.Threshold)});
            ++count;
        }
    }
    // A new step makes the redo stack empty.
    FUndo.push_back({newGame, count});
    FRedo.clear();
}

void TJournalReader::Undo() {
    // An undo with nothing to take back follows lost lines; it is counted and the games are left
    // as they are.
    if (FUndo.empty() || FRead.Games.empty()) {
        ++FRead.UnmatchedSteps;
        return;
    }
    const TDoneStep done = FUndo.back();
    FUndo.pop_back();
    std::vector<TJournalSpin>& spins = FRead.Games.back().Spins;
    const std::size_t count = std::min<std::size_t>(done.Count, spins.size());
    TUndoneStep undone{done.NewGame,
                       {spins.end() - static_cast<std::ptrdiff_t>(count), spins.end()}};
    spins.resize(spins.size() - count);
    // With the session's first game at index 2, a game at index 3 that a reset started is removed
    // once empty; game 2 is kept even when empty.
    if (done.NewGame && spins.empty() && FRead.Games.size() - 1 > FSessionFirstGame) {
        FRead.Games.pop_back();
    }
    FRedo.push_back(std::move(undone));
}

void TJournalReader::Redo() {
    if (FRedo.empty() || FRead.Games.empty()) {
        ++FRead.UnmatchedSteps;
        return;
    }
    TUndoneStep undone = std::move(FRedo.back());
    FRedo.pop_back();
    if (undone.NewGame) {
        StartGame(FRead.Tables[FRead.Games.back().Table]);
    }
    std::vector<TJournalSpin>& spins = FRead.Games.back().Spins;
    spins.insert(spins.end(), undone.Spins.begin(), undone.Spins.end());
    FUndo.push_back({undone.NewGame, static_cast<std::uint32_t>(undone.Spins.size())});
}

void TJournalReader::StartGame(const std::string& table) {
    FRead.Games.push_back({TableIndex(table), {}});
}

// Linear search: the same name always gets the index it had when it first appeared.
std::size_t TJournalReader::TableIndex(const std::string& table) {
    const auto found = std::find(FRead.Tables.begin(), FRead.Tables.end(), table);
    if (found != FRead.Tables.end()) {
        return static_cast<std::size_t>(found - FRead.Tables.begin());
    }
    FRead.Tables.push_back(table);
    return FRead.Tables.size() - 1;
}

TJournalRead ReadJournalText(std::string_view text) {
    TJournalReader reader;
    reader.Feed(text);
    return reader.Finish();
}

TJournalRead ReadJournalFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    TJournalRead refused;
    if (error) {
        // exists tells a missing file from one whose size cannot be read.
        refused.Problem = std::filesystem::exists(path, error) ? TJournalProblem::Unreadable
                                                               : TJournalProblem::Missing;
        return refused;
    }
    if (size > kLargestJournal) {
        refused.Problem = TJournalProblem::TooLarge;
        return refused;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        refused.Problem = TJournalProblem::Unreadable;
        return refused;
    }
    TJournalReader reader;
    std::vector<char> piece(std::size_t{1} << 20);
    // The last chunk is shorter, so read fails on it; gcount still feeds its bytes. Feed joins
    // lines that are split across chunks.
    while (file.read(piece.data(), static_cast<std::streamsize>(piece.size())) ||
           file.gcount() > 0) {
        reader.Feed(std::string_view(piece.data(), static_cast<std::size_t>(file.gcount())));
    }
    // End of file sets eof and fail, which are expected; only bad means a read error.
    if (file.bad()) {
        refused.Problem = TJournalProblem::Unreadable;
        return refused;
    }
    return reader.Finish();
}

// Games are joined oldest first; no table means every table.
std::vector<int> JournalNumbers(const TJournalRead& read, std::optional<std::size_t> table) {
    std::vector<int> numbers;
    for (const TJournalGame& game : read.Games) {
        if (!table || game.Table == *table) {
            for (const TJournalSpin& spin : game.Spins) {
                numbers.push_back(spin.Number);
            }
        }
    }
    return numbers;
}

} // namespace quintaro
