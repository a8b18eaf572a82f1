// SPDX-License-Identifier: MIT
// The fold of a character, looked up in the generated table of runs.
#include "game/character_folds.h"

#include "game/character_fold_table.h"
#include "game/readout_text.h"
#include "game/utf8_text.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace quintaro {

namespace {

// The run of the table that holds the code, if one does: the last that starts at or before it.
template <class TRun> const TRun* RunOf(std::span<const TRun> runs, char32_t code) {
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), code,
                         [](char32_t wanted, const TRun& run) { return wanted < run.First; });
    if (after == runs.begin() || std::prev(after)->Last < code) {
        return nullptr;
    }
    return &*std::prev(after);
}

template <class TRun> constexpr bool IsSorted(std::span<const TRun> runs) {
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].First <= runs[i - 1].Last) {
            return false;
        }
    }
    return true;
}
static_assert(IsSorted<TFoldRun>(kFoldRuns) && IsSorted<TNumberRun>(kNumberRuns),
              "the runs are searched by halves");

} // namespace

bool AppendCharacterFold(char32_t code, std::string& out) {
    if (code < 0x80) {
        return false;
    }
    if (const TFoldRun* run = RunOf<TFoldRun>(kFoldRuns, code)) {
        AppendUtf8(run->Fold + run->Step * (code - run->First), out);
        return true;
    }
    if (const TNumberRun* run = RunOf<TNumberRun>(kNumberRuns, code)) {
        AppendDecimal(out, run->Number + static_cast<int>(code - run->First));
        out += run->Suffix;
        return true;
    }
    return false;
}

} // namespace quintaro
