// SPDX-License-Identifier: MIT
#include "game/result_list.h"

#include "game/game_history.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

// Expected bad tokens are pairs of a place, counted from 1 over every token as written, and the
// text shown for that token.
struct TParseCase {
    const char* Name;
    std::string Text;
    bool NewestFirst;
    std::vector<int> Numbers;
    std::vector<TBadToken> BadTokens;
};

class ResultListParse : public ::testing::TestWithParam<TParseCase> {};

// Every case here stays under the kept-token limit, so the count equals the tokens kept.
TEST_P(ResultListParse, ReadsTheList) {
    const TParseCase& row = GetParam();
    const TResultList list = ParseResultList(row.Text, row.NewestFirst);
    EXPECT_EQ(list.Numbers, row.Numbers);
    EXPECT_EQ(list.BadTokens, row.BadTokens);
    EXPECT_EQ(list.BadTokenCount, row.BadTokens.size());
}

// Forty bytes in all. Cutting at 32 bytes keeps sixteen whole letters, and the ellipsis is
// appended.
const std::string kLongToken = "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ"; // twenty letters of two bytes each

// Places count every token, good ones too. In "5 37 x -1 00 07 ..." the 07 at place 6 is read as
// 7, while 00 and 036 are refused. A Zеро mixing Latin and Cyrillic letters is refused, and a
// full-width ３７ is shown folded to "37". A byte-order mark is ignored only at the start of the
// text; later, it joins the token it touches. Newest first reverses the numbers but keeps the
// places as written.
INSTANTIATE_TEST_SUITE_P(
    Lists, ResultListParse,
    ::testing::Values(
        TParseCase{"blanks", "17 0 5", false, {17, 0, 5}, {}},
        TParseCase{
            "every_separator", " 17,0;5\t3\n4\r\n36,,; 1 ", false, {17, 0, 5, 3, 4, 36, 1}, {}},
        TParseCase{"the_history_lines_zero", "Zero zero ZERO zErO 0", false, {0, 0, 0, 0, 0}, {}},
        TParseCase{"the_russian_zero", "Зеро зеро ЗЕРО зЕрО", false, {0, 0, 0, 0}, {}},
        TParseCase{"not_quite_a_zero",
                   "Зер Зероо Zеро ３７",
                   false,
                   {},
                   {{1, "Зер"}, {2, "Зероо"}, {3, "Zеро"}, {4, "37"}}},
        TParseCase{"other_digits_as_their_ascii_ones",
                   "３ １７ ٣٦ १२ 𝟏𝟕 ⑰ ㉑ ¹⁷ \U00011F53",
                   false,
                   {3, 17, 36, 12, 17, 17, 21, 17, 3},
                   {}},
        TParseCase{"zero_words_in_other_forms",
                   "ｚｅｒｏ ＺＥＲＯ 𝐙𝐞𝐫𝐨 ᶻᵉʳᵒ ｚЕро",
                   false,
                   {0, 0, 0, 0},
                   {{5, "zЕро"}}},
        // A full-width comma or semicolon, an ideographic or no-break space, a line separator
        // and a digit with its comma folded into one character all separate.
        TParseCase{"folded_separators_separate",
                   "5，7　8\u00a09；10\u2028🄂2\u202f3",
                   false,
                   {5, 7, 8, 9, 10, 1, 2, 3},
                   {}},
        TParseCase{"a_control_character_is_a_token_of_its_own",
                   "5 7 12\x01"
                   "19 3\x7f",
                   false,
                   {5, 7, 12, 19, 3},
                   {{4, "U+0001"}, {7, "U+007F"}}},
        TParseCase{"a_mark_opening_the_text_is_no_token",
                   "\xEF\xBB\xBF"
                   "5 6 \xEF\xBB\xBF"
                   "7",
                   false,
                   {5, 6},
                   {{3, "\xEF\xBB\xBF"
                        "7"}}},
        TParseCase{"bytes_that_are_no_utf8_stay_as_they_are",
                   "\xC7\xE5\xF0\xEE 4",
                   false,
                   {4},
                   {{1, "\xC7\xE5\xF0\xEE"}}},
        TParseCase{"the_history_line_itself", "17 1  Zero 36 ", false, {17, 1, 0, 36}, {}},
        TParseCase{"newest_first", "1 2 Zero 3", true, {3, 0, 2, 1}, {}},
        TParseCase{"a_leading_zero", "07 09", false, {7, 9}, {}},
        TParseCase{"nothing", "", false, {}, {}},
        TParseCase{"separators_only", " ,;\n\t", false, {}, {}},
        TParseCase{"bad_tokens_by_their_place",
                   "5 37 x -1 00 07 1.5 +3 Zeros 036",
                   false,
                   {5, 7},
                   {{2, "37"},
                    {3, "x"},
                    {4, "-1"},
                    {5, "00"},
                    {7, "1.5"},
                    {8, "+3"},
                    {9, "Zeros"},
                    {10, "036"}}},
        TParseCase{
            "places_count_as_written_when_newest_first", "4 five 6", true, {6, 4}, {{2, "five"}}},
        TParseCase{"a_long_token_is_cut_whole_letters",
                   "1 " + kLongToken,
                   false,
                   {1},
                   {{2, kLongToken.substr(0, 32) + "…"}}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// Every bad token is counted but only the first kShownBadTokens are kept. The 12 after them is
// still read.
TEST(ResultList, ManyBadTokensAreCountedButOnlyTheFirstKept) {
    std::string text;
    for (std::size_t i = 0; i < kShownBadTokens + 10; ++i) {
        text += "x ";
    }
    const TResultList list = ParseResultList(text + "12", false);
    EXPECT_EQ(list.BadTokenCount, kShownBadTokens + 10);
    EXPECT_EQ(list.BadTokens.size(), kShownBadTokens);
    EXPECT_EQ(list.Numbers, std::vector<int>{12});
}

// The text joins results with single spaces and no trailing one, and reading it back replays the
// same game. A game with no results gives empty text.
TEST(ResultList, CopiedResultsReadBackAsTheSameGame) {
    TSpinGame game;
    testing::Play(game, {17, 0, 1, 36, 0, 12});
    const std::string text = ResultListText(game.Results());
    EXPECT_EQ(text, "17 0 1 36 0 12");
    const TResultList list = ParseResultList(text, false);
    TSpinGame again;
    testing::Play(again, list.Numbers);
    EXPECT_EQ(again, game);
    EXPECT_EQ(ResultListText(TGameResults{}), "");
}

struct TPlanCase {
    std::size_t ListSize, GameSize;
    TPastePlan Expected;
};

// With 90 results to a game: SizeAfter is list plus game, and Room is 90 minus the game. Fits asks
// whether SizeAfter is at most 90, and FitsNewGame whether the list alone is. For 6 into 85: 91
// after, room 5, no fit, but a new game holds it.
TEST(ResultList, PlanSaysWhetherTheListFits) {
    const std::vector<TPlanCase> cases{
        {5, 0, {5, 90, true, true}},     {5, 85, {90, 5, true, true}},
        {6, 85, {91, 5, false, true}},   {90, 90, {180, 0, false, true}},
        {91, 0, {91, 90, false, false}},
    };
    for (const TPlanCase& row : cases) {
        const TPastePlan plan = PlanPaste(row.ListSize, row.GameSize);
        SCOPED_TRACE(::testing::Message() << row.ListSize << " into " << row.GameSize);
        EXPECT_EQ(plan.SizeAfter, row.Expected.SizeAfter);
        EXPECT_EQ(plan.Room, row.Expected.Room);
        EXPECT_EQ(plan.Fits, row.Expected.Fits);
        EXPECT_EQ(plan.FitsNewGame, row.Expected.FitsNewGame);
    }
}

struct TVerdictCase {
    const char* Name;
    std::string Text;
    std::size_t GameSize;
    bool NewGameChosen;
    TPasteFault Fault;
    bool NewGame;
};

// A game's results: size of them, all 1, or the numbers given.
TGameResults GameOf(std::size_t size) {
    TGameResults game;
    for (std::size_t i = 0; i < size; ++i) {
        game.Append(1);
    }
    return game;
}

TGameResults GameOf(const std::vector<int>& numbers) {
    TGameResults game;
    for (const int number : numbers) {
        game.Append(number);
    }
    return game;
}

std::string Repeated(const char* token, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += token;
    }
    return text;
}

// A new game is taken only where the list does not fit: 3 into 87 reaches exactly 90, 3 into 88
// would make 91. A chosen new game stays marked even when a bad token refuses the list. An empty
// list never takes one, and more than 90 results are too long even for a new game.
TEST(ResultList, VerdictEntersOnlyAGoodListWithRoom) {
    const std::vector<TVerdictCase> cases{
        {"into an empty game", "1 2 3", 0, false, TPasteFault::None, false},
        {"to the limit", "1 2 3", 87, false, TPasteFault::None, false},
        {"one too many", "1 2 3", 88, false, TPasteFault::NoRoom, false},
        {"a new game where it does not fit", "1 2 3", 88, true, TPasteFault::None, true},
        {"a new game chosen where it fits", "1 2 3", 10, true, TPasteFault::None, false},
        {"not a result", "1 2 37", 0, false, TPasteFault::BadTokens, false},
        {"a bad token still stops a new game", "1 2 37", 89, true, TPasteFault::BadTokens, true},
        {"empty text", "", 0, false, TPasteFault::NoResults, false},
        {"blanks only", " \n,", 30, true, TPasteFault::NoResults, false},
        {"nothing but a bad token", "x", 0, true, TPasteFault::BadTokens, false},
        {"a whole game into a full one", Repeated("5 ", 90), 90, false, TPasteFault::NoRoom, false},
        {"longer than a game", Repeated("5 ", 91), 0, true, TPasteFault::TooLong, false},
    };
    for (const TVerdictCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TGameResults game = GameOf(row.GameSize);
        const TPasteVerdict verdict =
            JudgePaste(ParseResultList(row.Text, false), game, row.NewGameChosen);
        EXPECT_EQ(verdict.Fault(), row.Fault);
        EXPECT_EQ(verdict.CanEnter(), row.Fault == TPasteFault::None);
        EXPECT_EQ(verdict.NewGame(), row.NewGame);
        // The verdict keeps the results it was judged against. A paste refuses a verdict whose
        // kept game differs from the one it enters into.
        EXPECT_EQ(verdict.JudgedGame(), game);
    }
}

struct TListCase {
    const char* Name;
    std::vector<int> Numbers;
    std::size_t GameSize;
    bool NewGame;
    TPasteFault Fault;
    std::vector<TBadToken> BadTokens;
};

// Numbers handed over as numbers: the new game is taken whenever it is asked for.
TEST(ResultList, ListOfNumbersIsJudgedByTheSameRule) {
    const std::vector<TListCase> cases{
        {"appended", {12, 0}, 2, false, TPasteFault::None, {}},
        {"a new game though it fits", {12, 0}, 2, true, TPasteFault::None, {}},
        {"not results, by place",
         {1, 37, -1},
         0,
         false,
         TPasteFault::BadTokens,
         {{2, "37"}, {3, "-1"}}},
        {"empty", {}, 0, true, TPasteFault::NoResults, {}},
        {"past the limit", std::vector<int>(89, 1), 2, false, TPasteFault::NoRoom, {}},
        {"longer than a game", std::vector<int>(91, 1), 0, true, TPasteFault::TooLong, {}},
    };
    for (const TListCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TPasteVerdict verdict = JudgeList(row.Numbers, GameOf(row.GameSize), row.NewGame);
        EXPECT_EQ(verdict.Fault(), row.Fault);
        EXPECT_EQ(verdict.NewGame(), row.NewGame);
        EXPECT_EQ(verdict.List().BadTokens, row.BadTokens);
    }
}

// A list built by hand with a number no reader lets through never reaches the game.
TEST(ResultList, HandMadeListWithANonResultCannotEnter) {
    // The list holds 37 but no bad token, yet judging it still finds the fault. A default verdict
    // can never enter.
    EXPECT_EQ(JudgePaste(TResultList{{4, 37}, {}, 0}, {}, false).Fault(), TPasteFault::BadTokens);
    EXPECT_FALSE(TPasteVerdict{}.CanEnter());
}

// A list entered through the history, against the same results entered one by one.
class PastedList : public ::testing::Test {
protected:
    TSpinGame Game;
    TGameHistory History;

    // Each number is its own history step.
    void Click(const std::vector<int>& numbers, int threshold = 60) {
        for (const int number : numbers) {
            History.RecordSpin(Game, number, threshold);
        }
    }
};

TEST_F(PastedList, GivesTheSameGameAsTheSameClicksInOneStep) {
    Click({3, 19});
    const TSpinGame before = Game;
    const std::string text = "0 17 1 22 5 8 zero 36 14 2 11 30 9";
    const TPasteVerdict verdict = JudgePaste(ParseResultList(text, false), Game.Results(), false);
    // The thirteen pasted results make a single step: two clicks plus the paste give three steps
    // to undo, and one undo returns to the game before the paste.
    ASSERT_TRUE(History.EnterPaste(Game, verdict, 55));

    TSpinGame clicked = before;
    testing::Play(clicked, {0, 17, 1, 22, 5, 8, 0, 36, 14, 2, 11, 30, 9}, 55);
    EXPECT_EQ(Game, clicked);
    EXPECT_EQ(History.UndoCount(), 3U);

    ASSERT_TRUE(History.Undo(Game));
    EXPECT_EQ(Game, before);
    ASSERT_TRUE(History.Redo(Game));
    EXPECT_EQ(Game, clicked);
}

// 88 results plus 3 would make 91, so the chosen new game resets first. The readout then matches a
// fresh game of those three, and one undo restores all 88.
TEST_F(PastedList, InANewGameTheResetIsPartOfTheStep) {
    Click(std::vector<int>(88, 4));
    const TSpinGame before = Game;
    const TPasteVerdict verdict = JudgePaste(ParseResultList("1 2 3", false), Game.Results(), true);
    ASSERT_TRUE(History.EnterPaste(Game, verdict, 60));
    TSpinGame fresh;
    testing::Play(fresh, {1, 2, 3});
    EXPECT_EQ(Game.Results(), fresh.Results());
    EXPECT_EQ(Game.Readout(), fresh.Readout());
    ASSERT_TRUE(History.Undo(Game));
    EXPECT_EQ(Game, before);
}

struct TRefusedCase {
    const char* Name;
    TPasteVerdict Verdict;
};

// Two results in the game and a step that can be brought back: a refused paste neither enters
// nor remembers anything, and the step stays there to bring back.
TEST_F(PastedList, ARefusedVerdictChangesNothing) {
    // After the undo the game holds 7 7, with two steps to undo and one to redo. Each verdict
    // below was judged against results other than these, or cannot enter at all.
    Click({7, 7, 9});
    ASSERT_TRUE(History.Undo(Game));
    const TSpinGame before = Game;
    const TGameResults& game = Game.Results();
    const std::vector<int> five{5};
    const std::vector<TRefusedCase> cases{
        {"not results", JudgeList(std::vector<int>{1, 37}, game, false)},
        {"empty", JudgeList({}, game, false)},
        {"no room", JudgeList(std::vector<int>(89, 1), game, false)},
        {"longer than a game", JudgeList(std::vector<int>(91, 1), game, true)},
        {"judged before the last result", JudgeList(five, GameOf({7}), false)},
        {"judged before a result taken back", JudgeList(five, GameOf({7, 7, 9}), false)},
        {"judged for another game as long", JudgeList(five, GameOf({7, 8}), false)},
        {"a new game judged for a full game", JudgeList(five, GameOf(90), true)},
        {"judged for nothing", TPasteVerdict{}},
    };
    for (const TRefusedCase& row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_FALSE(History.EnterPaste(Game, row.Verdict, 60));
        EXPECT_EQ(Game, before);
        // A refused paste neither adds a step nor drops the step waiting to be redone.
        EXPECT_EQ(History.UndoCount(), 2U);
        EXPECT_EQ(History.RedoCount(), 1U);
    }
    // RecordSpins refuses a list with 37 as a whole: neither its 1 nor the 37 enters.
    EXPECT_FALSE(History.RecordSpins(Game, std::vector<int>{1, 37}, 60));
    EXPECT_EQ(Game, before);
}

TEST_F(PastedList, FillsTheGameExactlyToItsLimit) {
    Click({7, 7});
    // 2 + 88 fills the game exactly to kCapacity. Reaching the limit does not ask to close, and a
    // single result more is refused.
    ASSERT_TRUE(History.RecordSpins(Game, std::vector<int>(88, 1), 60));
    EXPECT_EQ(Game.Results().Size(), TGameResults::kCapacity);
    EXPECT_FALSE(Game.Readout().CloseRequested);
    EXPECT_FALSE(History.RecordSpins(Game, std::vector<int>{1}, 60));
    EXPECT_EQ(Game.Results().Size(), TGameResults::kCapacity);
}

} // namespace
} // namespace quintaro
