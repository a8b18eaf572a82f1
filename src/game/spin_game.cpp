#include "game/spin_game.h"

#include "game/readout_text.h"
#include "game/statistics.h"

#include <array>

namespace quintaro {

TSpinGame::TSpinGame()
    : FColourWindow(DefaultWindowTemplate()), FParityWindow(DefaultWindowTemplate()),
      FRangeWindow(DefaultWindowTemplate()), FWindowTemplate(DefaultWindowTemplate()) {}

void TSpinGame::RecordSpin(int number, int threshold) {
    // Validate before touching anything, so a bad number leaves the game as it was.
    const TWheelEntry& entry = WheelEntry(number);
    if (entry.IsZero()) {
        RecordZero(threshold);
    } else {
        RecordNumber(number, threshold);
    }
}

void TSpinGame::RecordNumber(int number, int threshold) {
    const TWheelEntry& entry = WheelEntry(number);
    FColourWindow.Append(entry.ColourBit);
    FParityWindow.Append(entry.ParityBit);
    FRangeWindow.Append(entry.RangeBit);
    Raise(entry.ColourTally());
    Raise(entry.ParityTally());
    Raise(entry.RangeTally());
    RunComputeCycle(threshold);

    AppendDecimal(FSpinHistory, number);
    AppendHistory(" ");
    // A 1 stands in the history followed by two spaces.
    if (number == 1) {
        AppendHistory(" ");
    }
}

void TSpinGame::RecordZero(int threshold) {
    Raise(TTally::Zero);
    RunComputeCycle(threshold);
    AppendHistory("Zero ");
}

void TSpinGame::AppendHistory(std::string_view entry) {
    FSpinHistory.append(entry);
    FReadout.HistoryText = FSpinHistory;
}

void TSpinGame::Raise(TTally tally) {
    // Indexed by TTally.
    static constexpr std::array<std::int32_t TSpinGame::*, 7> kCounters{
        &TSpinGame::FRedCount,  &TSpinGame::FBlackCount, &TSpinGame::FEvenCount,
        &TSpinGame::FOddCount,  &TSpinGame::FLowCount,   &TSpinGame::FHighCount,
        &TSpinGame::FZeroCount,
    };
    ++(this->*kCounters[static_cast<std::size_t>(tally)]);
}

namespace {

// A number appends one entry and the cycle drops one; a zero appends nothing,
// so the window keeps its latest twelve results instead of shrinking.
void KeepLatestTwelve(TSpinWindow& window) {
    if (window.Count() > kWindowLength) {
        window.DropOldest();
    }
}

} // namespace

void TSpinGame::WritePair(TPair pair, const TSpinWindow& window, int threshold) {
    const TPairFigures figures = FiguresFor(pair, ShareOf(window));
    AppendProbabilityLines(pair, figures, FReadout);
    AdvisePair(pair, figures, threshold, FReadout);
}

void TSpinGame::RunComputeCycle(int threshold) {
    FReadout.ProbabilityLines.clear();
    FReadout.StatisticsLines.clear();
    FReadout.AdvisorLines.clear();
    FReadout.PercentLines.clear();
    FReadout.PercentVisible = true;
    FReadout.AdvisorHighlighted = false;
    ResetIndicator(FReadout);
    KeepLatestTwelve(FColourWindow);
    KeepLatestTwelve(FParityWindow);
    KeepLatestTwelve(FRangeWindow);
    if (FSpinHistory.size() > 100) {
        FSpinHistory.clear();
    }
    ShowOrGreet(FMoveCount, FReadout);
    WritePair(TPair::Colour, FColourWindow, threshold);
    WritePair(TPair::Parity, FParityWindow, threshold);
    WritePair(TPair::Range, FRangeWindow, threshold);
    ++FMoveCount;
    if (FMoveCount > kMoveLimit) {
        FReadout.CloseRequested = true;
    }
    WriteStatisticsLines(*this, FReadout);
    WritePercentLines(*this, FReadout);
    // The window shows every box from its first line after each draw.
}

void TSpinGame::ZeroCounters() {
    FMoveCount = FRedCount = FBlackCount = FEvenCount = 0;
    FOddCount = FLowCount = FHighCount = FZeroCount = 0;
}

void TSpinGame::Reset() {
    ZeroCounters();
    FColourWindow.RefillFrom(FWindowTemplate);
    FParityWindow.RefillFrom(FWindowTemplate);
    FRangeWindow.RefillFrom(FWindowTemplate);
    FReadout.ProbabilityLines.clear();
    FReadout.StatisticsLines.clear();
    FReadout.AdvisorLines.clear();
    FSpinHistory.clear();
    FReadout.HistoryText.clear();
    FReadout.AdvisorHighlighted = false;
    FReadout.AdvisorVisible = false;
}

} // namespace quintaro
