// SPDX-License-Identifier: MIT
// The one reader of a list's tokens, for the paste dialog and the wheel check alike: how the
// text's characters are folded, what ends a token, and which token is a result.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintaro {

// What separates the tokens of a list once it is folded: blanks, line breaks, commas and
// semicolons. The folds bring every other space, comma and semicolon to one of these.
inline constexpr std::string_view kResultSeparators = " \t\r\n\v\f,;";

// A control character other than the blanks and line breaks, which no text list has: a file
// with one is binary, and a pasted text has it as a bad token of its own.
constexpr bool IsControlByte(unsigned char byte) {
    return (byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7F;
}

// What a byte of a folded text is to the tokens. Bytes from 0x80 on belong to a token: no
// separator is left outside ASCII once the text is folded.
enum class TTokenByte : unsigned char { Token, Separator, LineBreak, Control };

inline constexpr std::array<TTokenByte, 256> kTokenBytes = [] {
    std::array<TTokenByte, 256> kinds{};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        kinds[byte] = IsControlByte(static_cast<unsigned char>(byte)) ? TTokenByte::Control
                      : kResultSeparators.find(static_cast<char>(byte)) != std::string_view::npos
                          ? TTokenByte::Separator
                          : TTokenByte::Token;
    }
    kinds['\n'] = TTokenByte::LineBreak;
    return kinds;
}();

// The text as a list of results reads it, every character folded (game/character_folds), the
// rest as it is, bytes that are no UTF-8 too. Folding a folded text changes nothing.
std::string FoldedText(std::string_view utf8);
// The same without a copy where nothing folds: the text itself, or its fold in the buffer.
std::string_view FoldedView(std::string_view utf8, std::string& buffer);

// The result a token of a folded text stands for: a whole number from 0 to 36 or "Zero" or
// "Зеро" in any case, Cyrillic case too.
std::optional<int> ResultOfToken(std::string_view token);

// Where a bad token's text is cut when it is shown, in characters.
inline constexpr std::size_t kShownTokenLength = 16;

// A bad token's text as it is shown: its first kShownTokenLength characters, whole UTF-8
// sequences only, with an ellipsis where it goes on; a control character by its code ("U+0001").
std::string ShownTokenText(std::string_view token);

} // namespace quintaro
