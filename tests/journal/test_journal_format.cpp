// SPDX-License-Identifier: MIT
#include "journal/journal_format.h"
#include "journal/journal_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

namespace quintaro {
namespace {

// Returns an empty string when times is zero or negative.
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int time = 0; time < times; ++time) {
        out += text;
    }
    return out;
}

const std::vector<TJournalLine>& SampleLines() {
    // One line per event kind, with table names holding a comma and quotes, formula-like starts
    // and a leading apostrophe; a result and threshold of -1 mean none, and only the Resumed line
    // carries a note.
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
        // Each formatted line ends in exactly one newline and holds no other, so the text without
        // it must parse back to an equal line.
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
        // The name must follow its comma behind an apostrophe, e.g. ",'=SUM(A1)".
        EXPECT_NE(FormatJournalLine(line).find(std::string(",'") + name), std::string::npos)
            << name;
    }
}

// Any one byte changed, dropped or added is told by the check (or by the fields), never read as
// another line.
TEST(JournalFormat, AnyChangedByteMakesTheLineUnreadable) {
    // The Spin sample is used because it fills every numeric field, result 17 and threshold 60.
    const TJournalLine line = SampleLines()[2];
    std::string text = FormatJournalLine(line);
    text.pop_back();
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // XOR with 0x01 flips the lowest bit, so every byte really changes, e.g. '7' becomes '6'.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_EQ(ParseJournalLine(changed), std::nullopt) << changed;
        // Every proper prefix is tried, the empty one included when at is 0.
        EXPECT_EQ(ParseJournalLine(text.substr(0, at)), std::nullopt) << at;
        std::string longer = text.substr(0, at);
        // A '7' is inserted before each position in turn, including the very start.
        longer += '7';
        longer += text.substr(at);
        EXPECT_EQ(ParseJournalLine(longer), std::nullopt) << longer;
    }
}

TEST(JournalFormat, TheHeaderRowNamesItsVersion) {
    const std::string header = JournalHeaderRow();
    EXPECT_EQ(header, "time,table,event,result,threshold,step,note,quintaro-journal-1\n");
    // Keeps everything up to and including the last comma, so only the version suffix varies among
    // the cases.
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
    // Ends are trimmed, a tab inside becomes one space, and each of \r and \n inside becomes its
    // own space, so "Стол\r\n2" keeps two.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Стол 1", "Стол 1"},
        {"  Стол\t2\r\n ", "Стол 2"},
        {"Стол\r\n2", "Стол  2"},
        {"\n\n", ""},
        {std::string(kLongestTableName + 10, 'x'), std::string(kLongestTableName, 'x')},
        // Cut at a whole character: "ж" is two bytes, and the cap falls inside the fiftieth.
        {std::string("a").append(Repeated("ж", 60)), std::string("a").append(Repeated("ж", 49))},
    };
    for (const auto& [name, clean] : cases) {
        EXPECT_EQ(CleanTableName(name), clean) << name;
    }
}

#ifndef _WIN32
// The local time with its offset from UTC, whole or in half hours, ahead or behind, in summer time
// and out of it.
TEST(JournalFormat, TimesAreLocalWithTheirOffset) {
    // TZ is saved and restored afterwards, so later tests keep the zone they started with.
    const std::string saved = std::getenv("TZ") != nullptr ? std::getenv("TZ") : "";
    const auto at = [](std::int64_t seconds) {
        return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
    };
    const std::int64_t july = 1719835200; // 2024-07-01T12:00:00Z
    // In POSIX TZ strings the sign is inverted: "MSK-3" is three hours ahead, so 12:00Z reads
    // 15:00+03:00. EST5EDT is on daylight time in July, giving 08:00-04:00, and 183 days later, on
    // December 31, on standard time, giving 07:00-05:00.
    const std::vector<std::tuple<const char*, std::int64_t, const char*>> cases{
        {"UTC0", 0, "1970-01-01T00:00:00+00:00"},
        {"MSK-3", july, "2024-07-01T15:00:00+03:00"},
        {"IST-5:30", july, "2024-07-01T17:30:00+05:30"},
        {"EST5EDT,M3.2.0,M11.1.0", july, "2024-07-01T08:00:00-04:00"},
        {"EST5EDT,M3.2.0,M11.1.0", july + 183 * 86400, "2024-12-31T07:00:00-05:00"},
    };
    for (const auto& [zone, seconds, text] : cases) {
        setenv("TZ", zone, 1);
        // tzset makes the new TZ value take effect for the local time conversions that follow.
        tzset();
        EXPECT_EQ(LocalTimeText(at(seconds)), text) << zone;
    }
    // An empty saved value is taken to mean TZ was not set at all.
    if (saved.empty()) {
        unsetenv("TZ");
    } else {
        setenv("TZ", saved.c_str(), 1);
    }
    tzset();
}
#endif

} // namespace
} // namespace quintaro
