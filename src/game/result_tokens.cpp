// SPDX-License-Identifier: MIT
// The one reader of a list's tokens: the folds, the results and the shown text of a bad token.
#include "game/result_tokens.h"

#include "game/character_folds.h"
#include "game/utf8_text.h"
#include "game/wheel_table.h"

#include <algorithm>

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

bool IsAscii(unsigned char byte) {
    return byte < 0x80;
}

// A character appended as it is folded, or as it is written where it stands for itself; a byte
// that is no UTF-8 stays as it is.
std::size_t AppendFolded(std::string_view text, std::size_t at, std::string& out) {
    const TUtf8Char character = ReadUtf8Char(text, at);
    const std::size_t length = character.Valid ? character.Length : 1;
    if (!character.Valid || !AppendCharacterFold(character.Code, out)) {
        out.append(text.substr(at, length));
    }
    return length;
}

} // namespace

std::string_view FoldedView(std::string_view utf8, std::string& buffer) {
    const auto first = std::ranges::find_if_not(
        utf8, [](char c) { return IsAscii(static_cast<unsigned char>(c)); });
    if (first == utf8.end()) {
        return utf8;
    }
    auto at = static_cast<std::size_t>(first - utf8.begin());
    buffer.assign(utf8.substr(0, at));
    while (at < utf8.size()) {
        if (IsAscii(static_cast<unsigned char>(utf8[at]))) {
            buffer += utf8[at++];
        } else {
            at += AppendFolded(utf8, at, buffer);
        }
    }
    return buffer;
}

std::string FoldedText(std::string_view utf8) {
    std::string buffer;
    return std::string(FoldedView(utf8, buffer));
}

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

namespace {

// A control character is shown by its code, "U+0001", which every font draws.
void AppendShown(std::string_view character, std::string& shown) {
    const auto byte = static_cast<unsigned char>(character.front());
    if (!IsControlByte(byte)) {
        shown.append(character);
        return;
    }
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    shown += "U+00";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0xF];
}

} // namespace

std::string ShownTokenText(std::string_view token) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < token.size(); ++characters) {
        if (characters == kShownTokenLength) {
            return shown + "…";
        }
        std::size_t end = at + 1;
        while (end < token.size() && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80) {
            ++end;
        }
        AppendShown(token.substr(at, end - at), shown);
        at = end;
    }
    return shown;
}

} // namespace quintaro
