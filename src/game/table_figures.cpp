// SPDX-License-Identifier: MIT
// The engine's figures for the statistics window: hits, absences, runs and sectors.
#include "game/table_figures.h"

#include "game/wheel_table.h"

#include <algorithm>
#include <numeric>

namespace quintaro {

namespace {

// Follows one number or set through the results: hits, the stretch since its
// last hit, and the longest stretch without it.
struct TAbsenceTracker {
    int Hits = 0;
    int Gap = 0;
    int LongestGap = 0;

    void See(bool hit) {
        if (hit) {
            ++Hits;
            LongestGap = std::max(LongestGap, Gap);
            Gap = 0;
        } else {
            ++Gap;
        }
    }
    TSpinsSince SpinsSince() const { return Hits > 0 ? TSpinsSince{Gap} : std::nullopt; }
    int LongestAbsence() const { return std::max(LongestGap, Gap); }
};

bool FallsOn(int number, TTally side) {
    const TWheelEntry& entry = WheelEntry(number);
    if (entry.IsZero()) {
        return false;
    }
    return side == entry.ColourTally() || side == entry.ParityTally() || side == entry.RangeTally();
}

void CountNumbers(const TGameResults& results, TTableFigures& figures) {
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        TAbsenceTracker tracker;
        for (const int result : results.All()) {
            tracker.See(result == number);
        }
        figures.Numbers[static_cast<std::size_t>(number)] = {tracker.Hits, tracker.SpinsSince()};
    }
}

void CountSets(const TGameResults& results, TTableFigures& figures) {
    const int total = static_cast<int>(results.Size());
    for (std::size_t row = 0; row < kNumberSetCount; ++row) {
        const TNumberSet& set = NumberSets()[row];
        TAbsenceTracker tracker;
        for (const int result : results.All()) {
            tracker.See(set.Holds(result));
        }
        figures.Sets[row] = {&set,
                             tracker.Hits,
                             total > 0 ? tracker.Hits * 100 / total : 0,
                             set.Size() * 1000 / kWheelSize,
                             tracker.SpinsSince(),
                             tracker.LongestAbsence()};
    }
}

void CountRuns(const TGameResults& results, TTableFigures& figures) {
    for (std::size_t row = 0; row < kRunSides.size(); ++row) {
        TRunFigures run{kRunSides[row], 0, 0};
        for (const int result : results.All()) {
            run.Current = FallsOn(result, run.Side) ? run.Current + 1 : 0;
            run.Longest = std::max(run.Longest, run.Current);
        }
        figures.Runs[row] = run;
    }
}

// Spins since a number was seen, a number never seen counting as absent for
// longer than any other.
int AbsenceOf(const TTableFigures& figures, int number) {
    const TSpinsSince since = figures.Numbers[static_cast<std::size_t>(number)].SpinsSince;
    return since.value_or(figures.ResultCount);
}

// The first numbers in the order `before` sets, as far as their `figure`
// tells them apart: the numbers whose figure ties with the last one within
// the cut go in whole, or stay out whole where they would make too many.
template <typename Before, typename Figure>
std::vector<int> FirstNumbers(std::vector<int> numbers, Before before, Figure figure,
                              TTieLeftOut& leftOut) {
    std::stable_sort(numbers.begin(), numbers.end(), before);
    if (numbers.size() <= kMarkedNumbers) {
        return numbers;
    }
    const int cut = figure(numbers[kMarkedNumbers - 1]);
    const auto tieBegin = std::ranges::find(numbers, cut, figure);
    const auto tieEnd =
        std::find_if(tieBegin, numbers.end(), [&](int number) { return figure(number) != cut; });
    if (static_cast<std::size_t>(tieEnd - numbers.begin()) > kMarkedWithTie) {
        leftOut = {static_cast<int>(tieEnd - tieBegin), cut, false};
        numbers.erase(tieBegin, numbers.end());
    } else {
        numbers.erase(tieEnd, numbers.end());
    }
    return numbers;
}

void MarkNumbers(TTableFigures& figures) {
    if (figures.ResultCount == 0) {
        return;
    }
    std::vector<int> all(kWheelSize);
    std::iota(all.begin(), all.end(), kLowestNumber);
    const auto hits = [&](int number) { return figures.Numbers[number].Hits; };
    const auto absence = [&](int number) { return AbsenceOf(figures, number); };
    std::vector<int> seen;
    std::copy_if(all.begin(), all.end(), std::back_inserter(seen),
                 [&](int number) { return hits(number) > 0; });
    figures.MostSeen = FirstNumbers(
        seen,
        [&](int a, int b) {
            return hits(a) != hits(b) ? hits(a) > hits(b) : absence(a) < absence(b);
        },
        hits, figures.MostSeenLeftOut);
    figures.LongestAbsent = FirstNumbers(
        all, [&](int a, int b) { return absence(a) > absence(b); }, absence,
        figures.LongestAbsentLeftOut);
    // Only numbers never seen share an absence: no two seen ones can.
    figures.LongestAbsentLeftOut.NeverSeen =
        figures.LongestAbsentLeftOut.Count > 0 &&
        figures.LongestAbsentLeftOut.Figure == figures.ResultCount;
}

} // namespace

TTableFigures ComputeTableFigures(const TGameResults& results) {
    TTableFigures figures;
    figures.ResultCount = static_cast<int>(results.Size());
    if (!results.Empty()) {
        figures.LastResult = results.Last();
    }
    CountNumbers(results, figures);
    CountSets(results, figures);
    CountRuns(results, figures);
    MarkNumbers(figures);
    return figures;
}

} // namespace quintaro
