// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a pasted list of results into a game of any size, as the paste dialog
// does, and holds the reader and the verdict to their word: a list judged enterable enters and
// leaves the game as large as planned, one judged for a game that has changed since is refused,
// the text folded as the dialog's box shows it reads as the text itself, and the copy of any game
// reads back as the same game.
#include "game/game_history.h"
#include "game/result_list.h"
#include "game/spin_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// The verdict keeps at most 50 bad tokens, and can enter exactly when the list is results only,
// at least one, with room for them where it is to go.
void CheckVerdict(const quintaro::TPasteVerdict& verdict) {
    const quintaro::TResultList& list = verdict.List();
    if (list.BadTokens.size() > quintaro::kShownBadTokens ||
        list.BadTokens.size() > list.BadTokenCount) {
        __builtin_trap();
    }
    const quintaro::TPastePlan& plan = verdict.Plan();
    const bool room = verdict.NewGame() ? plan.FitsNewGame : plan.Fits;
    if (verdict.CanEnter() != (list.BadTokenCount == 0 && !list.Numbers.empty() && room)) {
        __builtin_trap();
    }
}

// A verdict offered to a game it was not judged for is refused, the game and its history left as
// they were.
void CheckRefused(quintaro::TSpinGame game, const quintaro::TPasteVerdict& verdict) {
    quintaro::TGameHistory history;
    const quintaro::TSpinGame before = game;
    if (history.EnterPaste(game, verdict, kThreshold) || !(game == before) ||
        history.UndoCount() != 0) {
        __builtin_trap();
    }
}

// The games the verdict was not judged for: the game with one result more and, where it has
// any, the same game with another last result.
void CheckStaleVerdictRefused(const quintaro::TSpinGame& game,
                              const quintaro::TPasteVerdict& verdict) {
    quintaro::TSpinGame longer = game;
    longer.RecordSpin(0, kThreshold);
    CheckRefused(longer, verdict);
    const auto all = game.Results().All();
    if (all.empty()) {
        return;
    }
    quintaro::TSpinGame other;
    for (std::size_t place = 0; place + 1 < all.size(); ++place) {
        other.RecordSpin(all[place], kThreshold);
    }
    other.RecordSpin((all.back() + 1) % 37, kThreshold);
    CheckRefused(other, verdict);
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
    const std::size_t before = game.Results().Size();
    const quintaro::TResultList list = quintaro::ParseResultList(text, paste.NewestFirst);
    if (!(quintaro::ParseResultList(quintaro::FoldedText(text), paste.NewestFirst) == list)) {
        __builtin_trap(); // the box shows the text folded: read again, it must be the same list
    }
    const quintaro::TPasteVerdict verdict =
        quintaro::JudgePaste(list, game.Results(), paste.NewGame);
    CheckVerdict(verdict);
    CheckStaleVerdictRefused(game, verdict);
    if (history.EnterPaste(game, verdict, kThreshold) != verdict.CanEnter()) {
        __builtin_trap(); // judged enterable, yet refused, or the other way round
    }
    const std::size_t promised = !verdict.CanEnter() ? before
                                 : verdict.NewGame() ? verdict.List().Numbers.size()
                                                     : verdict.Plan().SizeAfter;
    if (game.Results().Size() != promised) {
        __builtin_trap();
    }
    CheckCopyReadsBack(game);
    return 0;
}
