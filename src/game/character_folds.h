// SPDX-License-Identifier: MIT
// What a character that is not ASCII stands for in a list of results: NFKC as it bears on tokens.
#pragma once

#include <string>

namespace quintaro {

// Appends, as UTF-8, what the character stands for in a list of results and returns true: a
// decimal digit of any script its ASCII digit, a full-width or other compatibility form the ASCII
// character or letter of "Зеро" NFKC makes of it, a circled number its digits, a line or
// paragraph separator a line break. A character that stands for itself appends nothing, false.
bool AppendCharacterFold(char32_t code, std::string& out);

} // namespace quintaro
