// SPDX-License-Identifier: MIT
// The engine's advice: the probability line of each even-money pair and the bet it advises.
#include "game/advice.h"

#include "game/table_words.h"
#include "game/wheel_table.h"

#include <array>
#include <string>
#include <string_view>

namespace quintaro {

namespace {

struct TSideWords {
    TTally Tally;
    std::string_view AdvicePrefix; // the advice is the prefix and the side's name
    void (*Mark)(TGameReadout&);
};

struct TPairSides {
    TSideWords First;
    TSideWords Second;
};

// A side's texts, made once from its name.
struct TSideText {
    std::string ProbabilityLabel; // "Чёрное = "
    std::string AdviceLine;       // "Ставь на Чёрное"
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
// The captions are built whole and moved in rather than assigned: at -O3, GCC 12 inlines the
// assignment of a short literal into a string and then warns, wrongly, that the copy may overlap
// (-Wrestrict, its bug 105329).
void MarkEven(TGameReadout& r) {
    r.IndicatorCaption = std::string("O O");
}
void MarkOdd(TGameReadout& r) {
    r.IndicatorCaption = std::string("O");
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
constexpr std::array<TPairSides, 3> kPairs{{
    {{TTally::Black, "Ставь на ", MarkBlack}, {TTally::Red, "Ставь на ", MarkRed}},
    {{TTally::Even, "Ставь на ", MarkEven}, {TTally::Odd, "Ставь на ", MarkOdd}},
    {{TTally::Low, "Ставь на: ", MarkLow}, {TTally::High, "Ставь на: ", MarkHigh}},
}};

TSideText TextOf(const TSideWords& side) {
    const std::string name(TallyName(side.Tally));
    return {name + " = ", std::string(side.AdvicePrefix) + name, side.Mark};
}

// The advisor box is shown from the eighth result of a game on, and greets
// the twelfth.
constexpr int kFirstResultShown = 8;
constexpr int kGreetedResult = 12;

const TPairText& TextOf(TPair pair) {
    static const std::array<TPairText, 3> texts = [] {
        std::array<TPairText, 3> made;
        for (std::size_t index = 0; index < kPairs.size(); ++index) {
            made[index] = {TextOf(kPairs[index].First), TextOf(kPairs[index].Second)};
        }
        return made;
    }();
    return texts[static_cast<std::size_t>(pair)];
}

void AdviseSide(const TSideText& side, int figure, int threshold, TLineWriter& advice,
                TGameReadout& readout) {
    if (IsAdvised(figure, threshold)) {
        advice.Add(side.AdviceLine);
        side.Mark(readout);
    }
}

} // namespace

bool SideWins(TSide side, int number) {
    const TWheelEntry& entry = WheelEntry(number);
    if (entry.IsZero()) {
        return false;
    }
    switch (side) {
    case TSide::Black:
        return entry.ColourBit == '0';
    case TSide::Red:
        return entry.ColourBit == '1';
    case TSide::Even:
        return entry.ParityBit == '1';
    case TSide::Odd:
        return entry.ParityBit == '0';
    case TSide::Low:
        return entry.RangeBit == '1';
    case TSide::High:
        return entry.RangeBit == '0';
    }
    return false;
}

TSideSet WinningSides(int number) {
    static const std::array<TSideSet, kWheelSize> kWinning = [] {
        std::array<TSideSet, kWheelSize> winning{};
        for (int result = kLowestNumber; result <= kHighestNumber; ++result) {
            for (int side = 0; side < kSideCount; ++side) {
                if (SideWins(static_cast<TSide>(side), result)) {
                    winning[static_cast<std::size_t>(result)] |= SideBit(static_cast<TSide>(side));
                }
            }
        }
        return winning;
    }();
    return kWinning.at(static_cast<std::size_t>(number));
}

TSideSet AdvisedSides(TPair pair, TPairFigures figures, int threshold) {
    TSideSet sides = 0;
    if (IsAdvised(figures.First, threshold)) {
        sides |= SideBit(SideOf(pair, false));
    }
    if (IsAdvised(figures.Second, threshold)) {
        sides |= SideBit(SideOf(pair, true));
    }
    return sides;
}

TPairFigures FiguresFor(TPair pair, int share) {
    if (pair == TPair::Colour) {
        return {share, 100 - share};
    }
    return {100 - share, share};
}

void WriteProbabilityLines(TPair pair, TPairFigures figures, TLineWriter& lines) {
    const TPairText& text = TextOf(pair);
    lines.AddPercent(text.First.ProbabilityLabel, figures.First);
    lines.AddPercent(text.Second.ProbabilityLabel, figures.Second);
}

void AdvisePair(TPair pair, TPairFigures figures, int threshold, TLineWriter& advice,
                TGameReadout& readout) {
    const TPairText& text = TextOf(pair);
    AdviseSide(text.First, figures.First, threshold, advice, readout);
    AdviseSide(text.Second, figures.Second, threshold, advice, readout);
}

void ShowOrGreet(int movesBefore, TLineWriter& advice, TGameReadout& readout) {
    const int result = movesBefore + 1; // this result's place in the game
    if (result >= kFirstResultShown) {
        readout.AdvisorVisible = true;
    }
    if (result == kGreetedResult) {
        advice.Add("Входи в игру!");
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
