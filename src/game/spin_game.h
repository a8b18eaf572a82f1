#pragma once

#include "game/advice.h"
#include "game/game_readout.h"
#include "game/spin_window.h"
#include "game/wheel_table.h"

#include <cstdint>
#include <string>

namespace quintaro {

// A game holds at most this many results; the next one ends the program.
inline constexpr int kMoveLimit = 90;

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

    // Starts a new game. The percentage column and the indicator keep showing
    // the last result until the next one is entered.
    void Reset();

    // Start-up zeroes the tallies once more, touching nothing else.
    void ZeroCounters();

    std::int32_t MoveCount() const { return FMoveCount; }
    std::int32_t RedCount() const { return FRedCount; }
    std::int32_t BlackCount() const { return FBlackCount; }
    std::int32_t EvenCount() const { return FEvenCount; }
    std::int32_t OddCount() const { return FOddCount; }
    std::int32_t LowCount() const { return FLowCount; }
    std::int32_t HighCount() const { return FHighCount; }
    std::int32_t ZeroCount() const { return FZeroCount; }

    const TSpinWindow& ColourWindow() const { return FColourWindow; }
    const TSpinWindow& ParityWindow() const { return FParityWindow; }
    const TSpinWindow& RangeWindow() const { return FRangeWindow; }
    const TSpinWindow& WindowTemplate() const { return FWindowTemplate; }

    const std::string& SpinHistory() const { return FSpinHistory; }
    const TGameReadout& Readout() const { return FReadout; }

    bool operator==(const TSpinGame&) const = default;

private:
    void RecordNumber(int number, int threshold);
    void RecordZero(int threshold);
    void RunComputeCycle(int threshold);
    void AppendHistory(std::string_view entry);
    void Raise(TTally tally);
    void WritePair(TPair pair, const TSpinWindow& window, int threshold);

    std::int32_t FMoveCount = 0;
    std::int32_t FRedCount = 0;
    std::int32_t FBlackCount = 0;
    std::int32_t FEvenCount = 0;
    std::int32_t FOddCount = 0;
    std::int32_t FLowCount = 0;
    std::int32_t FHighCount = 0;
    std::int32_t FZeroCount = 0;

    TSpinWindow FColourWindow;
    TSpinWindow FParityWindow;
    TSpinWindow FRangeWindow;
    TSpinWindow FWindowTemplate;

    std::string FSpinHistory;
    TGameReadout FReadout;
};

} // namespace quintaro
