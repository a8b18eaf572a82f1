// SPDX-License-Identifier: MIT
// Reads a journal back, streaming: its games as they stand once every undo, redo and reset is
// applied (an undone result is no spin), by table, and what it found damaged or missing.
#pragma once

#include "journal/journal_format.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

// A result as the journal keeps it, with the threshold it was entered at, or kHeldThreshold for
// one the journal found already in the game.
struct TJournalSpin {
    std::uint8_t Number = 0;
    std::int16_t Threshold = 0;

    bool operator==(const TJournalSpin&) const = default;
};
inline constexpr std::int16_t kHeldThreshold = -1;

struct TJournalGame {
    std::size_t Table = 0; // in TJournalRead::Tables
    std::vector<TJournalSpin> Spins;

    bool operator==(const TJournalGame&) const = default;
};

enum class TJournalProblem { None, Missing, Unreadable, TooLarge, NotJournal, NewerVersion };

struct TJournalRead {
    TJournalProblem Problem = TJournalProblem::None;
    int Version = 0;                    // the header's, also when it is too new to be read
    std::vector<std::string> Tables;    // in the order they first appear
    std::vector<TJournalGame> Games;    // oldest first, each as it stood when it ended
    std::uint64_t Lines = 0;            // lines read after the header, damaged ones included
    std::uint64_t DamagedLines = 0;     // complete lines whose check or fields are wrong, skipped
    std::uint64_t FirstDamagedLine = 0; // its line number in the file, from 1
    bool TornLastLine = false;          // the file ends inside a line (a write cut short), skipped
    std::uint64_t LateLines = 0;        // written after the file could not be written for a while
    std::uint64_t LostLines = 0;        // dropped while it could not: the games may miss steps
    std::uint64_t UnmatchedSteps = 0;   // an undo or redo with nothing to take, after lost lines
};

// Journals past this size are refused before they are read.
inline constexpr std::uint64_t kLargestJournal = std::uint64_t{4} << 30;
// A line longer than this is no journal line; it is skipped as damaged without being kept whole.
inline constexpr std::size_t kLongestJournalLine = 4096;

class TJournalReader {
public:
    void Feed(std::string_view bytes);
    TJournalRead Finish();

    // The journal as read so far, its last step applied: for a reader that follows a journal as
    // it grows, between steps written whole. Feeding may go on after it.
    const TJournalRead& Current();
    // The first game that may have changed since the last call; the games before it are as they
    // were. The games' count when none has.
    std::size_t TakeFirstChangedGame();

private:
    void TakeLine(std::string_view text);
    void TakeRecord(const TJournalLine& line);
    void ApplyStep();
    void EnterStep();
    void Undo();
    void Redo();
    void Rebase();
    void StartGame(const std::string& table);
    std::size_t TableIndex(const std::string& table);
    void NoteDamaged();

    // A step undo can take back: its results are the last Count of the game, after a new game
    // when NewGame is set. One to be redone keeps its results, which the games no longer hold.
    struct TDoneStep {
        bool NewGame = false;
        std::uint32_t Count = 0;
    };
    struct TUndoneStep {
        bool NewGame = false;
        std::vector<TJournalSpin> Spins;
    };

    TJournalRead FRead;
    std::string FLine;
    bool FLineTooLong = false;
    bool FHeaderRead = false;
    std::uint64_t FLineNumber = 0;
    std::vector<TJournalLine> FStep; // the lines of the step being read
    std::vector<TDoneStep> FUndo;
    std::vector<TUndoneStep> FRedo;
    std::size_t FSessionFirstGame = 0; // the first game of the running program's session
    std::size_t FFirstChanged = 0;
};

TJournalRead ReadJournalText(std::string_view text);
TJournalRead ReadJournalFile(const std::filesystem::path& path);

// The results of the games of one table, or of every table, oldest first.
std::vector<int> JournalNumbers(const TJournalRead& read, std::optional<std::size_t> table);

} // namespace quintaro
