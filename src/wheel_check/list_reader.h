// SPDX-License-Identifier: MIT
// Reads a list of results of any length, from a file or a text, streaming: a text list read by the
// paste dialog's own token reader (game/result_tokens), or one column of a CSV table. It keeps the
// counts the wheel check needs and the first bad entries, named by line and place, so that its
// memory stays the same whatever the list's length.
#pragma once

#include "wheel_check/sector_scan.h"
#include "wheel_check/spin_tally.h"
#include "wheel_check/text_decoding.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

enum class TListFormat { Text, Csv };

// Where the list comes from. A file's encoding is told from its bytes, and a control character
// makes it binary. A pasted text is the toolkit's UTF-8, read as the paste dialog reads it: a
// control character is a bad entry of its own, and only a NUL, which no text has, makes it binary.
enum class TListSource { File, Pasted };

struct TReadOptions {
    TListFormat Format = TListFormat::Text;
    std::size_t Column = 0; // of a CSV table, from 0
    char Delimiter = ',';
    TListSource Source = TListSource::File;
};

// A token or CSV field that is not a result: its line and its place in the line (the token's or
// the column's number, from 1) and its text as shown.
struct TBadEntry {
    std::uint64_t Line = 0;
    std::uint64_t Place = 0;
    std::string Text;

    bool operator==(const TBadEntry&) const = default;
};

struct TListRead {
    TSpinTally Tally;
    std::vector<TBadEntry> BadEntries; // the first kShownBadTokens of them
    std::uint64_t BadCount = 0;
    std::uint64_t Lines = 0;
    std::string Header; // a first line that holds no result, skipped; empty when there is none
    TTextEncoding Encoding = TTextEncoding::Utf8;
    bool Binary = false; // reading stopped at a byte no text of its source has
};

// The longest token or field kept whole; anything longer is bad anyway.
inline constexpr std::size_t kKeptTokenBytes = 64;
// The columns of a CSV record looked at; the rest are skipped.
inline constexpr std::size_t kKeptColumns = 256;

// One CSV record's fields, read a character at a time (RFC 4180: quoted fields, doubled quotes,
// line breaks inside quotes; a bare carriage return is dropped).
class TCsvScanner {
public:
    explicit TCsvScanner(char delimiter) : FDelimiter(delimiter) {}

    // True when the character ends a record, which Fields() then holds until the next one.
    bool Take(char c);
    // Ends a last record without a line break; true when there was one.
    bool Flush();

    const std::vector<std::string>& Fields() const { return FFields; }
    std::uint64_t RecordLine() const { return FRecordLine; }
    bool Blank() const { return FFields.size() == 1 && FFields.front().empty(); }

private:
    void Append(char c);
    void EndField();
    bool EndRecord();
    void TakeQuote();

    char FDelimiter;
    std::vector<std::string> FFields{std::string()};
    std::uint64_t FLine = 1;
    std::uint64_t FRecordLine = 1;
    bool FStarted = false;
    bool FInQuotes = false;
    bool FAfterQuote = false;
    bool FFieldStarted = false;
    bool FComplete = false;
};

class TListReader {
public:
    explicit TListReader(const TReadOptions& options);

    // Takes the next bytes; false once the text has turned out binary, and nothing more is read.
    bool Feed(std::string_view bytes);
    TListRead Finish();

private:
    void Decide(std::string_view head);
    void Scan(std::string_view bytes);
    void ScanDecoded(std::string_view text, bool plain);
    std::string_view Decoded(std::string_view bytes);
    bool EndsReading(char control) const;
    void ScanText(std::string_view text);
    void ScanCsv(std::string_view text);
    void TakeToken(std::string_view token, bool ended);
    void EndToken();
    void EndLine();
    void TakeRecord();
    void Judge(std::string_view token, std::uint64_t line, std::uint64_t place, bool mayBeHeader);
    void NoteBad(std::vector<TBadEntry>& entries, std::uint64_t line, std::uint64_t place,
                 std::string_view token);

    TReadOptions FOptions;
    TListRead FRead;
    std::string FHead;
    bool FDecided = false;
    bool FUtf16 = false;
    TUtf16Decoder FUtf16Decoder{false};
    TEightBitDecoder FEightBitDecoder;
    std::string FDecoded;
    std::string FFolded;
    std::string FFoldedField;
    TCsvScanner FCsv;
    std::string FToken;
    std::uint64_t FLine = 1;
    std::uint64_t FPlace = 0;
    bool FSeenContent = false;   // a line with a token or a record has been read
    bool FLineHasResult = false; // on the first such line
    std::vector<TBadEntry> FFirstLineBad;
    std::uint64_t FFirstLineBadCount = 0;
};

// A whole text, in pieces, with progress in bytes and Cancel; nothing when cancelled.
std::optional<TListRead> ReadListText(std::string_view text, const TReadOptions& options,
                                      TCheckProgress& progress);

enum class TFileProblem { None, Missing, Folder, Unreadable, TooLarge, Empty, Binary, Cancelled };

// Files past this size are refused before they are read.
inline constexpr std::uint64_t kLargestListFile = std::uint64_t{4} << 30;

struct TFileRead {
    TFileProblem Problem = TFileProblem::None;
    TListRead List;
};

TFileRead ReadListFile(const std::filesystem::path& path, const TReadOptions& options,
                       TCheckProgress& progress);

// The first rows of a CSV table as its fields, for the user to choose the column of results, and
// the delimiter its first line uses most: comma, semicolon or tab.
// The likely column of results is the one whose fields are most often results, as the reader
// reads them.
struct TCsvPreview {
    char Delimiter = ',';
    std::vector<std::vector<std::string>> Rows;
    std::size_t LikelyColumn = 0;
    bool Binary = false;
};

TCsvPreview PreviewCsv(std::string_view head, std::size_t rows);

// How much of a file the preview reads.
inline constexpr std::size_t kPreviewBytes = 64 * 1024;

} // namespace quintaro
