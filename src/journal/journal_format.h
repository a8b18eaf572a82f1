// SPDX-License-Identifier: MIT
// The journal's line format: one CSV record a line, its fields, its check, and the header row that
// names the format and its version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quintaro {

// What a line records. Held lines give the results a game already had where the journal could not
// have seen them entered: when it was turned on in the middle of a game, or when undo or redo went
// back past its start. A resumed line follows a time the file could not be written.
enum class TJournalEvent { Start, Held, Spin, Reset, Paste, Undo, Redo, Resumed };

// The note of an undo or redo that went past what the journal has seen: the held lines of its step,
// none for an empty game, are the game it left.
inline constexpr std::string_view kWholeGameNote = "held";

// An event's name in the event column, and back.
std::string_view JournalEventName(TJournalEvent event);
std::optional<TJournalEvent> JournalEventOfName(std::string_view name);

// The format's version this program writes, and the header row's last field that names it.
inline constexpr int kJournalVersion = 1;
inline constexpr std::string_view kJournalFormatName = "quintaro-journal-";
// The header row of the current version, line break included.
std::string JournalHeaderRow();

// The version a header row names, or nothing when it is not a journal's.
std::optional<int> JournalHeaderVersion(std::string_view row);

// The columns, from 0; the result column is what a spreadsheet or a list reader takes.
enum TJournalColumn : std::size_t {
    kTimeColumn,
    kTableColumn,
    kEventColumn,
    kResultColumn,
    kThresholdColumn,
    kStepColumn,
    kNoteColumn,
    kCheckColumn,
    kJournalColumns
};

// One line as its fields say. Result and Threshold are -1 where the event has none.
struct TJournalLine {
    std::string Time;
    std::string Table;
    TJournalEvent Event = TJournalEvent::Spin;
    int Result = -1;
    int Threshold = -1;
    std::uint64_t Step = 0;
    std::string Note;

    bool operator==(const TJournalLine&) const = default;
};

// The line's text, line break included, ending with the check of everything before it.
std::string FormatJournalLine(const TJournalLine& line);

// A complete line, without its line break, read back; nothing when its check, its fields or its
// values are not those a journal line has.
std::optional<TJournalLine> ParseJournalLine(std::string_view text);

// A table name as a line keeps it: control characters as spaces, blanks trimmed, at most
// kLongestTableName bytes of whole UTF-8 characters.
inline constexpr std::size_t kLongestTableName = 100;
std::string CleanTableName(std::string_view name);

// The CRC-32 (IEEE 802.3) of a text, the check a line carries as eight hex digits.
std::uint32_t JournalCrc(std::string_view text);

} // namespace quintaro
