// SPDX-License-Identifier: MIT
// The advice judged: each advised side a one-unit bet, settled by the game's next result.
#pragma once

#include "game/advice.h"
#include "game/usual_ranges.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quintaro {

struct TBetTally {
    std::int32_t Bets = 0;
    std::int32_t Won = 0;

    bool operator==(const TBetTally&) const = default;
};

// Indexed by TSide.
using TBetTallies = std::array<TBetTally, kSideCount>;

// The bets of this game and of the earlier games of the run. Part of the game,
// so that undo and redo take bets back and bring them back with the results,
// and a reset's undo hands a game's bets back from the earlier games.
class TAdviceScore {
public:
    // Settles the bets on the sides advised after the previous result: won
    // when the result is on the side, lost otherwise, a zero included.
    void Judge(int number);
    // The sides advised after this result, to be judged by the next one.
    void Advise(TSideSet sides) { Pending = sides; }
    // A new game: this game's bets join the earlier games', and the advice on
    // the last result is never judged.
    void StartNewGame();

    const TBetTallies& ThisGame() const { return Game; }
    // Every game of the run, this one included.
    TBetTallies SinceStart() const;
    TSideSet PendingSides() const { return Pending; }

    bool operator==(const TAdviceScore&) const = default;

private:
    TBetTallies Game{};
    TBetTallies Earlier{};
    TSideSet Pending = 0;
};

// Where the bets won stand against the central 95 % that chance gives.
enum class TScoreVerdict { NoBets, Inside, Above, Below };

// The even-money chance of a fair single-zero wheel, 18/37, and in tenths of a percent.
inline constexpr TChance kEvenMoneyChance{18, kWheelSize};
inline constexpr int kEvenMoneyChanceTenths = 486;

// One row of the scorecard: a side, or the total when Side is empty.
struct TScoreRow {
    std::optional<TSide> Side;
    int Bets = 0;
    int Won = 0;
    int WonPercent = 0;      // of the bets, whole, truncated toward zero
    TUsualRange Range;       // of bets won, from Binomial(Bets, 18/37); Mean is the expected count
    int RangeLowPercent = 0; // the range as shares of the bets, truncated
    int RangeHighPercent = 0;
    int Units = 0;              // won less lost, at one unit a bet
    double ExpectedUnits = 0.0; // -Bets / 37
    TScoreVerdict Verdict = TScoreVerdict::NoBets;

    bool operator==(const TScoreRow&) const = default;
};

// The six sides in TSide order, then the total.
inline constexpr std::size_t kScoreRowCount = kSideCount + 1;
using TScoreTable = std::array<TScoreRow, kScoreRowCount>;

TScoreRow ScoreRow(std::optional<TSide> side, TBetTally tally);
TScoreTable ScoreTable(const TBetTallies& tallies);

} // namespace quintaro
