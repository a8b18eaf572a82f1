// SPDX-License-Identifier: MIT
// The engine's reader of a pasted list of results: tokens, faults by place, and the verdict.
#include "game/result_list.h"

#include "game/readout_text.h"
#include "game/wheel_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quintaro {

namespace {

// The zero's word in English and in Russian, in small and in capital letters:
// each letter of a token may be either.
struct TZeroWord {
    std::string_view Small;
    std::string_view Capital; // each letter as long in UTF-8 as its small one
};
constexpr std::array kZeroWords{TZeroWord{"zero", "ZERO"}, TZeroWord{"зеро", "ЗЕРО"}};

std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

bool Spells(std::string_view token, const TZeroWord& word) {
    if (token.size() != word.Small.size()) {
        return false;
    }
    for (std::size_t at = 0; at < token.size();) {
        const std::size_t length = SequenceLength(word.Small[at]);
        const std::string_view letter = token.substr(at, length);
        if (letter != word.Small.substr(at, length) && letter != word.Capital.substr(at, length)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool IsZeroWord(std::string_view token) {
    return std::ranges::any_of(kZeroWords,
                               [&](const TZeroWord& word) { return Spells(token, word); });
}

} // namespace

// Digits only, at most two of them: "00" is the American wheel's second zero,
// which a single-zero table has not got. Tested by length first, since a long
// file of results passes every token through here.
std::optional<int> ResultOfToken(std::string_view token) {
    const auto digit = [](char c) { return static_cast<unsigned>(c - '0'); };
    if (token.size() == 1 && digit(token[0]) <= 9) {
        return static_cast<int>(digit(token[0]));
    }
    if (token.size() == 2 && digit(token[0]) <= 9 && digit(token[1]) <= 9 && token != "00") {
        const auto number = static_cast<int>(digit(token[0]) * 10 + digit(token[1]));
        return IsWheelNumber(number) ? std::optional<int>{number} : std::nullopt;
    }
    return IsZeroWord(token) ? std::optional<int>{0} : std::nullopt;
}

std::string ShownTokenText(std::string_view token) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < token.size(); ++characters) {
        if (characters == kShownTokenLength) {
            return std::string(token.substr(0, end)) + "…";
        }
        do {
            ++end;
        } while (end < token.size() && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80);
    }
    return std::string(token);
}

namespace {

void Note(TResultList& list, std::size_t place, std::string_view token) {
    ++list.BadTokenCount;
    if (list.BadTokens.size() < kShownBadTokens) {
        list.BadTokens.push_back({place, ShownTokenText(token)});
    }
}

} // namespace

TResultList ParseResultList(std::string_view text, bool newestFirst) {
    TResultList list;
    std::size_t place = 0;
    std::size_t start = text.find_first_not_of(kResultSeparators);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kResultSeparators, start), text.size());
        const std::string_view token = text.substr(start, end - start);
        ++place;
        if (const std::optional<int> number = ResultOfToken(token)) {
            list.Numbers.push_back(*number);
        } else {
            Note(list, place, token);
        }
        start = text.find_first_not_of(kResultSeparators, end);
    }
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
    return plan.FitsNewGame ? TPasteFault::NoRoom : TPasteFault::TooLong;
}

} // namespace

TPasteVerdict::TPasteVerdict() : FPlan(PlanPaste(0, 0)) {}

TPasteVerdict::TPasteVerdict(TResultList list, const TGameResults& game, bool newGame)
    : FList(std::move(list)), FPlan(PlanPaste(FList.Numbers.size(), game.Size())),
      FJudgedGame(game), FNewGame(newGame), FFault(FaultOf(FList, FPlan, newGame)) {}

TPasteVerdict JudgePaste(TResultList list, const TGameResults& game, bool newGameChosen) {
    const TPastePlan plan = PlanPaste(list.Numbers.size(), game.Size());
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
            Note(list, place + 1, text);
        }
    }
    return {std::move(list), game, newGame};
}

} // namespace quintaro
