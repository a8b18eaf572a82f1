// SPDX-License-Identifier: MIT
#include "journal/journal_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintaro {
namespace {

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int time = 0; time < times; ++time) {
        out += text;
    }
    return out;
}

const std::vector<TJournalLine>& SampleLines() {
    static const std::vector<TJournalLine> lines{
        {"2024-05-01T21:03:07+03:00", "Стол 1", TJournalEvent::Start, -1, -1, 1, ""},
        {"2024-05-01T21:03:07+03:00", "Стол 1", TJournalEvent::Held, 0, -1, 1, ""},
        {"2024-05-01T21:03:08+03:00", "Стол 1", TJournalEvent::Spin, 17, 60, 2, ""},
        {"2024-05-01T21:03:09-05:30", "a, \"b\"", TJournalEvent::Reset, -1, -1, 3, ""},
        {"2024-05-01T21:03:09+00:00", "=SUM(A1)", TJournalEvent::Paste, 36, 51, 3, ""},
        {"2024-05-01T21:03:10+03:00", "'quoted", TJournalEvent::Undo, -1, -1, 4, ""},
        {"2024-05-01T21:03:11+03:00", "-1", TJournalEvent::Redo, -1, -1, 5, ""},
        {"2024-05-01T21:03:12+03:00", "@t", TJournalEvent::Resumed, -1, -1, 0, "3 late, 0 lost"},
    };
    return lines;
}

TEST(JournalFormat, EveryEventReadsBackAsWritten) {
    for (const TJournalLine& line : SampleLines()) {
        std::string text = FormatJournalLine(line);
        ASSERT_EQ(text.back(), '\n');
        text.pop_back();
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(ParseJournalLine(text), line) << text;
    }
}

// A spreadsheet opening the journal must not take a table's name for a formula.
TEST(JournalFormat, NamesThatLookLikeFormulasAreWrittenAsText) {
    for (const char* name : {"=SUM(A1)", "+1", "-1", "@t"}) {
        TJournalLine line{"t", name, TJournalEvent::Reset, -1, -1, 1, ""};
        EXPECT_NE(FormatJournalLine(line).find(std::string(",'") + name), std::string::npos)
            << name;
    }
}

// Any one byte changed, dropped or added is told by the check (or by the fields), never read as
// another line.
TEST(JournalFormat, AnyChangedByteMakesTheLineUnreadable) {
    const TJournalLine line = SampleLines()[2];
    std::string text = FormatJournalLine(line);
    text.pop_back();
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_EQ(ParseJournalLine(changed), std::nullopt) << changed;
        EXPECT_EQ(ParseJournalLine(text.substr(0, at)), std::nullopt) << at;
        std::string longer = text;
        longer.insert(at, "7");
        EXPECT_EQ(ParseJournalLine(longer), std::nullopt) << longer;
    }
}

TEST(JournalFormat, TheHeaderRowNamesItsVersion) {
    const std::string header = JournalHeaderRow();
    EXPECT_EQ(header, "time,table,event,result,threshold,step,note,quintaro-journal-1\n");
    const std::string columns = header.substr(0, header.rfind(',') + 1);
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {header.substr(0, header.size() - 1), 1},
        {header.substr(0, header.size() - 1) + "\r", 1},
        {columns + "quintaro-journal-2", 2},
        {columns + "quintaro-journal-12", 12},
        {columns + "quintaro-journal-0", std::nullopt},
        {columns + "quintaro-journal-x", std::nullopt},
        {columns + "quintaro-journal-", std::nullopt},
        {"time,result\n", std::nullopt},
        {"17 0 5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [row, version] : cases) {
        EXPECT_EQ(JournalHeaderVersion(row), version) << row;
    }
}

TEST(JournalFormat, TableNamesAreCleanedToOneShortLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Стол 1", "Стол 1"},
        {"  Стол\t2\r\n ", "Стол 2"},
        {"Стол\r\n2", "Стол  2"},
        {"\n\n", ""},
        {std::string(kLongestTableName + 10, 'x'), std::string(kLongestTableName, 'x')},
        // Cut at a whole character: "ж" is two bytes, and the cap falls inside the fiftieth.
        {"a" + Repeated("ж", 60), "a" + Repeated("ж", 49)},
    };
    for (const auto& [name, clean] : cases) {
        EXPECT_EQ(CleanTableName(name), clean) << name;
    }
}

} // namespace
} // namespace quintaro
