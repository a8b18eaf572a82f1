// SPDX-License-Identifier: MIT
#include "game/result_list.h"

#include "game/game_history.h"
#include "game_fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quintaro {
namespace {

struct TParseCase {
    const char* Name;
    std::string Text;
    bool NewestFirst;
    std::vector<int> Numbers;
    std::vector<TBadToken> BadTokens;
};

class ResultListParse : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ResultListParse, ReadsTheList) {
    const TParseCase& row = GetParam();
    const TResultList list = ParseResultList(row.Text, row.NewestFirst);
    EXPECT_EQ(list.Numbers, row.Numbers);
    EXPECT_EQ(list.BadTokens, row.BadTokens);
    EXPECT_EQ(list.BadTokenCount, row.BadTokens.size());
}

const std::string kLongToken = "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ"; // twenty letters of two bytes each

INSTANTIATE_TEST_SUITE_P(
    Lists, ResultListParse,
    ::testing::Values(
        TParseCase{"blanks", "17 0 5", false, {17, 0, 5}, {}},
        TParseCase{
            "every_separator", " 17,0;5\t3\n4\r\n36,,; 1 ", false, {17, 0, 5, 3, 4, 36, 1}, {}},
        TParseCase{"the_history_lines_zero", "Zero zero ZERO zErO 0", false, {0, 0, 0, 0, 0}, {}},
        TParseCase{"the_russian_zero", "Зеро зеро ЗЕРО зЕрО", false, {0, 0, 0, 0}, {}},
        TParseCase{"not_quite_a_zero",
                   "Зер Зероо Zеро ３",
                   false,
                   {},
                   {{1, "Зер"}, {2, "Зероо"}, {3, "Zеро"}, {4, "３"}}},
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
    const char* Text;
    std::size_t GameSize;
    bool NewGameChosen;
    TPasteVerdict Expected;
};

TEST(ResultList, VerdictEntersOnlyAGoodListWithRoom) {
    const std::vector<TVerdictCase> cases{
        {"1 2 3", 0, false, {true, false}},
        {"1 2 3", 87, false, {true, false}},
        {"1 2 3", 88, false, {false, false}},
        {"1 2 3", 88, true, {true, true}},
        {"1 2 3", 10, true, {true, false}}, // it fits: the game goes on
        {"1 2 37", 0, false, {false, false}},
        {"1 2 37", 89, true, {false, true}}, // the bad token still stops it
        {"", 0, false, {false, false}},
        {"x", 0, true, {false, false}},
    };
    for (const TVerdictCase& row : cases) {
        const TResultList list = ParseResultList(row.Text, false);
        const TPasteVerdict verdict =
            JudgePaste(list, PlanPaste(list.Numbers.size(), row.GameSize), row.NewGameChosen);
        SCOPED_TRACE(::testing::Message() << '"' << row.Text << "\" into " << row.GameSize
                                          << (row.NewGameChosen ? ", new game" : ""));
        EXPECT_EQ(verdict.CanEnter, row.Expected.CanEnter);
        EXPECT_EQ(verdict.NewGame, row.Expected.NewGame);
    }
    // A list longer than a whole game goes nowhere, a new game chosen or not.
    const std::vector<int> tooMany(kMoveLimit + 1, 4);
    const TResultList longList{tooMany, {}, 0};
    const TPasteVerdict verdict = JudgePaste(longList, PlanPaste(tooMany.size(), 0), true);
    EXPECT_FALSE(verdict.CanEnter);
    EXPECT_FALSE(verdict.NewGame);
}

// A list entered through the history, against the same results entered one by one.
class PastedList : public ::testing::Test {
protected:
    TSpinGame Game;
    TGameHistory History;

    void Click(const std::vector<int>& numbers, int threshold = 60) {
        for (const int number : numbers) {
            History.RecordSpin(Game, number, threshold);
        }
    }
};

TEST_F(PastedList, GivesTheSameGameAsTheSameClicksInOneStep) {
    Click({3, 19});
    const TSpinGame before = Game;
    const std::vector<int> list{0, 17, 1, 22, 5, 8, 0, 36, 14, 2, 11, 30, 9};
    History.RecordSpins(Game, list, 55);

    TSpinGame clicked = before;
    for (const int number : list) {
        clicked.RecordSpin(number, 55);
    }
    EXPECT_EQ(Game, clicked);
    EXPECT_EQ(History.UndoCount(), 3U);

    ASSERT_TRUE(History.Undo(Game));
    EXPECT_EQ(Game, before);
    ASSERT_TRUE(History.Redo(Game));
    EXPECT_EQ(Game, clicked);
}

TEST_F(PastedList, InANewGameTheResetIsPartOfTheStep) {
    Click(std::vector<int>(88, 4));
    const TSpinGame before = Game;
    History.RecordSpins(Game, std::vector<int>{1, 2, 3}, 60, true);
    TSpinGame fresh;
    testing::Play(fresh, {1, 2, 3});
    EXPECT_EQ(Game.Results(), fresh.Results());
    EXPECT_EQ(Game.Readout(), fresh.Readout());
    ASSERT_TRUE(History.Undo(Game));
    EXPECT_EQ(Game, before);
}

TEST_F(PastedList, ARefusedListChangesNothing) {
    Click({7, 7});
    const TSpinGame before = Game;
    EXPECT_THROW(History.RecordSpins(Game, std::vector<int>{1, 37}, 60), std::out_of_range);
    EXPECT_THROW(History.RecordSpins(Game, std::vector<int>(89, 1), 60), std::length_error);
    EXPECT_THROW(History.RecordSpins(Game, std::vector<int>(91, 1), 60, true), std::length_error);
    History.RecordSpins(Game, std::vector<int>{}, 60);
    EXPECT_EQ(Game, before);
    EXPECT_EQ(History.UndoCount(), 2U);
    History.RecordSpins(Game, std::vector<int>(88, 1), 60); // exactly to the limit
    EXPECT_EQ(Game.Results().Size(), TGameResults::kCapacity);
    EXPECT_FALSE(Game.Readout().CloseRequested);
}

} // namespace
} // namespace quintaro
