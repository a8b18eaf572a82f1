// SPDX-License-Identifier: MIT
// UTF-8 a character at a time: reading one, writing one, and checking a whole text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quintaro {

// The byte-order mark of UTF-8, which a text may open with.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// One character read from UTF-8 and its length in bytes. A byte that starts no valid sequence is
// not Valid, with a Length of 1; a sequence that is valid so far but cut by the text's end has a
// Length of 0, so that a reader of pieces can wait for the rest.
struct TUtf8Char {
    char32_t Code = 0;
    std::size_t Length = 0;
    bool Valid = false;
};

TUtf8Char ReadUtf8Char(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

void AppendUtf8(char32_t code, std::string& out);

} // namespace quintaro
