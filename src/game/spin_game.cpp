// SPDX-License-Identifier: MIT
// The engine's game record and its compute cycle: one result in, the readout out.
#include "game/spin_game.h"

#include "game/readout_text.h"
#include "game/statistics.h"

#include <initializer_list>
#include <utility>

namespace quintaro {

namespace {

// The boxes a game starts empty: probability, statistics and advisor, with the
// advisor box white. The cycle writes their lines afresh through these writers;
// a reset writes none, which leaves them empty.
struct TGameBoxes {
    explicit TGameBoxes(TGameReadout& readout)
        : Probability(readout.ProbabilityLines), Statistics(readout.StatisticsLines),
          Advisor(readout.AdvisorLines) {
        readout.AdvisorHighlighted = false;
    }

    TLineWriter Probability;
    TLineWriter Statistics;
    TLineWriter Advisor;
};

// Reset's share of the boxes: written with no lines, they stand empty.
void EmptyBoxes(TGameReadout& readout) {
    const TGameBoxes emptied(readout);
}

void WritePair(TPair pair, const TRecentWindows& windows, int threshold, TGameBoxes& boxes,
               TGameReadout& readout) {
    const TPairFigures figures = windows.Figures(pair);
    WriteProbabilityLines(pair, figures, boxes.Probability);
    AdvisePair(pair, figures, threshold, boxes.Advisor, readout);
}

} // namespace

TSpinGame::TSpinGame()
    : FWindows(DefaultWindowTemplate()), FWindowTemplate(DefaultWindowTemplate()) {}

void TSpinGame::RecordSpin(int number, int threshold) {
    // Looked up before anything is touched, so a bad number leaves the game as it was.
    RecordSpin(WheelEntry(number), threshold);
}

void TSpinGame::RecordSpin(const TWheelEntry& entry, int threshold) {
    FResults.Append(entry.Number);
    FAdviceScore.Judge(entry.Number);
    if (entry.IsZero()) {
        RecordZero(threshold);
    } else {
        RecordNumber(entry, threshold);
    }
    FAdviceScore.Advise(AdvisedSides(threshold));
}

// The sides this result's advisor lines name, read from the windows the cycle
// left, by the same test the lines were written by.
TSideSet TSpinGame::AdvisedSides(int threshold) const {
    TSideSet sides = 0;
    for (const TPair pair : {TPair::Colour, TPair::Parity, TPair::Range}) {
        sides |= quintaro::AdvisedSides(pair, FWindows.Figures(pair), threshold);
    }
    return sides;
}

void TSpinGame::RecordNumber(const TWheelEntry& entry, int threshold) {
    FWindows.Record(entry);
    FTallies.Raise(entry.ColourTally());
    FTallies.Raise(entry.ParityTally());
    FTallies.Raise(entry.RangeTally());
    RunComputeCycle(threshold);

    AppendDecimal(FSpinHistory, entry.Number);
    // A 1 stands in the history followed by two spaces.
    AppendHistory(entry.Number == 1 ? "  " : " ");
}

void TSpinGame::RecordZero(int threshold) {
    FTallies.Raise(TTally::Zero);
    RunComputeCycle(threshold);
    AppendHistory("Zero ");
}

void TSpinGame::AppendHistory(std::string_view entry) {
    FSpinHistory.append(entry);
    FReadout.HistoryText = FSpinHistory;
}

void TSpinGame::RunComputeCycle(int threshold) {
    TGameBoxes boxes(FReadout);
    TLineWriter percents(FReadout.PercentLines);
    FReadout.PercentVisible = true;
    ResetIndicator(FReadout);
    FWindows.KeepLatestTwelve();
    if (FSpinHistory.size() > kHistoryLimit) {
        FSpinHistory.clear();
    }
    ShowOrGreet(FMoveCount, boxes.Advisor, FReadout);
    WritePair(TPair::Colour, FWindows, threshold, boxes, FReadout);
    WritePair(TPair::Parity, FWindows, threshold, boxes, FReadout);
    WritePair(TPair::Range, FWindows, threshold, boxes, FReadout);
    ++FMoveCount;
    if (FMoveCount > kMoveLimit) {
        FReadout.CloseRequested = true;
    }
    WriteStatisticsLines(FTallies, FMoveCount, boxes.Statistics);
    WritePercentLines(FTallies, FMoveCount, percents);
}

void TSpinGame::ZeroCounters() {
    FMoveCount = 0;
    FTallies.Clear();
}

void TSpinGame::Reset() {
    ZeroCounters();
    FWindows.RefillFrom(FWindowTemplate);
    EmptyBoxes(FReadout);
    FSpinHistory.clear();
    FResults.Clear();
    FReadout.HistoryText.clear();
    FReadout.AdvisorVisible = false;
    FAdviceScore.StartNewGame();
}

} // namespace quintaro
