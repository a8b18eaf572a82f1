// SPDX-License-Identifier: MIT
// The engine's advice: the probability line of each even-money pair and the bet it advises.
#pragma once

#include "game/game_readout.h"
#include "game/readout_text.h"

#include <cstdint>

namespace quintaro {

// The three even-money pairs, in the order the cycle writes them.
enum class TPair { Colour, Parity, Range };

// The six even-money sides, in the order the advice is written: each pair's
// first side (the first of its figures), then its second.
enum class TSide { Black, Red, Even, Odd, Low, High };
inline constexpr int kSideCount = 6;

// A pair's side, first or second, in the order of its figures.
constexpr TSide SideOf(TPair pair, bool second) {
    return static_cast<TSide>(2 * static_cast<int>(pair) + (second ? 1 : 0));
}

// The one test the advice makes: a side is advised when its probability
// figure is strictly above the threshold.
constexpr bool IsAdvised(int figure, int threshold) {
    return threshold < figure;
}

// A set of sides, bit i for the side TSide(i).
using TSideSet = std::uint8_t;

constexpr TSideSet SideBit(TSide side) {
    return static_cast<TSideSet>(1U << static_cast<unsigned>(side));
}

// Whether a result (0-36) wins an even-money bet on a side. Zero loses every
// side, as the even-money bets of a single-zero table do.
bool SideWins(TSide side, int number);

// The sides a result (0-36) wins, from a table worked out once: the advice is judged with every
// result, in a game and in the simulation alike.
TSideSet WinningSides(int number);

// The two probability figures of a pair, in the order of its lines; they
// always add up to 100.
struct TPairFigures {
    int First;
    int Second;
};

// Colour: black shows the share of red, red the rest. Parity and range show
// the rest first: even (1-18) is the share of odd (19-36).
TPairFigures FiguresFor(TPair pair, int share);

// Appends the pair's two probability lines, e.g. "Чёрное = 58%", "Красное = 42%".
void WriteProbabilityLines(TPair pair, TPairFigures figures, TLineWriter& lines);

// The sides of a pair its figures advise at a threshold, by the advice's own test.
TSideSet AdvisedSides(TPair pair, TPairFigures figures, int threshold);

// Advises a side whose figure is strictly above the threshold: an advisor
// line and the indicator's colour, caption or placement.
void AdvisePair(TPair pair, TPairFigures figures, int threshold, TLineWriter& advice,
                TGameReadout& readout);

// Shows the advisor box from the eighth result on and greets the twelfth.
// movesBefore counts the results entered before this one.
void ShowOrGreet(int movesBefore, TLineWriter& advice, TGameReadout& readout);

// The indicator with no advice: silver, no caption, free, empty bar.
void ResetIndicator(TGameReadout& readout);

} // namespace quintaro
