// SPDX-License-Identifier: MIT
// The advice judged by each next result, and the scorecard worked out from the bets.
#include "game/advice_score.h"

#include "game/wheel_table.h"

#include <bit>

namespace quintaro {

// Each set bit of Pending is a one-unit bet. The loop clears the lowest bit on each pass, so
// Pending 0b000101 (Black, Even) adds one bet each to tallies 0 and 2, and a win only where that
// side's bit is also set in winning.
void TAdviceScore::Judge(int number) {
    const TSideSet winning = WinningSides(number);
    for (TSideSet left = Pending; left != 0; left &= static_cast<TSideSet>(left - 1)) {
        const int side = std::countr_zero(left);
        TBetTally& tally = Game[static_cast<std::size_t>(side)];
        ++tally.Bets;
        tally.Won += (winning >> side) & 1;
    }
    // Clearing Pending means a second Judge before the next Advise settles nothing.
    Pending = 0;
}

void TAdviceScore::StartNewGame() {
    // Earlier must take the sum before Game is cleared; swapping these two lines would lose this
    // game's bets.
    Earlier = SinceStart();
    Game = {};
    Pending = 0;
}

TBetTallies TAdviceScore::SinceStart() const {
    TBetTallies sum = Earlier;
    for (std::size_t side = 0; side < sum.size(); ++side) {
        sum[side].Bets += Game[side].Bets;
        sum[side].Won += Game[side].Won;
    }
    return sum;
}

namespace {

TScoreVerdict VerdictOf(int won, int bets, const TUsualRange& range) {
    if (bets == 0) {
        return TScoreVerdict::NoBets;
    }
    // Low and High are inclusive: a won count equal to either bound is Inside.
    if (won < range.Low) {
        return TScoreVerdict::Below;
    }
    return won > range.High ? TScoreVerdict::Above : TScoreVerdict::Inside;
}

int PercentOf(int part, int whole) {
    // The product is widened before multiplying so that large tallies cannot overflow int; 7 of 12
    // gives 700/12 = 58.
    return whole > 0 ? static_cast<int>(static_cast<long long>(part) * 100 / whole) : 0;
}

} // namespace

TScoreRow ScoreRow(std::optional<TSide> side, TBetTally tally) {
    TScoreRow row;
    row.Side = side;
    row.Bets = tally.Bets;
    row.Won = tally.Won;
    row.WonPercent = PercentOf(tally.Won, tally.Bets);
    row.Range = BinomialRange(tally.Bets, kEvenMoneyChance);
    row.RangeLowPercent = PercentOf(row.Range.Low, tally.Bets);
    row.RangeHighPercent = PercentOf(row.Range.High, tally.Bets);
    // Won less lost: 7 won of 12 bets gives 2*7-12 = 2 units.
    row.Units = 2 * tally.Won - tally.Bets;
    // A unit on an even-money side wins 18 times in 37 and loses 19.
    row.ExpectedUnits = -static_cast<double>(tally.Bets) / kWheelSize;
    row.Verdict = VerdictOf(tally.Won, tally.Bets, row.Range);
    return row;
}

TScoreTable ScoreTable(const TBetTallies& tallies) {
    TScoreTable table;
    TBetTally total;
    for (std::size_t side = 0; side < tallies.size(); ++side) {
        table[side] = ScoreRow(static_cast<TSide>(side), tallies[side]);
        total.Bets += tallies[side].Bets;
        total.Won += tallies[side].Won;
    }
    // The total row comes from the summed tallies, not the summed rows, so its range is worked out
    // from the total bet count.
    table.back() = ScoreRow(std::nullopt, total);
    return table;
}

} // namespace quintaro
