// SPDX-License-Identifier: MIT
// The journal of a game: each step's lines, numbered by step, and the local time they carry.
#include "journal/journal_recorder.h"

#include "game/spin_game.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <utility>

namespace quintaro {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (Howard Hinnant's formula).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// Called on the window's thread and the writer's: the C library's localtime keeps its answer in
// a buffer of each thread's own on Windows, and localtime_r in the caller's elsewhere.
std::tm LocalCalendar(std::time_t time) {
    std::tm calendar{};
#ifdef _WIN32
    if (const std::tm* local = std::localtime(&time)) {
        calendar = *local;
    }
#else
    localtime_r(&time, &calendar);
#endif
    return calendar;
}

} // namespace

// The offset is what the local calendar's reading is ahead of the time itself, so it is right in
// summer time too, and without the time zone's name, which Windows spells in its own words.
std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t time = std::chrono::system_clock::to_time_t(when);
    const std::tm local = LocalCalendar(time);
    const std::int64_t asUtc =
        DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) *
            86400 +
        std::int64_t{local.tm_hour} * 3600 + std::int64_t{local.tm_min} * 60 + local.tm_sec;
    const std::int64_t offsetMinutes = (asUtc - static_cast<std::int64_t>(time)) / 60;
    const std::int64_t offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, offsetMinutes < 0 ? '-' : '+',
                  static_cast<int>(offset / 60), static_cast<int>(offset % 60));
    return text.data();
}

std::string LocalTimeNow() {
    return LocalTimeText(std::chrono::system_clock::now());
}

TJournalRecorder::TJournalRecorder(TJournalFile file, const std::filesystem::path& path,
                                   const std::string& table, const TSpinGame& game,
                                   TJournalWriter::TStateReport report, TJournalClock clock)
    : FTable(CleanTableName(table)), FClock(std::move(clock)) {
    // The writer's thread makes the resumed line from what never changes after this.
    FWriter = std::make_unique<TJournalWriter>(
        std::move(file), path, std::move(report), [this](std::uint64_t late, std::uint64_t lost) {
            return FormatJournalLine(
                {FClock(), FTable, TJournalEvent::Resumed, -1, -1, 0,
                 std::to_string(late) + " late, " + std::to_string(lost) + " lost"});
        });
    ++FStep;
    Write(TJournalEvent::Start);
    WriteHeld(game);
}

void TJournalRecorder::Stepped(const TGameStep& step) {
    ++FStep;
    switch (step.Kind) {
    case TGameStepKind::Undo:
    case TGameStepKind::Redo: {
        const bool undo = step.Kind == TGameStepKind::Undo;
        std::uint64_t& from = undo ? FUndoDepth : FRedoDepth;
        std::uint64_t& to = undo ? FRedoDepth : FUndoDepth;
        if (from == 0) {
            Rebase(undo ? TJournalEvent::Undo : TJournalEvent::Redo, step.After);
            return;
        }
        --from;
        ++to;
        Write(undo ? TJournalEvent::Undo : TJournalEvent::Redo);
        return;
    }
    case TGameStepKind::Reset:
    case TGameStepKind::Spin:
    case TGameStepKind::Paste:
        break;
    }
    ++FUndoDepth;
    FRedoDepth = 0;
    if (step.Kind == TGameStepKind::Reset || step.NewGame) {
        Write(TJournalEvent::Reset);
    }
    const TJournalEvent entered =
        step.Kind == TGameStepKind::Paste ? TJournalEvent::Paste : TJournalEvent::Spin;
    for (const int number : step.Numbers) {
        Write(entered, number, step.Threshold);
    }
}

// Past the journal's knowledge the game it leaves is written whole; neither undo nor redo can then
// go further within what the journal has seen.
void TJournalRecorder::Rebase(TJournalEvent event, const TSpinGame& game) {
    FUndoDepth = 0;
    FRedoDepth = 0;
    Write(event, -1, -1, std::string(kWholeGameNote));
    WriteHeld(game);
}

void TJournalRecorder::WriteHeld(const TSpinGame& game) {
    for (const std::uint8_t number : game.Results().All()) {
        Write(TJournalEvent::Held, number);
    }
}

void TJournalRecorder::Write(TJournalEvent event, int result, int threshold, std::string note) {
    FWriter->Append(
        FormatJournalLine({FClock(), FTable, event, result, threshold, FStep, std::move(note)}));
}

} // namespace quintaro
