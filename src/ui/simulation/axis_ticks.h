// SPDX-License-Identifier: MIT
// Round values for a chart's axis: ticks on 1, 2 or 5 times a power of ten, written with just the
// decimals that tell them apart. Plain C++, so that its cases can be tried as a table.
#pragma once

#include <vector>

namespace quintaro::ui {

struct TAxisTicks {
    // The span the axis shows: the one asked for, or a span around a single value.
    double Low = 0;
    double High = 0;
    double Step = 0;
    // Digits after the decimal comma that tell one tick from the next, and no more.
    int Decimals = 0;
    // Every multiple of Step from Low to High, ascending: at least two, at most the number asked.
    std::vector<double> Values;
};

// The ticks of an axis from low to high (in either order). A flat range, all of one value, gets a
// span around that value, so that it is drawn with an axis a reader can read. The step is never
// below smallestStep: 1 where the values are whole units.
TAxisTicks RoundTicks(double low, double high, int mostTicks = 6, double smallestStep = 0);

// The ticks at least `room` away from a marked value, whose own label stands there instead, so
// that no grid line sits on top of the mark.
std::vector<double> TicksClearOf(const std::vector<double>& ticks, double mark, double room);

} // namespace quintaro::ui
