// SPDX-License-Identifier: MIT
#include "journal/journal_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

// Builds one journal line through FormatJournalLine, with the same time on every line; -1 for
// result and threshold is what the tests pass for events that carry neither, such as start, undo
// and resumed.
std::string Line(TJournalEvent event, std::uint64_t step, int result = -1, int threshold = -1,
                 const std::string& table = "Стол 1", const std::string& note = {}) {
    return FormatJournalLine(
        {"2024-05-01T21:03:07+03:00", table, event, result, threshold, step, note});
}

// The threshold defaults to 60, so ThreeSpins reads back as {5, 60}, {17, 60}, {0, 60}.
std::string Spin(std::uint64_t step, int result, int threshold = 60) {
    return Line(TJournalEvent::Spin, step, result, threshold);
}

// A journal of a start and three spins, 5 17 0.
std::string ThreeSpins() {
    // The header, a start at step 1, then spins at steps 2, 3 and 4: four lines after the header,
    // the count the next test expects in read.Lines.
    return JournalHeaderRow() + Line(TJournalEvent::Start, 1) + Spin(2, 5) + Spin(3, 17) +
           Spin(4, 0);
}

// A journal of the first version as this program wrote it, byte for byte: every later program must
// read it the same, whatever it writes itself.
TEST(JournalReader, AFirstVersionJournalReadsAsItAlwaysHas) {
    // The last column of every line is its check, and the next tests show that a line whose check
    // no longer fits is counted as damaged; the text must stay exactly as written for the test to
    // mean anything.
    const std::string written = "time,table,event,result,threshold,step,note,quintaro-journal-1\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,start,,,1,,b36441a1\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,spin,17,60,2,,0dec322e\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,reset,,,3,,49cc8a39\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,paste,0,51,3,,ed61f1c1\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,paste,36,51,3,,e87f44d8\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,undo,,,4,,973ee5f3\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,redo,,,5,,b72ea52d\n"
                                "2024-05-01T21:03:07+03:00,Стол 1,spin,5,66,6,,6622a444\n";
    const TJournalRead read = ReadJournalText(written);
    EXPECT_EQ(read.Problem, TJournalProblem::None);
    EXPECT_EQ(read.Version, 1);
    // The reset splits the spins into two games; the undo at step 4 and the redo at step 5 take
    // the paste back and bring it back, so the second game is 0 and 36 at 51, then 5 at 66.
    ASSERT_EQ(read.Games.size(), 2u);
    EXPECT_EQ(read.Games[0].Spins, (std::vector<TJournalSpin>{{17, 60}}));
    EXPECT_EQ(read.Games[1].Spins, (std::vector<TJournalSpin>{{0, 51}, {36, 51}, {5, 66}}));
    EXPECT_EQ(read.DamagedLines, 0u);
}

TEST(JournalReader, ReadsTheSpinsWithTheirThresholds) {
    const TJournalRead read = ReadJournalText(ThreeSpins());
    ASSERT_EQ(read.Problem, TJournalProblem::None);
    EXPECT_EQ(read.Version, 1);
    EXPECT_EQ(read.Tables, std::vector<std::string>{"Стол 1"});
    ASSERT_EQ(read.Games.size(), 1u);
    EXPECT_EQ(read.Games[0].Spins, (std::vector<TJournalSpin>{{5, 60}, {17, 60}, {0, 60}}));
    EXPECT_EQ(read.Lines, 4u);
    EXPECT_FALSE(read.TornLastLine);
}

// A write cut short anywhere inside the last line leaves that line out, noted, and every line
// before it read; the line is never read as another result.
TEST(JournalReader, ATornLastLineIsSkippedWithANote) {
    const std::string whole = ThreeSpins();
    // Searching back from size - 2 passes over the final line break, so it finds the break ending
    // the line before; +1 is the last line's first byte.
    const std::size_t lastStart = whole.rfind('\n', whole.size() - 2) + 1;
    // Every cut keeps at least one byte of the last line and always drops its line break; at cut
    // == whole.size() - 1 only the break is gone, yet the 0 must still not be read.
    for (std::size_t cut = lastStart + 1; cut < whole.size(); ++cut) {
        const TJournalRead read = ReadJournalText(whole.substr(0, cut));
        ASSERT_EQ(read.Games.size(), 1u);
        EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{5, 17})) << cut;
        EXPECT_TRUE(read.TornLastLine) << cut;
        EXPECT_EQ(read.DamagedLines, 0u);
    }
}

TEST(JournalReader, ADamagedLineInsideIsSkippedAndCounted) {
    std::string text = ThreeSpins();
    const std::size_t third = text.find("spin,17");
    text[third + 5] = '2'; // 17 becomes 27: the check no longer fits
    const TJournalRead read = ReadJournalText(text);
    EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{5, 0}));
    EXPECT_EQ(read.DamagedLines, 1u);
    EXPECT_EQ(read.FirstDamagedLine, 4u);
}

TEST(JournalReader, WhatIsNoJournalOrANewerOneIsReportedNotGuessed) {
    const std::string header = JournalHeaderRow();
    std::string newer = header + Spin(1, 5);
    // The header ends in the version digit and a line break, so size - 2 is the digit: 1 becomes
    // 2, read as a newer version and not as a journal to guess at.
    newer[header.size() - 2] = '2';
    const std::vector<std::tuple<std::string, TJournalProblem, int>> cases{
        {"", TJournalProblem::NotJournal, 0},
        {"17 0 5\n", TJournalProblem::NotJournal, 0},
        {header.substr(0, header.size() - 1), TJournalProblem::NotJournal, 0}, // no line break
        {newer, TJournalProblem::NewerVersion, 2},
    };
    for (const auto& [text, problem, version] : cases) {
        const TJournalRead read = ReadJournalText(text);
        EXPECT_EQ(read.Problem, problem) << text;
        EXPECT_EQ(read.Version, version) << text;
        EXPECT_TRUE(read.Games.empty()) << text;
    }
}

// A spreadsheet or an editor may save the lines with CR LF: they read the same.
TEST(JournalReader, LinesEndedByCarriageReturnsRead) {
    std::string text;
    // Every line break becomes CR LF, the header's included.
    for (const char c : ThreeSpins()) {
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(JournalNumbers(ReadJournalText(text), std::nullopt), (std::vector<int>{5, 17, 0}));
}

// Fed a byte at a time, the reader reads what it reads whole.
TEST(JournalReader, PiecesOfAnyLengthReadAsTheWhole) {
    // The undo at step 5 takes back the 0, and "garbage" with no line break is a torn last line.
    const std::string text = ThreeSpins() + Line(TJournalEvent::Undo, 5) + "garbage";
    TJournalReader reader;
    for (const char c : text) {
        // One byte per call, so the reader has to carry each unfinished line over from one Feed to
        // the next until Finish.
        reader.Feed(std::string_view(&c, 1));
    }
    const TJournalRead bytewise = reader.Finish();
    const TJournalRead whole = ReadJournalText(text);
    EXPECT_EQ(bytewise.Games, whole.Games);
    EXPECT_TRUE(bytewise.TornLastLine);
    EXPECT_EQ(JournalNumbers(whole, std::nullopt), (std::vector<int>{5, 17}));
}

TEST(JournalReader, ALineTooLongIsSkippedWithoutBeingKept) {
    // A line three times the longest allowed counts as one damaged line; the spin after it, 9, is
    // still read.
    const std::string text =
        ThreeSpins() + std::string(kLongestJournalLine * 3, 'x') + "\n" + Spin(5, 9);
    const TJournalRead read = ReadJournalText(text);
    EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{5, 17, 0, 9}));
    EXPECT_EQ(read.DamagedLines, 1u);
}

TEST(JournalReader, TablesAreReadApartOrTogether) {
    // Lines of A and B alternate, with A started twice; Tables names each table once, in the order
    // first met, and JournalNumbers takes a table's index or std::nullopt for all tables in file
    // order.
    const std::string text =
        JournalHeaderRow() + Line(TJournalEvent::Start, 1, -1, -1, "A") +
        Line(TJournalEvent::Spin, 2, 5, 60, "A") + Line(TJournalEvent::Start, 1, -1, -1, "B") +
        Line(TJournalEvent::Spin, 2, 7, 60, "B") + Line(TJournalEvent::Start, 1, -1, -1, "A") +
        Line(TJournalEvent::Spin, 2, 9, 60, "A");
    const TJournalRead read = ReadJournalText(text);
    EXPECT_EQ(read.Tables, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(JournalNumbers(read, 0), (std::vector<int>{5, 9}));
    EXPECT_EQ(JournalNumbers(read, 1), (std::vector<int>{7}));
    EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{5, 7, 9}));
}

TEST(JournalReader, AResumedLineCountsWhatWasLateOrLost) {
    // The resumed line's note carries the counts of late and lost lines; of the four undos only
    // three find a spin to take back, so no result is left and one step stays unmatched.
    const std::string text = ThreeSpins() +
                             Line(TJournalEvent::Resumed, 0, -1, -1, "Стол 1", "3 late, 2 lost") +
                             Line(TJournalEvent::Undo, 5) + Line(TJournalEvent::Undo, 6) +
                             Line(TJournalEvent::Undo, 7) + Line(TJournalEvent::Undo, 8);
    const TJournalRead read = ReadJournalText(text);
    EXPECT_EQ(read.LateLines, 3u);
    EXPECT_EQ(read.LostLines, 2u);
    EXPECT_EQ(read.UnmatchedSteps, 1u); // three spins, four undos: one had lines lost before it
    EXPECT_EQ(JournalNumbers(read, std::nullopt), std::vector<int>{});
}

} // namespace
} // namespace quintaro
