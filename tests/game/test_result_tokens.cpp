// SPDX-License-Identifier: MIT
// The token reader's folds on a table of characters, from the edges of the generated runs and
// the newest Unicode digits to those left as written; the shown text of bad tokens; and UTF-8
// read strictly.
#include "game/character_folds.h"
#include "game/result_tokens.h"
#include "game/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

struct TFoldCase {
    char32_t Code;
    const char* Fold; // nullptr: the character stands for itself
};

const std::vector<TFoldCase> kFolds{
    {0xFF10, "0"},      {0xFF19, "9"},     {0xFF01, "!"},     {0xFF5E, "~"},
    {0xFF0C, ","},      {0xFF1B, ";"},     {0xFE50, ","},     {0xFE54, ";"},
    {0x3000, " "},      {0x00A0, " "},     {0x2007, " "},     {0x202F, " "},
    {0x2028, "\n"},     {0x2029, "\n"},    {0x0085, "\n"},    {0x0663, "3"},
    {0x096F, "9"},      {0x1D7CE, "0"},    {0x1D7FF, "9"},    {0x1FBF5, "5"},
    {0x11F53, "3"},     {0x1E4F9, "9"}, // Kawi and Nag Mundari, new in Unicode 15
    {0x00B9, "1"},      {0x2089, "9"},     {0x2460, "1"},     {0x2469, "10"},
    {0x2470, "17"},     {0x3251, "21"},    {0x32B1, "36"},    {0x1F101, "0,"},
    {0x1F10A, "9,"},    {0x1D419, "Z"},    {0x1D41E, "e"},    {0x24E9, "z"},
    {0x1E037, "з"},     {0x1E03C, "о"},    {U'З', nullptr},   {U'я', nullptr},
    {0x00BD, nullptr},  {0xFB01, nullptr}, {0x00A8, nullptr}, {0x2488, nullptr},
    {0x1F100, nullptr}, {0x24EB, nullptr}, {0xFFFD, nullptr}, {0x10FFFF, nullptr},
    {U'7', nullptr},
};

TEST(CharacterFolds, FoldEveryCaseOfTheTable) {
    for (const TFoldCase& c : kFolds) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<std::uint32_t>(c.Code));
        std::string out = "x";
        EXPECT_EQ(AppendCharacterFold(c.Code, out), c.Fold != nullptr);
        EXPECT_EQ(out, std::string("x") + (c.Fold != nullptr ? c.Fold : ""));
    }
}

TEST(FoldedText, FoldsOnceAndLeavesTheRestAsWritten) {
    const std::string text = "１７，Ж\xC7 ⑰\xE2\x80";
    const std::string folded = FoldedText(text);
    EXPECT_EQ(folded, "17,Ж\xC7 17\xE2\x80");
    EXPECT_EQ(FoldedText(folded), folded);
    std::string buffer = "untouched";
    const std::string_view ascii = "1 2 3";
    EXPECT_EQ(FoldedView(ascii, buffer).data(), ascii.data()); // no copy where nothing folds
}

TEST(ShownTokenText, CutsWholeCharactersAndNamesControls) {
    EXPECT_EQ(ShownTokenText("\x01"), "U+0001");
    EXPECT_EQ(ShownTokenText("\x7F"), "U+007F");
    EXPECT_EQ(ShownTokenText(std::string(1, '\0')), "U+0000");
    EXPECT_EQ(ShownTokenText("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ…");
    EXPECT_EQ(ShownTokenText("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
}

TEST(Utf8Text, ReadsStrictlyAndTellsACutSequence) {
    const struct {
        std::string Bytes;
        std::size_t Length;
        bool Valid;
        char32_t Code;
    } cases[] = {
        {"A", 1, true, U'A'},
        {"Ж", 2, true, U'Ж'},
        {"\xF0\x9F\x84\x82", 4, true, 0x1F102},
        {"\xF0\x9F\x84", 0, false, 0},     // cut: it may go on in the next piece
        {"\xE5\xF0", 1, false, 0},         // Windows-1251 "ер"
        {"\xC0\x80", 1, false, 0},         // overlong
        {"\xED\xA0\x80", 1, false, 0},     // a surrogate
        {"\xF4\x90\x80\x80", 1, false, 0}, // past U+10FFFF
        {"\x80", 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const TUtf8Char character = ReadUtf8Char(c.Bytes, 0);
        EXPECT_EQ(character.Length, c.Length);
        EXPECT_EQ(character.Valid, c.Valid);
        if (c.Valid) {
            EXPECT_EQ(character.Code, c.Code);
            std::string written;
            AppendUtf8(c.Code, written);
            EXPECT_EQ(written, c.Bytes);
        }
        EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid);
    }
}

} // namespace
} // namespace quintaro
