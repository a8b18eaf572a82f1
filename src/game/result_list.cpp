// SPDX-License-Identifier: MIT
// The engine's reader of a pasted list of results: tokens, faults by place, and the verdict.
#include "game/result_list.h"

#include "game/readout_text.h"
#include "game/utf8_text.h"
#include "game/wheel_table.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quintaro {

namespace {

// Every bad token is counted, but only the first kShownBadTokens are kept with their place and
// shown text, so a long list of junk keeps a bounded vector.
void Note(TResultList& list, std::size_t place, std::string_view token) {
    ++list.BadTokenCount;
    if (list.BadTokens.size() < kShownBadTokens) {
        list.BadTokens.push_back({place, ShownTokenText(token)});
    }
}

} // namespace

// A token is a run of token bytes, or a control character alone.
TResultList ParseResultList(std::string_view text, bool newestFirst) {
    std::string buffer;
    // The folded text either views the input directly or lives in buffer, so buffer must outlive
    // folded. The byte-order mark is cut before folding.
    const std::string_view folded =
        FoldedView(text.starts_with(kUtf8Mark) ? text.substr(kUtf8Mark.size()) : text, buffer);
    const auto kind = [&](std::size_t at) {
        return kTokenBytes[static_cast<unsigned char>(folded[at])];
    };
    TResultList list;
    std::size_t place = 0;
    for (std::size_t at = 0; at < folded.size();) {
        if (kind(at) == TTokenByte::Separator || kind(at) == TTokenByte::LineBreak) {
            ++at;
            continue;
        }
        // A control character is neither separator nor token byte: the while test on kind(at)
        // stops at once, so it forms a one-byte token of its own. For example "1\x017" reads as
        // "1", a bad token, then "7".
        std::size_t end = at + 1;
        while (kind(at) == TTokenByte::Token && end < folded.size() &&
               kind(end) == TTokenByte::Token) {
            ++end;
        }
        // Place counts good and bad tokens alike, so a bad token's place is its place in the text
        // as written.
        ++place;
        const std::string_view token = folded.substr(at, end - at);
        if (const std::optional<int> number = ResultOfToken(token)) {
            list.Numbers.push_back(*number);
        } else {
            Note(list, place, token);
        }
        at = end;
    }
    // Only the numbers are turned round; bad tokens keep their places as written.
    if (newestFirst) {
        std::reverse(list.Numbers.begin(), list.Numbers.end());
    }
    return list;
}

std::string ResultListText(const TGameResults& results) {
    std::string text;
    for (const int number : results.All()) {
        if (!text.empty()) {
            text += ' ';
        }
        AppendDecimal(text, number);
    }
    return text;
}

TPastePlan PlanPaste(std::size_t listSize, std::size_t gameSize) {
    const std::size_t limit = TGameResults::kCapacity;
    TPastePlan plan;
    plan.SizeAfter = gameSize + listSize;
    // The min keeps Room at zero, not wrapping, for a game already at capacity. Example: a game of
    // 85 and a list of 10 gives SizeAfter 95, Room 5, Fits false and FitsNewGame true.
    plan.Room = limit - std::min(gameSize, limit);
    plan.Fits = listSize <= plan.Room;
    plan.FitsNewGame = listSize <= limit;
    return plan;
}

namespace {

// A list built by hand may hold numbers no reader would have let through: they stop it as bad
// tokens do, so that a verdict that can enter never hands the game a number it refuses.
TPasteFault FaultOf(const TResultList& list, const TPastePlan& plan, bool newGame) {
    if (list.BadTokenCount > 0 || !std::ranges::all_of(list.Numbers, IsWheelNumber)) {
        return TPasteFault::BadTokens;
    }
    if (list.Numbers.empty()) {
        return TPasteFault::NoResults;
    }
    if (newGame ? plan.FitsNewGame : plan.Fits) {
        return TPasteFault::None;
    }
    // A list too long for the game as it stands is NoRoom where a new game would take it, and
    // TooLong where it would not.
    return plan.FitsNewGame ? TPasteFault::NoRoom : TPasteFault::TooLong;
}

} // namespace

// The default plan is empty and FFault keeps its NoResults default, so this verdict never enters.
TPasteVerdict::TPasteVerdict() : FPlan(PlanPaste(0, 0)) {}

// FFault is declared last, so FaultOf sees FList and FPlan already set; reordering the fields
// would break that.
TPasteVerdict::TPasteVerdict(TResultList list, const TGameResults& game, bool newGame)
    : FList(std::move(list)), FPlan(PlanPaste(FList.Numbers.size(), game.Size())),
      FJudgedGame(game), FNewGame(newGame), FFault(FaultOf(FList, FPlan, newGame)) {}

TPasteVerdict JudgePaste(TResultList list, const TGameResults& game, bool newGameChosen) {
    const TPastePlan plan = PlanPaste(list.Numbers.size(), game.Size());
    // A new game is taken only when chosen, the list misses this game and it fits a new one.
    const bool newGame = newGameChosen && !plan.Fits && plan.FitsNewGame;
    return {std::move(list), game, newGame};
}

TPasteVerdict JudgeList(std::span<const int> numbers, const TGameResults& game, bool newGame) {
    TResultList list;
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        if (IsWheelNumber(numbers[place])) {
            list.Numbers.push_back(numbers[place]);
        } else {
            std::string text;
            AppendDecimal(text, numbers[place]);
            // Places start at 1, matching ParseResultList.
            Note(list, place + 1, text);
        }
    }
    return {std::move(list), game, newGame};
}

} // namespace quintaro
