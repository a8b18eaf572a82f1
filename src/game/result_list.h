// SPDX-License-Identifier: MIT
// The engine's reader of a pasted list of results: tokens, faults by place, and the verdict.
#pragma once

#include "game/game_results.h"
#include "game/result_tokens.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

// A token of a pasted list that is not a result, by its place in the text as
// written (the first token is 1) and its text, cut short when it is long.
struct TBadToken {
    std::size_t Place = 0;
    std::string Text;

    bool operator==(const TBadToken&) const = default;
};

// How many bad tokens are kept to be shown; the rest are only counted.
inline constexpr std::size_t kShownBadTokens = 50;

struct TResultList {
    std::vector<int> Numbers; // in the order they are to be entered
    std::vector<TBadToken> BadTokens;
    std::size_t BadTokenCount = 0;

    bool operator==(const TResultList&) const = default;
};

// Reads a list of results by the one token reader (game/result_tokens): the text folded, tokens
// separated by blanks, commas, semicolons, tabs or line breaks, each a whole number from 0 to 36
// or the zero's word, "Zero" or "Зеро", in any case. A control character is a bad token of its
// own, so that the results around it are read; a byte-order mark opening the text is no token.
// A list written newest first is turned round, so that the numbers come
// oldest first, as they are entered.
TResultList ParseResultList(std::string_view text, bool newestFirst);

// The game's results oldest first, separated by single spaces, zero as "0":
// a list ParseResultList reads back as the same results.
std::string ResultListText(const TGameResults& results);

// What entering a list of results would do to a game of gameSize results.
struct TPastePlan {
    std::size_t SizeAfter = 0; // the game's size once the list is in
    std::size_t Room = 0;      // results the game can still take
    bool Fits = false;         // the list fits in this game
    bool FitsNewGame = false;  // the list fits in a new game
};

TPastePlan PlanPaste(std::size_t listSize, std::size_t gameSize);

// Why a list cannot be entered as it stands; the first that holds, in this order.
enum class TPasteFault {
    None,      // OK enters the list
    BadTokens, // tokens that are not results
    NoResults, // nothing to enter
    NoRoom,    // it does not fit the game as it stands, but would fit a new one
    TooLong,   // more results than a whole game holds
};

// What entering a list would do to a game, judged once: the list, its plan, whether it goes into
// a new game and what stops it, if anything. Only the judging functions make one that can enter;
// the default one has nothing to enter. It keeps the results of the game it was judged against
// (a fixed block, cheap to copy and compare), so that it is never entered into a game that has
// changed since.
class TPasteVerdict {
public:
    TPasteVerdict();

    const TResultList& List() const { return FList; }
    const TPastePlan& Plan() const { return FPlan; }
    const TGameResults& JudgedGame() const { return FJudgedGame; }
    bool NewGame() const { return FNewGame; } // the list goes into a new game
    TPasteFault Fault() const { return FFault; }
    bool CanEnter() const { return FFault == TPasteFault::None; }

private:
    TPasteVerdict(TResultList list, const TGameResults& game, bool newGame);

    friend TPasteVerdict JudgePaste(TResultList list, const TGameResults& game, bool newGameChosen);
    friend TPasteVerdict JudgeList(std::span<const int> numbers, const TGameResults& game,
                                   bool newGame);

    TResultList FList;
    TPastePlan FPlan;
    TGameResults FJudgedGame;
    bool FNewGame = false;
    TPasteFault FFault = TPasteFault::NoResults;
};

// A list read from a pasted text, for a game with these results. A new game is only the
// player's choice where the list does not fit the game as it stands; chosen elsewhere, it is not
// taken.
TPasteVerdict JudgePaste(TResultList list, const TGameResults& game, bool newGameChosen);

// A list given as numbers, for a game with these results: into that game, or with newGame into
// a new one whatever room the game has. A number that is not a result is a bad token, by its
// place in the list.
TPasteVerdict JudgeList(std::span<const int> numbers, const TGameResults& game, bool newGame);

} // namespace quintaro
