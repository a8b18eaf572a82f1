// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a pasted list of results into a game of any size, as the paste dialog
// does, and holds the reader, the plan and the verdict to their word: a list judged enterable
// enters without throwing and leaves the game as large as planned, and the copy of any game
// reads back as the same game.
#include "game/game_history.h"
#include "game/result_list.h"
#include "game/spin_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr int kThreshold = 60;

// The first byte: the list's order, the new-game choice and, in its other six bits, how many
// results the game has before the paste (up to 63); those results come from the next bytes.
struct TPasteCase {
    bool NewestFirst = false;
    bool NewGame = false;
    std::size_t GameSize = 0;
};

TPasteCase ReadCase(std::uint8_t first) {
    return {(first & 1) != 0, (first & 2) != 0, std::size_t{first} >> 2};
}

void CheckCopyReadsBack(const quintaro::TSpinGame& game) {
    const std::string copy = quintaro::ResultListText(game.Results());
    const quintaro::TResultList back = quintaro::ParseResultList(copy, false);
    const auto all = game.Results().All();
    if (back.BadTokenCount != 0 || back.Numbers.size() != all.size() ||
        !std::equal(all.begin(), all.end(), back.Numbers.begin())) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TPasteCase paste = ReadCase(data[0]);
    quintaro::TSpinGame game;
    quintaro::TGameHistory history;
    std::size_t used = 1;
    for (; used < size && game.Results().Size() < paste.GameSize; ++used) {
        history.RecordSpin(game, data[used] % 37, kThreshold);
    }
    CheckCopyReadsBack(game);
    const std::string_view text(reinterpret_cast<const char*>(data + used), size - used);
    const quintaro::TResultList list = quintaro::ParseResultList(text, paste.NewestFirst);
    const std::size_t before = game.Results().Size();
    const quintaro::TPastePlan plan = quintaro::PlanPaste(list.Numbers.size(), before);
    const quintaro::TPasteVerdict verdict = quintaro::JudgePaste(list, plan, paste.NewGame);
    if (list.BadTokens.size() > quintaro::kShownBadTokens ||
        list.BadTokens.size() > list.BadTokenCount) {
        __builtin_trap();
    }
    if (!verdict.CanEnter) {
        return 0;
    }
    try {
        history.RecordSpins(game, list.Numbers, kThreshold, verdict.NewGame);
    } catch (const std::logic_error&) {
        __builtin_trap(); // judged enterable, yet refused
    }
    const std::size_t promised = verdict.NewGame ? list.Numbers.size() : plan.SizeAfter;
    if (game.Results().Size() != promised) {
        __builtin_trap();
    }
    CheckCopyReadsBack(game);
    return 0;
}
