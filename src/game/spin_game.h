// SPDX-License-Identifier: MIT
// The engine's game record and its compute cycle: one result in, the readout out.
#pragma once

#include "game/advice.h"
#include "game/advice_score.h"
#include "game/game_readout.h"
#include "game/game_results.h"
#include "game/recent_windows.h"
#include "game/spin_window.h"
#include "game/tallies.h"
#include "game/wheel_table.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quintaro {

// The history line is emptied by the cycle after it has grown past this many
// characters, so the line in the status bar stays short.
inline constexpr std::size_t kHistoryLimit = 100;

// One game at the table: the tallies, the three recent-result windows, the
// history line and the readout the window draws after every operation. A plain
// value: copying it keeps a complete snapshot of the game.
class TSpinGame {
public:
    TSpinGame();

    // Records one result (0-36) and runs the compute cycle with the slider's
    // threshold. Throws std::out_of_range for any other number, leaving the
    // game exactly as it was.
    void RecordSpin(int number, int threshold);
    // The same for a row of WheelTable(), looked up already: nothing is left to check.
    void RecordSpin(const TWheelEntry& entry, int threshold);

    // Starts a new game. The percentage column and the indicator keep showing
    // the last result until the next one is entered.
    void Reset();

    // Start-up zeroes the tallies once more, touching nothing else: the
    // results stay.
    void ZeroCounters();

    std::int32_t MoveCount() const { return FMoveCount; }
    std::int32_t RedCount() const { return FTallies[TTally::Red]; }
    std::int32_t BlackCount() const { return FTallies[TTally::Black]; }
    std::int32_t EvenCount() const { return FTallies[TTally::Even]; }
    std::int32_t OddCount() const { return FTallies[TTally::Odd]; }
    std::int32_t LowCount() const { return FTallies[TTally::Low]; }
    std::int32_t HighCount() const { return FTallies[TTally::High]; }
    std::int32_t ZeroCount() const { return FTallies[TTally::Zero]; }

    const TSpinWindow& ColourWindow() const { return FWindows.Window(TPair::Colour); }
    const TSpinWindow& ParityWindow() const { return FWindows.Window(TPair::Parity); }
    const TSpinWindow& RangeWindow() const { return FWindows.Window(TPair::Range); }
    const TSpinWindow& WindowTemplate() const { return FWindowTemplate; }

    const std::string& SpinHistory() const { return FSpinHistory; }
    // Every result of this game, oldest first; unlike the history line, never
    // emptied before the game ends.
    const TGameResults& Results() const { return FResults; }
    const TGameReadout& Readout() const { return FReadout; }
    // The advice of this game and the earlier games of the run, judged.
    const TAdviceScore& AdviceScore() const { return FAdviceScore; }

    bool operator==(const TSpinGame&) const = default;

private:
    void RecordNumber(const TWheelEntry& entry, int threshold);
    void RecordZero(int threshold);
    void RunComputeCycle(int threshold);
    void AppendHistory(std::string_view entry);
    TSideSet AdvisedSides(int threshold) const;

    std::int32_t FMoveCount = 0;
    TTallies FTallies;

    TRecentWindows FWindows;
    TSpinWindow FWindowTemplate;

    std::string FSpinHistory;
    TGameResults FResults;
    TGameReadout FReadout;
    TAdviceScore FAdviceScore;
};

} // namespace quintaro
