// SPDX-License-Identifier: MIT
// The list reader on a table of files: text and CSV, each encoding, line ends, marks, headers,
// bad entries, binary and empty ones; whole or a byte at a time.
#include "wheel_check/list_reader.h"

#include "game/result_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quintaro {
namespace {

using namespace std::string_literals;

// ASCII as UTF-16, each character followed or preceded by its zero byte.
std::string Utf16(std::string_view ascii, bool bigEndian) {
    // Each ASCII byte becomes two bytes, so "1 2" written little-endian is the six bytes '1', 0, '
    // ', 0, '2', 0. The suffixed "\0"s is a one-byte string holding the zero; a bare "\0" converts
    // to an empty std::string.
    std::string bytes;
    for (const char c : ascii) {
        bytes += bigEndian ? "\0"s + c : std::string(1, c) + '\0';
    }
    return bytes;
}

// One row of the reader table: the bytes fed, the options, and what Finish must report. Encoding
// and Binary have defaults, so most rows leave them out.
struct TReaderCase {
    const char* Name;
    std::string Bytes;
    TReadOptions Options;
    std::uint64_t Results;
    std::vector<TBadEntry> Bad;
    std::string Header;
    TTextEncoding Encoding = TTextEncoding::Utf8;
    bool Binary = false;
};

// Default options read plain text. The CSV ones give format, column and delimiter in that order,
// the column counted from zero: kSecondColumn takes "17" from "2024-01-01,17".
const TReadOptions kText{};
const TReadOptions kSecondColumn{TListFormat::Csv, 1, ','};
const TReadOptions kSemicolons{TListFormat::Csv, 0, ';'};
const TReadOptions kFirstColumn{TListFormat::Csv, 0, ','};

// Three thousand "Ж": one run of six thousand bytes.
const std::string kLongUtf8Run = [] {
    // Built by a lambda called once, so the table below can hold the run as an ordinary string.
    std::string run;
    for (int i = 0; i < 3000; ++i) {
        run += "Ж";
    }
    return run;
}();

// Both tests that follow run every row, so a row added here is checked whole and a byte at a time.
const std::vector<TReaderCase> kCases{
    {"text", "17 0 36\n5,zero;ZERO\n", kText, 6, {}, ""},
    {"crlf and blank lines", "17\r\n\r\n\r\n4\r\n", kText, 2, {}, ""},
    {"bad tokens by line and place",
     "1 2 x\n\n37 00 3\n",
     kText,
     3,
     {{1, 3, "x"}, {3, 1, "37"}, {3, 2, "00"}},
     ""},
    {"header", "Results of table four\n1 2\n", kText, 2, {}, "Results of table…"},
    {"a first line with a result has no header", "spin 7\n", kText, 1, {{1, 1, "spin"}}, ""},
    {"long token cut as shown",
     "1 12345678901234567890123\n",
     kText,
     1,
     {{1, 2, "1234567890123456…"}},
     ""},
    {"utf-8 mark",
     "\xEF\xBB\xBF"
     "3 4",
     kText,
     2,
     {},
     ""},
    {"windows-1251 header",
     "\xD1\xEF\xE8\xED\n9\n",
     kText,
     1,
     {},
     "Спин",
     TTextEncoding::Windows1251},
    {"utf-8 header", "Спин\n9\n", kText, 1, {}, "Спин"},
    {"windows-1251 zero words in any case",
     "\xC7\xE5\xF0\xEE 5\n\xE7\xC5\xD0\xEE;\xE7\xE5\xF0\xEE\n",
     kText,
     4,
     {},
     "",
     TTextEncoding::Windows1251},
    {"a windows-1251 no-break space separates",
     "5\xA0"
     "7\n",
     kText,
     2,
     {},
     "",
     TTextEncoding::Windows1251},
    {"a utf-8 header over windows-1251 results",
     "Спин\n\xC7\xE5\xF0\xEE 5\n",
     kText,
     2,
     {},
     "Спин"},
    {"windows-1251 bad entries shown as written",
     "1 \xC7\xE5\xF0\n",
     kText,
     1,
     {{1, 2, "Зер"}},
     "",
     TTextEncoding::Windows1251},
    // A run of letters longer than the decoder holds is told by its start.
    {"a long utf-8 run", kLongUtf8Run + " 5\n", kText, 1, {{1, 1, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ…"}}, ""},
    {"a long windows-1251 run",
     std::string(5000, '\xC6') + " 5\n",
     kText,
     1,
     {{1, 1, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ…"}},
     "",
     TTextEncoding::Windows1251},
    {"folded digits and separators, a line separator ending a line",
     "１７，３\u3000\u00a0٣\u2028x\n",
     kText,
     3,
     {{2, 1, "x"}},
     ""},
    {"a header token past the kept length ends in another encoding",
     "Спин " + std::string(66, '1') + "\xC9\xC8\n9\n",
     kText,
     1,
     {},
     "Спин 11111111111…"},
    {"utf-16 little-endian mark",
     "\xFF\xFE" + Utf16("1 2 3\r\n", false),
     kText,
     3,
     {},
     "",
     TTextEncoding::Utf16LittleEndian},
    {"utf-16 big-endian mark",
     "\xFE\xFF" + Utf16("1\nx\n", true),
     kText,
     1,
     {{2, 1, "x"}},
     "",
     TTextEncoding::Utf16BigEndian},
    {"utf-16 without a mark",
     Utf16("12 13", false),
     kText,
     2,
     {},
     "",
     TTextEncoding::Utf16LittleEndian},
    {"binary, a token cut by its first byte",
     "1 2\0\x01\x02 3"s,
     kText,
     1,
     {},
     "",
     TTextEncoding::Utf8,
     true},
    // Read whole, the piece holding the NUL is decoded further than it is read.
    {"binary before a windows-1251 byte",
     "zero\0\n\xD8="s,
     kText,
     0,
     {},
     "",
     TTextEncoding::Utf8,
     true},
    {"empty", "", kText, 0, {}, ""},
    {"csv with a header",
     "date,number\n2024-01-01,17\n2024-01-01,0\n",
     kSecondColumn,
     2,
     {},
     "number"},
    {"csv without a header, no last line break", "a,1\nb,36", kSecondColumn, 2, {}, ""},
    {"csv quoted fields and a missing one",
     "\"x, y\",\"5\"\n\"q\"\"\",\nonly\n",
     kSecondColumn,
     1,
     {{2, 2, ""}, {3, 2, ""}},
     ""},
    {"csv semicolons, crlf, padded", "  7 ;a\r\n\r\n8;b\r\n", kSemicolons, 2, {}, ""},
    {"csv bad field", "4\nfour\n", kSemicolons, 1, {{2, 1, "four"}}, ""},
    {"csv a quoted field opening every line", "\"5\"\n\"17\",x\n", kFirstColumn, 2, {}, ""},
    {"csv fields folded, not the table",
     "１７　;a\n\"３，4\";b\n",
     kSemicolons,
     1,
     {{2, 1, "3,4"}},
     ""},
};

void ExpectRead(const TReaderCase& c, const TListRead& read) {
    EXPECT_EQ(read.Tally.Total(), c.Results);
    EXPECT_EQ(read.BadEntries, c.Bad);
    // BadCount counts every bad entry, while BadEntries is capped (see the test with 80 bad
    // tokens), so this holds only while a row's bad entries fit under the cap.
    EXPECT_EQ(read.BadCount, c.Bad.size());
    EXPECT_EQ(read.Header, c.Header);
    EXPECT_EQ(read.Encoding, c.Encoding);
    EXPECT_EQ(read.Binary, c.Binary);
}

TEST(ListReader, ReadsEveryCaseOfTheTable) {
    for (const TReaderCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        // A fresh reader for each row, so no state carries over from the row before.
        TListReader reader(c.Options);
        reader.Feed(c.Bytes);
        ExpectRead(c, reader.Finish());
    }
}

// The file arrives in pieces of any size: a mark, a UTF-16 unit or a CSV quote split between
// two pieces reads as if whole.
TEST(ListReader, ReadsTheSameAByteAtATime) {
    for (const TReaderCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        TListReader reader(c.Options);
        for (const char byte : c.Bytes) {
            // The view points at the loop's own copy of the byte, which only lives for this call.
            reader.Feed(std::string_view(&byte, 1));
        }
        ExpectRead(c, reader.Finish());
    }
}

TEST(ListReader, CountsTheOrderOfResultsAndKeepsOnlyTheFirstBadOnes) {
    std::string text = "0 32 15\n";
    for (int i = 0; i < 80; ++i) {
        text += "bad ";
    }
    TListReader reader(kText);
    reader.Feed(text);
    const TListRead read = reader.Finish();
    EXPECT_EQ(read.Tally.NearPairs(), 2U);
    EXPECT_EQ(read.BadCount, 80U);
    EXPECT_EQ(read.BadEntries.size(), kShownBadTokens);
    EXPECT_EQ(read.BadEntries.back().Place, kShownBadTokens);
    // The text ends without a line break, yet its last line still counts.
    EXPECT_EQ(read.Lines, 2U);
}

// The encodings a list is written in, each with a writer from UTF-8; Windows-1251 writes only
// what it has, ASCII, the Cyrillic letters and the no-break space.
enum class TWritten { Utf8, Utf8Marked, Utf16LittleEndian, Utf16BigEndian, Windows1251 };

// Returns nullopt when the text has a character the encoding cannot write, so the caller skips
// that pairing. ReadUtf8Char gives each character's code and byte length, and the loop steps by
// that length.
std::optional<std::string> Written(std::string_view utf8, TWritten encoding) {
    std::string bytes = encoding == TWritten::Utf8Marked          ? "\xEF\xBB\xBF"
                        : encoding == TWritten::Utf16LittleEndian ? "\xFF\xFE"
                        : encoding == TWritten::Utf16BigEndian    ? "\xFE\xFF"
                                                                  : "";
    for (std::size_t at = 0; at < utf8.size();) {
        const TUtf8Char character = ReadUtf8Char(utf8, at);
        const char32_t code = character.Code;
        const std::string_view written = utf8.substr(at, character.Length);
        at += character.Length;
        if (encoding == TWritten::Utf8 || encoding == TWritten::Utf8Marked) {
            bytes += written;
        } else if (encoding == TWritten::Windows1251) {
            // Only codes below 0x80, the no-break space and the letters from U'А' to U'я' pass;
            // anything else has no byte here.
            if (code >= 0x80 && code != 0xA0 && (code < U'А' || code > U'я')) {
                return std::nullopt;
            }
            // ASCII and 0xA0 keep their value as the byte. Letters shift so U'А' (0x410) becomes
            // 0xC0 and U'я' (0x44F) becomes 0x44F - 0x410 + 0xC0 = 0xFF.
            bytes += static_cast<char>(code < U'А' ? code : code - U'А' + 0xC0);
        } else {
            const bool big = encoding == TWritten::Utf16BigEndian;
            // Writes one 16-bit unit in the chosen byte order: high byte first for big-endian, low
            // byte first otherwise.
            const auto unit = [&](char32_t u) {
                bytes += static_cast<char>(big ? u >> 8 : u & 0xFF);
                bytes += static_cast<char>(big ? u & 0xFF : u >> 8);
            };
            // Codes past 0xFFFF need a surrogate pair: 0x1D7CF minus 0x10000 is 0xD7CF, whose top
            // ten bits give 0xD800 + 0x35 = 0xD835 and whose low ten give 0xDC00 + 0x3CF = 0xDFCF.
            if (code >= 0x10000) {
                unit(0xD800 + ((code - 0x10000) >> 10));
                unit(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                unit(code);
            }
        }
    }
    return bytes;
}

// Each spelling must read as the result 0, whatever its letter case or script.
const char* const kZeroSpellings[] = {"Zero", "zero", "ZERO", "zErO",    "Зеро",
                                      "зеро", "ЗЕРО", "зЕрО", "ｚｅｒｏ"};
// Each entry is one way of writing the number 17, one of them a single character.
const char* const kSeventeens[] = {"17", "１７", "١٧", "१७", "𝟏𝟕", "⑰", "¹⁷"};
const char* const kSeparators[] = {" ", ",", ";", "\t", "\r\n", "\u00a0", "\u3000", "，", "；"};

// Every spelling of zero, every way of writing 17 and every separator, in every encoding it can
// be written in: the wheel check reads 0, 17 and 3 from each, whole and a byte at a time, and the
// paste dialog's reader reads the same from its UTF-8.
TEST(ListReader, ReadsEveryEncodingZeroSpellingAndDigitForm) {
    constexpr TWritten kEncodings[] = {TWritten::Utf8, TWritten::Utf8Marked,
                                       TWritten::Utf16LittleEndian, TWritten::Utf16BigEndian,
                                       TWritten::Windows1251};
    // Counts the encodings that could write each text. The check at the end needs it to exceed the
    // number of texts, so the loop cannot pass while skipping every encoding.
    std::size_t read = 0;
    for (const char* zero : kZeroSpellings) {
        for (const char* seventeen : kSeventeens) {
            for (const char* separator : kSeparators) {
                const std::string text =
                    std::string(zero) + separator + seventeen + separator + "3\n";
                SCOPED_TRACE(text);
                // The paste dialog's parser is asserted first, so a text it misreads stops here
                // before the encoding loop runs.
                ASSERT_EQ(ParseResultList(text, false).Numbers, (std::vector<int>{0, 17, 3}));
                for (const TWritten encoding : kEncodings) {
                    const std::optional<std::string> bytes = Written(text, encoding);
                    if (!bytes) {
                        continue;
                    }
                    SCOPED_TRACE(static_cast<int>(encoding));
                    // The first pass feeds the whole text in one piece; the second feeds one byte
                    // at a time.
                    for (const std::size_t piece : {bytes->size(), std::size_t{1}}) {
                        TListReader reader(kText);
                        for (std::size_t at = 0; at < bytes->size(); at += piece) {
                            // substr clamps at the end of the view, so a short last piece is read
                            // as it is.
                            reader.Feed(std::string_view(*bytes).substr(at, piece));
                        }
                        const TListRead list = reader.Finish();
                        EXPECT_EQ(list.BadCount, 0U);
                        EXPECT_EQ(list.Tally.Total(), 3U);
                        EXPECT_EQ(list.Tally.Counts()[0], 1U);
                        EXPECT_EQ(list.Tally.Counts()[17], 1U);
                        EXPECT_EQ(list.Tally.Counts()[3], 1U);
                    }
                    ++read;
                }
            }
        }
    }
    // The two UTF-8 writers and the two UTF-16 writers can write every text, so each text adds at
    // least four.
    EXPECT_GT(read, std::size(kZeroSpellings) * std::size(kSeventeens) * std::size(kSeparators));
}

// A pasted text is read as the paste dialog reads it: a control character is a bad entry of its
// own and the results around it are kept. A file with one is binary, and so is a pasted NUL.
TEST(ListReader, TakesAPastedControlCharacterAsABadEntry) {
    // The literal is split so the hex escape stops at \x01; joined, the digits 19 would be taken
    // into the escape. The control character is the fourth token, and 5, 7, 12, 19, 3 and 4 make
    // six results.
    const std::string text = "5 7 12\x01"
                             "19 3 4\n";
    TReadOptions pasted;
    pasted.Source = TListSource::Pasted;
    TCheckProgress progress;
    const std::optional<TListRead> read = ReadListText(text, pasted, progress);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->Binary);
    EXPECT_EQ(read->Tally.Total(), 6U);
    EXPECT_EQ(read->BadEntries, (std::vector<TBadEntry>{{1, 4, "U+0001"}}));
    const TResultList paste = ParseResultList(text, false);
    EXPECT_EQ(paste.Numbers.size(), read->Tally.Total());
    EXPECT_EQ(paste.BadTokens, (std::vector<TBadToken>{{4, "U+0001"}}));

    const std::optional<TListRead> file = ReadListText(text, kText, progress);
    EXPECT_TRUE(file->Binary);
    EXPECT_EQ(file->Tally.Total(), 2U); // what came before the byte; the file is refused
    EXPECT_TRUE(ReadListText("1 2\0 3"s, pasted, progress)->Binary);
    // A pasted text's encoding is not guessed: ASCII with NULs between is no UTF-16 to it.
    EXPECT_TRUE(ReadListText("1\0 \0"s, pasted, progress)->Binary);
    EXPECT_EQ(ReadListText("\xEF\xBB\xBF"
                           "5",
                           pasted, progress)
                  ->Tally.Total(),
              1U);
}

// Each test gets its own folder under the temporary directory, named by a random number and the
// test's name, and removed in TearDown.
class ListFile : public testing::Test {
protected:
    void SetUp() override {
        FFolder = std::filesystem::temp_directory_path() /
                  ("wheel-check-" + std::to_string(std::random_device{}()) +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(FFolder);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Write(const char* name, const std::string& bytes) const {
        const std::filesystem::path path = FFolder / name;
        // Binary mode writes the bytes as given, with no line-end translation. The temporary
        // stream closes at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path FFolder;
};

TEST_F(ListFile, NamesEachProblemOfAFile) {
    const struct {
        std::filesystem::path Path;
        TFileProblem Problem;
    } cases[] = {
        {Write("list.txt", "1 2 3\n"), TFileProblem::None},
        {Write("empty.txt", ""), TFileProblem::Empty},
        {Write("blank.txt", "\n \n\xEF\xBB\xBF"), TFileProblem::Empty},
        {Write("picture.png", "\x89PNG\r\n\x1A\n\0\0"s), TFileProblem::Binary},
        {FFolder / "missing.txt", TFileProblem::Missing},
        {FFolder, TFileProblem::Folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path.filename().string());
        TCheckProgress progress;
        EXPECT_EQ(ReadListFile(c.Path, kText, progress).Problem, c.Problem);
    }
}

TEST_F(ListFile, ReportsProgressInBytesAndStopsWhenCancelled) {
    // Built by appending: MinGW's GCC 12 warns, wrongly, that "1 " + a long string overruns the
    // short string's buffer (-Warray-bounds).
    std::string text = "1 ";
    // 3 << 20 is 3 145 728 sevens, one token far past any number, so the read ends with a single
    // bad entry. The file is 3 145 730 bytes, and both Done and Total must reach that figure.
    text.append(3 << 20, '7');
    const std::filesystem::path path = Write("long.txt", text);
    TCheckProgress progress;
    const TFileRead read = ReadListFile(path, kText, progress);
    EXPECT_EQ(progress.Done, text.size());
    EXPECT_EQ(progress.Total, text.size());
    EXPECT_EQ(read.List.BadCount, 1U);
    TCheckProgress cancelled;
    // Cancelled is already set before the read starts. ReadListFile then reports Cancelled, and
    // ReadListText returns no list at all.
    cancelled.Cancelled = true;
    EXPECT_EQ(ReadListFile(path, kText, cancelled).Problem, TFileProblem::Cancelled);
    EXPECT_FALSE(ReadListText(text, kText, cancelled).has_value());
}

TEST(PreviewCsv, TellsTheDelimiterAndShowsTheFirstRows) {
    // The mark is dropped, so the first field is "a". The blank line is no row, so a limit of 3
    // rows keeps a;b;c, 1;2;3 and 4;5;6 but not 7;8;9.
    const TCsvPreview semicolons = PreviewCsv("\xEF\xBB\xBF"
                                              "a;b;c\n1;2;3\n\n4;5;6\n7;8;9\n",
                                              3);
    EXPECT_EQ(semicolons.Delimiter, ';');
    ASSERT_EQ(semicolons.Rows.size(), 3U);
    EXPECT_EQ(semicolons.Rows[0], (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(semicolons.Rows[2], (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(PreviewCsv("x\ty\n", 5).Delimiter, '\t');
    // A UTF-16 file is decoded before it is split, so its last row reads as plain "1" and "2".
    const TCsvPreview utf16 = PreviewCsv("\xFF\xFE" + Utf16("n,m\r\n1,2", false), 5);
    EXPECT_EQ(utf16.Rows.back(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(PreviewCsv("1,2\0"s, 5).Binary);
}

} // namespace
} // namespace quintaro
