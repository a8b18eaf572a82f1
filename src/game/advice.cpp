#include "game/advice.h"

#include "game/readout_text.h"

#include <array>
#include <string_view>

namespace quintaro {

namespace {

struct TSideText {
    std::string_view ProbabilityLabel;
    std::string_view AdviceLine;
    void (*Mark)(TGameReadout&);
};

struct TPairText {
    TSideText First;
    TSideText Second;
};

void MarkBlack(TGameReadout& r) {
    r.IndicatorColour = TIndicatorColour::Black;
}
void MarkRed(TGameReadout& r) {
    r.IndicatorColour = TIndicatorColour::Red;
}
void MarkEven(TGameReadout& r) {
    r.IndicatorCaption = "O O";
}
void MarkOdd(TGameReadout& r) {
    r.IndicatorCaption = "O";
}

void MarkLow(TGameReadout& r) {
    r.IndicatorPlacement = TIndicatorPlacement::DockedLeft;
    r.IndicatorBarText = "< 1-18";
}

void MarkHigh(TGameReadout& r) {
    r.IndicatorPlacement = TIndicatorPlacement::DockedRight;
    r.IndicatorBarText = "19-36 >";
}

// Indexed by TPair; the letters of "O O" and "O" are Latin capitals.
constexpr std::array<TPairText, 3> kPairs{{
    {{"Чёрное = ", "Ставь на Чёрное", MarkBlack}, {"Красное = ", "Ставь на Красное", MarkRed}},
    {{"EVEN = ", "Ставь на EVEN", MarkEven}, {"ODD = ", "Ставь на ODD", MarkOdd}},
    {{"1-18 = ", "Ставь на: 1-18", MarkLow}, {"19-36 = ", "Ставь на: 19-36", MarkHigh}},
}};

const TPairText& TextOf(TPair pair) {
    return kPairs[static_cast<std::size_t>(pair)];
}

void AdviseSide(const TSideText& side, int figure, int threshold, TGameReadout& readout) {
    if (threshold < figure) {
        AppendLine(readout.AdvisorLines, side.AdviceLine);
        side.Mark(readout);
    }
}

} // namespace

TPairFigures FiguresFor(TPair pair, int share) {
    if (pair == TPair::Colour) {
        return {share, 100 - share};
    }
    return {100 - share, share};
}

void AppendProbabilityLines(TPair pair, TPairFigures figures, TGameReadout& readout) {
    const TPairText& text = TextOf(pair);
    AppendPercentLine(readout.ProbabilityLines, text.First.ProbabilityLabel, figures.First);
    AppendPercentLine(readout.ProbabilityLines, text.Second.ProbabilityLabel, figures.Second);
}

void AdvisePair(TPair pair, TPairFigures figures, int threshold, TGameReadout& readout) {
    const TPairText& text = TextOf(pair);
    AdviseSide(text.First, figures.First, threshold, readout);
    AdviseSide(text.Second, figures.Second, threshold, readout);
}

void ShowOrGreet(int movesBefore, TGameReadout& readout) {
    if (movesBefore > 6) {
        readout.AdvisorVisible = true;
    }
    if (movesBefore == 11) {
        AppendLine(readout.AdvisorLines, "Входи в игру!");
        readout.AdvisorHighlighted = true;
    }
}

void ResetIndicator(TGameReadout& readout) {
    readout.IndicatorColour = TIndicatorColour::Silver;
    readout.IndicatorPlacement = TIndicatorPlacement::Free;
    readout.IndicatorCaption.clear();
    readout.IndicatorBarText.clear();
}

} // namespace quintaro
