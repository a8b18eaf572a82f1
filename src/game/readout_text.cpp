// SPDX-License-Identifier: MIT
// The engine's readout boxes as text: lines written over last cycle's, as the boxes keep them.
#include "game/readout_text.h"

#include <charconv>

namespace quintaro {

namespace {

// Room for any int in decimal and a suffix character.
using TDigits = char[16];

// Writes value in plain decimal, then the suffix if there is one; returns the end.
char* WriteDecimal(TDigits& digits, int value, char suffix = '\0') {
    char* end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    if (suffix != '\0') {
        *end++ = suffix;
    }
    return end;
}

} // namespace

void AppendDecimal(std::string& text, int value) {
    TDigits digits;
    const char* end = WriteDecimal(digits, value);
    text.append(digits, static_cast<std::size_t>(end - digits));
}

void TLineWriter::Add(std::string_view text) {
    NextLine().append(text);
}

void TLineWriter::AddNumber(std::string_view label, int value) {
    AddLabelled(label, value, '\0');
}

void TLineWriter::AddPercent(std::string_view label, int value) {
    AddLabelled(label, value, '%');
}

void TLineWriter::AddLabelled(std::string_view label, int value, char suffix) {
    TDigits digits;
    const char* end = WriteDecimal(digits, value, suffix);
    NextLine().append(label).append(digits, static_cast<std::size_t>(end - digits));
}

} // namespace quintaro
