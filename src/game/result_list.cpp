// SPDX-License-Identifier: MIT
// The engine's reader of a pasted list of results: tokens, faults by place, and the verdict.
#include "game/result_list.h"

#include "game/readout_text.h"
#include "game/wheel_table.h"

#include <algorithm>
#include <optional>

namespace quintaro {

namespace {

constexpr std::string_view kSeparators = " \t\r\n\v\f,;";
constexpr std::string_view kZeroWord = "zero";

bool IsZeroWord(std::string_view token) {
    return std::equal(token.begin(), token.end(), kZeroWord.begin(), kZeroWord.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
}

// Digits only, at most two of them: "00" is the American wheel's second zero,
// which a single-zero table has not got.
std::optional<int> NumberOf(std::string_view token) {
    if (IsZeroWord(token)) {
        return 0;
    }
    if (token.empty() || token.size() > 2 || token == "00" ||
        !std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int number = token.size() == 1 ? token[0] - '0' : (token[0] - '0') * 10 + token[1] - '0';
    return IsWheelNumber(number) ? std::optional<int>{number} : std::nullopt;
}

// The token's first characters, whole UTF-8 sequences only, with an ellipsis
// where it goes on.
std::string ShownText(std::string_view token) {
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

void Note(TResultList& list, std::size_t place, std::string_view token) {
    ++list.BadTokenCount;
    if (list.BadTokens.size() < kShownBadTokens) {
        list.BadTokens.push_back({place, ShownText(token)});
    }
}

} // namespace

TResultList ParseResultList(std::string_view text, bool newestFirst) {
    TResultList list;
    std::size_t place = 0;
    std::size_t start = text.find_first_not_of(kSeparators);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
        const std::string_view token = text.substr(start, end - start);
        ++place;
        if (const std::optional<int> number = NumberOf(token)) {
            list.Numbers.push_back(*number);
        } else {
            Note(list, place, token);
        }
        start = text.find_first_not_of(kSeparators, end);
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

TPasteVerdict JudgePaste(const TResultList& list, const TPastePlan& plan, bool newGameChosen) {
    TPasteVerdict verdict;
    verdict.NewGame = newGameChosen && !plan.Fits && plan.FitsNewGame;
    verdict.CanEnter =
        !list.Numbers.empty() && list.BadTokenCount == 0 && (plan.Fits || verdict.NewGame);
    return verdict;
}

} // namespace quintaro
