// SPDX-License-Identifier: MIT
// The scorecard of the advice: small games worked by hand, and random games replayed from the
// advisor lines.
#include "game/advice_score.h"
#include "game/game_history.h"
#include "game/random_stream.h"
#include "game/spin_game.h"

#include "shared/red_numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quintaro {
namespace {

// Hand-worked steps. From the start-up windows (six ones in twelve) 12 (red,
// even, 1-18) gives every window seven ones: black, odd and 19-36 show 58 %,
// advised at 51 but not at 60. 17 (black, odd, 1-18) then wins black and odd
// and loses 19-36, and leaves only the range window at seven ones: 19-36 is
// advised again at 51, nothing at 66.
struct TSpin {
    // A single result and the threshold it is recorded at.
    int Number;
    int Threshold;
};
// Several results at one threshold; NewGame starts a new game first, which the cases score like a
// reset.
struct TPaste {
    std::vector<int> Numbers;
    int Threshold;
    bool NewGame = false;
};
enum class TCommand { Reset, Undo, Redo };
using TStep = std::variant<TSpin, TPaste, TCommand>;

// Bets and bets won per side, in TSide order: black, red, even, odd, 1-18, 19-36.
using TTallies = TBetTallies;
// A side with no bets and none won.
constexpr TBetTally None{0, 0};

// ThisGame holds the current game's tallies, SinceStart those with earlier games added in.
struct TScoreCase {
    const char* Name;
    std::vector<TStep> Steps;
    TTallies ThisGame;
    TTallies SinceStart;
};

// The advice on 12 at 51 is black, odd and 19-36; 17 is black, odd and 1-18, so black and odd win
// their bet and 19-36 loses it: indexes 0, 3 and 5.
const TTallies kAfter12And17{{{1, 1}, None, None, {1, 1}, None, {1, 0}}};

// Further traces: redone, 17 at 51 advises 19-36 alone and 5 (1-18) loses it, so 19-36 has two
// bets and no wins. After a reset, 12 advises the same three sides and 0 loses them all, which
// since start adds to the first game's {1, 1}, {1, 1}, {1, 0}.
const std::vector<TScoreCase> kCases{
    {"judged by the next result", {TSpin{12, 51}, TSpin{17, 51}}, kAfter12And17, kAfter12And17},
    {"a zero loses every bet",
     {TSpin{12, 51}, TSpin{0, 51}},
     {{{1, 0}, None, None, {1, 0}, None, {1, 0}}},
     {{{1, 0}, None, None, {1, 0}, None, {1, 0}}}},
    {"the last result's advice is not judged", {TSpin{12, 51}}, {}, {}},
    {"no advice at the start-up threshold", {TSpin{12, 60}, TSpin{17, 60}, TSpin{5, 60}}, {}, {}},
    // At 51 after 17, 19-36 would have been bet and lost on 5.
    {"the threshold of each result made its advice",
     {TSpin{12, 51}, TSpin{17, 66}, TSpin{5, 51}},
     kAfter12And17,
     kAfter12And17},
    {"a result taken back takes its bets back",
     {TSpin{12, 51}, TSpin{17, 51}, TSpin{5, 51}, TCommand::Undo},
     kAfter12And17,
     kAfter12And17},
    {"redo brings them back",
     {TSpin{12, 51}, TSpin{17, 51}, TSpin{5, 51}, TCommand::Undo, TCommand::Undo, TCommand::Redo,
      TCommand::Redo},
     {{{1, 1}, None, None, {1, 1}, None, {2, 0}}},
     {{{1, 1}, None, None, {1, 1}, None, {2, 0}}}},
    {"a paste is judged as the results one by one",
     {TPaste{{12, 17}, 51}},
     kAfter12And17,
     kAfter12And17},
    {"a paste taken back", {TPaste{{12, 17, 5}, 51}, TCommand::Undo}, {}, {}},
    {"a reset moves the game to the earlier games",
     {TSpin{12, 51}, TSpin{17, 51}, TCommand::Reset},
     {},
     kAfter12And17},
    // The advice on 17 is not judged by the new game's first result.
    {"a new game after a reset",
     {TSpin{12, 51}, TSpin{17, 51}, TCommand::Reset, TSpin{12, 51}, TSpin{0, 51}},
     {{{1, 0}, None, None, {1, 0}, None, {1, 0}}},
     {{{2, 1}, None, None, {2, 1}, None, {2, 0}}}},
    {"a reset's undo hands the game back, its advice still pending",
     {TSpin{12, 51}, TSpin{17, 51}, TCommand::Reset, TCommand::Undo, TSpin{5, 51}},
     {{{1, 1}, None, None, {1, 1}, None, {2, 0}}},
     {{{1, 1}, None, None, {1, 1}, None, {2, 0}}}},
    {"a new game pasted",
     {TSpin{12, 51}, TSpin{17, 51}, TPaste{{12, 0}, 51, true}},
     {{{1, 0}, None, None, {1, 0}, None, {1, 0}}},
     {{{2, 1}, None, None, {2, 1}, None, {2, 0}}}},
    {"the new game pasted taken back",
     {TSpin{12, 51}, TSpin{17, 51}, TPaste{{12, 0}, 51, true}, TCommand::Undo},
     kAfter12And17,
     kAfter12And17},
};

// Each step goes through the history so undo, redo and reset act as in the game; a failed ASSERT
// returns from this helper only, and the loop goes on to the next step.
void RunStep(const TStep& step, TSpinGame& game, TGameHistory& history) {
    if (const auto* spin = std::get_if<TSpin>(&step)) {
        history.RecordSpin(game, spin->Number, spin->Threshold);
    } else if (const auto* paste = std::get_if<TPaste>(&step)) {
        ASSERT_TRUE(history.RecordSpins(game, paste->Numbers, paste->Threshold, paste->NewGame));
    } else if (std::get<TCommand>(step) == TCommand::Reset) {
        history.Reset(game, 60);
    } else if (std::get<TCommand>(step) == TCommand::Undo) {
        ASSERT_TRUE(history.Undo(game));
    } else {
        ASSERT_TRUE(history.Redo(game));
    }
}

TEST(AdviceScore, SmallGamesWorkedByHand) {
    // Each case starts from a fresh game and history, and its name labels a failure.
    for (const TScoreCase& c : kCases) {
        TSpinGame game;
        TGameHistory history;
        for (const TStep& step : c.Steps) {
            RunStep(step, game, history);
        }
        EXPECT_EQ(game.AdviceScore().ThisGame(), c.ThisGame) << c.Name;
        EXPECT_EQ(game.AdviceScore().SinceStart(), c.SinceStart) << c.Name;
    }
}

// The sides a readout's advisor lines name.
std::vector<TSide> SidesNamed(const TGameReadout& readout) {
    // Lines not listed here, such as the greeting, name no side and are skipped.
    static const std::map<std::string, TSide> kLines{
        {"Ставь на Чёрное", TSide::Black}, {"Ставь на Красное", TSide::Red},
        {"Ставь на EVEN", TSide::Even},    {"Ставь на ODD", TSide::Odd},
        {"Ставь на: 1-18", TSide::Low},    {"Ставь на: 19-36", TSide::High}};
    std::vector<TSide> sides;
    for (const std::string& line : readout.AdvisorLines) {
        if (const auto found = kLines.find(line); found != kLines.end()) {
            sides.push_back(found->second);
        }
    }
    return sides;
}

// Whether a result is on a side, worked out from the list of reds and plain arithmetic.
bool OnSide(TSide side, int number) {
    const bool red = test::kRedNumbers.count(number) != 0;
    // In TSide order, which static_cast<int>(side) indexes; zero is ruled out after the lookup,
    // since it would count as black, even and 1-18 here.
    const bool on[] = {!red, red, number % 2 == 0, number % 2 == 1, number <= 18, number >= 19};
    return number != 0 && on[static_cast<int>(side)];
}

TEST(AdviceScore, EqualsAReplayOfRandomGamesFromTheAdvisorLines) {
    TRandomStream random(2126, 0);
    TSpinGame game;
    TBetTallies thisGame{};
    TBetTallies earlier{};
    std::vector<TSide> pending;
    for (int step = 0; step < 20000; ++step) {
        // When Below(70) gives 0, or the game has reached kMoveLimit moves, the game ends: its
        // tallies join the earlier ones, and pending advice is dropped since a new game's first
        // result does not judge it.
        if (random.Below(70) == 0 || game.MoveCount() == kMoveLimit) {
            game.Reset();
            for (std::size_t side = 0; side < earlier.size(); ++side) {
                earlier[side].Bets += thisGame[side].Bets;
                earlier[side].Won += thisGame[side].Won;
            }
            thisGame = {};
            pending.clear();
            continue;
        }
        const int number = FairSpin(random);
        // Each result takes a threshold from 51 up, so the advice changes from step to step.
        game.RecordSpin(number, 51 + static_cast<int>(random.Below(16)));
        // The advice read after the previous result is judged by this one, as a player following
        // it would have bet.
        for (const TSide side : pending) {
            ++thisGame[static_cast<std::size_t>(side)].Bets;
            thisGame[static_cast<std::size_t>(side)].Won += OnSide(side, number) ? 1 : 0;
        }
        // Read after the scoring above, so the new advice waits for the next result.
        pending = SidesNamed(game.Readout());
        // ASSERT, so the first mismatching step stops the test instead of every later step failing
        // too.
        ASSERT_EQ(game.AdviceScore().ThisGame(), thisGame) << "step " << step;
        TBetTallies sum = earlier;
        for (std::size_t side = 0; side < sum.size(); ++side) {
            sum[side].Bets += thisGame[side].Bets;
            sum[side].Won += thisGame[side].Won;
        }
        ASSERT_EQ(game.AdviceScore().SinceStart(), sum) << "step " << step;
    }
    // Guards against a replay that passes only because no advice was ever given: black must have
    // been bet more than 100 times.
    EXPECT_GT(game.AdviceScore().SinceStart()[0].Bets, 100);
}

TEST(AdviceScore, RowsGiveTheFiguresAgainstChance) {
    struct TCase {
        int Bets;
        int Won;
        int WonPercent;
        int Low;
        int High;
        int Units;
        TScoreVerdict Verdict;
    } const cases[] = {
        {0, 0, 0, 0, 0, 0, TScoreVerdict::NoBets},
        // Binomial(29, 18/37): P(X <= 8) < 2.5 % <= P(X <= 9), P(X <= 19) >= 97.5 %.
        {29, 14, 48, 9, 19, -1, TScoreVerdict::Inside},
        {29, 9, 31, 9, 19, -11, TScoreVerdict::Inside},
        {29, 8, 27, 9, 19, -13, TScoreVerdict::Below},
        {29, 19, 65, 9, 19, 9, TScoreVerdict::Inside},
        {29, 20, 68, 9, 19, 11, TScoreVerdict::Above},
        {1, 0, 0, 0, 1, -1, TScoreVerdict::Inside},
    };
    // Traces: the won percent drops the fraction, 8/29 = 27.6 gives 27; Units is wins minus
    // losses, 14 - 15 = -1; the verdict is Below under Low and Above over High, with 9 and 19
    // themselves Inside. One bet's range is 0 to 1, so losing it is Inside.
    for (const TCase& c : cases) {
        const TScoreRow row = ScoreRow(TSide::Red, {c.Bets, c.Won});
        EXPECT_EQ(row.WonPercent, c.WonPercent) << c.Bets << "/" << c.Won;
        EXPECT_EQ(row.Range.Low, c.Low) << c.Bets << "/" << c.Won;
        EXPECT_EQ(row.Range.High, c.High) << c.Bets << "/" << c.Won;
        EXPECT_EQ(row.Units, c.Units) << c.Bets << "/" << c.Won;
        EXPECT_DOUBLE_EQ(row.ExpectedUnits, -c.Bets / 37.0);
        EXPECT_NEAR(row.Range.Mean, c.Bets * 18.0 / 37, 1e-9);
        EXPECT_EQ(row.Verdict, c.Verdict) << c.Bets << "/" << c.Won;
    }
    // The range as percentages of 29 bets: 9 gives 31, and 19 gives 65 with the fraction dropped.
    EXPECT_EQ(ScoreRow(TSide::Red, {29, 14}).RangeLowPercent, 31);
    EXPECT_EQ(ScoreRow(TSide::Red, {29, 14}).RangeHighPercent, 65);
}

TEST(AdviceScore, TheTotalRowSumsTheSidesAndIsJudgedOnItsOwnRange) {
    // Black, red and odd have bets; the total is 10 + 3 + 16 = 29 bets and 6 + 0 + 8 = 14 won.
    const TBetTallies tallies{{{10, 6}, {3, 0}, None, {16, 8}, None, None}};
    const TScoreTable table = ScoreTable(tallies);
    EXPECT_EQ(table[1].Side, TSide::Red);
    EXPECT_EQ(table.back().Side, std::nullopt);
    EXPECT_EQ(table.back().Bets, 29);
    EXPECT_EQ(table.back().Won, 14);
    // The total row is scored as a sideless row of its own sums, not put together from the sides'
    // rows.
    EXPECT_EQ(table.back(), ScoreRow(std::nullopt, {29, 14}));
    // Even had no bets, so its row says NoBets rather than Inside.
    EXPECT_EQ(table[2].Verdict, TScoreVerdict::NoBets);
}

} // namespace
} // namespace quintaro
