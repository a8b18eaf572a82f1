// SPDX-License-Identifier: MIT
// The streaming reader of a list of results, from a file or a text.
#include "wheel_check/list_reader.h"

#include "game/result_list.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace quintaro {

namespace {

enum class TByteKind : unsigned char { Token, Separator, LineBreak, Binary };

constexpr std::array<TByteKind, 256> kTextKinds = [] {
    std::array<TByteKind, 256> kinds{};
    for (std::size_t byte = 0; byte < kinds.size(); ++byte) {
        kinds[byte] = IsBinaryByte(static_cast<unsigned char>(byte)) ? TByteKind::Binary
                      : kResultSeparators.find(static_cast<char>(byte)) != std::string_view::npos
                          ? TByteKind::Separator
                          : TByteKind::Token;
    }
    kinds['\n'] = TByteKind::LineBreak;
    return kinds;
}();

constexpr std::size_t kPieceBytes = 1 << 20;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A token kept only to the cap may end inside a UTF-8 sequence: the part is dropped, so that a
// long UTF-8 token is not taken for Windows-1251.
std::string_view WithoutPartialEnd(std::string_view raw) {
    if (raw.size() < kKeptTokenBytes) {
        return raw;
    }
    for (std::size_t back = 1; back <= 4 && back <= raw.size(); ++back) {
        if ((static_cast<unsigned char>(raw[raw.size() - back]) & 0xC0) != 0x80) {
            return IsValidUtf8(raw.substr(raw.size() - back)) ? raw
                                                              : raw.substr(0, raw.size() - back);
        }
    }
    return raw;
}

// The text as the user sees it: UTF-8 as it is, anything else read as Windows-1251.
std::string Shown(std::string_view whole, bool& windows1251) {
    const std::string_view raw = WithoutPartialEnd(whole);
    if (IsValidUtf8(raw)) {
        return ShownTokenText(raw);
    }
    windows1251 = true;
    return ShownTokenText(Windows1251ToUtf8(raw));
}

} // namespace

TListReader::TListReader(const TReadOptions& options)
    : FOptions(options), FCsv(options.Delimiter) {}

void TListReader::NoteBad(std::vector<TBadEntry>& entries, std::uint64_t line, std::uint64_t place,
                          std::string_view token) {
    // Kept as far as a token cut by a piece's end is kept, so that the text shown, and the
    // encoding told from it, are the same however the file arrives.
    if (entries.size() < kShownBadTokens) {
        entries.push_back({line, place, std::string(token.substr(0, kKeptTokenBytes))});
    }
}

// A first line with no result at all is a header; until it is known, its bad tokens wait.
void TListReader::Judge(std::string_view token, std::uint64_t line, std::uint64_t place,
                        bool mayBeHeader) {
    if (const std::optional<int> number = ResultOfToken(token)) {
        FRead.Tally.Add(*number);
        FLineHasResult = true;
    } else if (mayBeHeader) {
        ++FFirstLineBadCount;
        NoteBad(FFirstLineBad, line, place, token);
    } else {
        ++FRead.BadCount;
        NoteBad(FRead.BadEntries, line, place, token);
    }
}

void TListReader::EndToken() {
    if (FToken.empty()) {
        return;
    }
    ++FPlace;
    Judge(FToken, FLine, FPlace, !FSeenContent);
    FToken.clear();
}

void TListReader::EndLine() {
    EndToken();
    if (!FSeenContent && FPlace > 0) {
        FSeenContent = true;
        if (FLineHasResult) {
            FRead.BadCount += FFirstLineBadCount;
            for (const TBadEntry& entry : FFirstLineBad) {
                NoteBad(FRead.BadEntries, entry.Line, entry.Place, entry.Text);
            }
        } else {
            for (const TBadEntry& entry : FFirstLineBad) {
                FRead.Header += (FRead.Header.empty() ? "" : " ") + entry.Text;
            }
        }
        FFirstLineBad.clear();
    }
    ++FLine;
    FPlace = 0;
}

// Whole tokens inside the piece are judged where they lie; only one cut by the piece's end is
// copied, and only as far as it is kept.
void TListReader::TakeToken(std::string_view token, bool ended) {
    if (ended && FToken.empty()) {
        ++FPlace;
        Judge(token, FLine, FPlace, !FSeenContent);
        return;
    }
    FToken.append(token.substr(0, kKeptTokenBytes - std::min(kKeptTokenBytes, FToken.size())));
    if (ended) {
        EndToken();
    }
}

void TListReader::ScanText(std::string_view text) {
    const auto kind = [&](std::size_t at) {
        return kTextKinds[static_cast<unsigned char>(text[at])];
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        while (at < text.size() && kind(at) == TByteKind::Token) {
            ++at;
        }
        // A token is ended by a separator or a line break; a byte no text has ends the reading
        // instead, the token with it.
        if (at > start || at == text.size()) {
            TakeToken(text.substr(start, at - start),
                      at < text.size() && kind(at) != TByteKind::Binary);
            continue;
        }
        switch (kind(at++)) {
        case TByteKind::Separator:
            EndToken();
            break;
        case TByteKind::LineBreak:
            EndLine();
            break;
        default:
            FRead.Binary = true;
            return;
        }
    }
}

void TListReader::TakeRecord() {
    if (FCsv.Blank()) {
        return;
    }
    const std::vector<std::string>& fields = FCsv.Fields();
    const std::string_view field =
        FOptions.Column < fields.size() ? Trimmed(fields[FOptions.Column]) : std::string_view();
    FLineHasResult = false;
    Judge(field, FCsv.RecordLine(), FOptions.Column + 1, !FSeenContent);
    FPlace = 1;
    FLine = FCsv.RecordLine();
    EndLine();
}

void TListReader::ScanCsv(std::string_view text) {
    for (const char c : text) {
        if (IsBinaryByte(static_cast<unsigned char>(c))) {
            FRead.Binary = true;
            return;
        }
        if (FCsv.Take(c)) {
            TakeRecord();
        }
    }
}

void TListReader::Decide(std::string_view head) {
    const TEncodingGuess guess = GuessEncoding(head);
    FDecided = true;
    FRead.Encoding = guess.Encoding;
    FUtf16 = guess.Encoding != TTextEncoding::Utf8;
    FDecoder = TUtf16Decoder(guess.Encoding == TTextEncoding::Utf16BigEndian);
    Scan(head.substr(guess.MarkLength));
}

void TListReader::Scan(std::string_view text) {
    if (FUtf16) {
        FDecoded.clear();
        FRead.Binary = !FDecoder.Decode(text, FDecoded);
        text = FDecoded;
    }
    if (FOptions.Format == TListFormat::Text) {
        ScanText(text);
    } else {
        ScanCsv(text);
    }
}

bool TListReader::Feed(std::string_view bytes) {
    if (FRead.Binary) {
        return false;
    }
    if (FDecided) {
        Scan(bytes);
        return !FRead.Binary;
    }
    // The encoding is told from the first four bytes, however the text is cut into pieces.
    const std::size_t wanted = std::min<std::size_t>(4 - FHead.size(), bytes.size());
    FHead.append(bytes.substr(0, wanted));
    if (FHead.size() == 4) {
        Decide(FHead);
        Feed(bytes.substr(wanted));
    }
    return !FRead.Binary;
}

TListRead TListReader::Finish() {
    if (!FDecided) {
        Decide(FHead);
    }
    if (!FRead.Binary) {
        if (FOptions.Format == TListFormat::Csv && FCsv.Flush()) {
            TakeRecord();
        } else if (FOptions.Format == TListFormat::Text && (!FToken.empty() || FPlace > 0)) {
            EndLine();
        }
    }
    FRead.Lines = FLine - 1;
    bool windows1251 = false;
    for (TBadEntry& entry : FRead.BadEntries) {
        entry.Text = Shown(entry.Text, windows1251);
    }
    FRead.Header = FRead.Header.empty() ? std::string() : Shown(FRead.Header, windows1251);
    if (windows1251 && FRead.Encoding == TTextEncoding::Utf8) {
        FRead.Encoding = TTextEncoding::Windows1251;
    }
    return std::move(FRead);
}

std::optional<TListRead> ReadListText(std::string_view text, const TReadOptions& options,
                                      TCheckProgress& progress) {
    progress.Total = text.size();
    TListReader reader(options);
    for (std::size_t at = 0; at < text.size(); at += kPieceBytes) {
        if (progress.Cancelled) {
            return std::nullopt;
        }
        reader.Feed(text.substr(at, kPieceBytes));
        progress.Done = std::min(text.size(), at + kPieceBytes);
    }
    return reader.Finish();
}

namespace {

TFileProblem ProblemBeforeReading(const std::filesystem::path& path, std::uint64_t& size) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return TFileProblem::Missing;
    }
    if (std::filesystem::is_directory(status)) {
        return TFileProblem::Folder;
    }
    size = std::filesystem::file_size(path, error);
    if (error) {
        return TFileProblem::Unreadable;
    }
    return size > kLargestListFile ? TFileProblem::TooLarge
           : size == 0             ? TFileProblem::Empty
                                   : TFileProblem::None;
}

} // namespace

TFileRead ReadListFile(const std::filesystem::path& path, const TReadOptions& options,
                       TCheckProgress& progress) {
    std::uint64_t size = 0;
    TFileRead result;
    result.Problem = ProblemBeforeReading(path, size);
    std::ifstream file(path, std::ios::binary);
    if (result.Problem == TFileProblem::None && !file) {
        result.Problem = TFileProblem::Unreadable;
    }
    if (result.Problem != TFileProblem::None) {
        return result;
    }
    progress.Total = size;
    TListReader reader(options);
    std::string piece(kPieceBytes, '\0');
    while (file && !progress.Cancelled) {
        file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(file.gcount());
        progress.Done += got;
        if (got == 0 || !reader.Feed(std::string_view(piece).substr(0, got))) {
            break;
        }
    }
    const bool failed = file.bad();
    result.List = reader.Finish();
    result.Problem = progress.Cancelled   ? TFileProblem::Cancelled
                     : failed             ? TFileProblem::Unreadable
                     : result.List.Binary ? TFileProblem::Binary
                     : result.List.Tally.Total() == 0 && result.List.BadCount == 0
                         ? TFileProblem::Empty
                         : TFileProblem::None;
    return result;
}

namespace {

char MostUsedDelimiter(std::string_view firstLine) {
    char best = ',';
    std::ptrdiff_t most = 0;
    for (const char candidate : {',', ';', '\t'}) {
        const std::ptrdiff_t uses = std::count(firstLine.begin(), firstLine.end(), candidate);
        if (uses > most) {
            most = uses;
            best = candidate;
        }
    }
    return best;
}

} // namespace

TCsvPreview PreviewCsv(std::string_view head, std::size_t rows) {
    const TEncodingGuess guess = GuessEncoding(head);
    std::string decoded;
    TCsvPreview preview;
    if (guess.Encoding != TTextEncoding::Utf8) {
        TUtf16Decoder decoder(guess.Encoding == TTextEncoding::Utf16BigEndian);
        preview.Binary = !decoder.Decode(head.substr(guess.MarkLength), decoded);
    } else {
        decoded = head.substr(guess.MarkLength);
    }
    const std::string_view text = decoded;
    const std::size_t firstContent = text.find_first_not_of("\r\n");
    const std::string_view firstLine =
        firstContent == std::string_view::npos ? std::string_view() : text.substr(firstContent);
    preview.Delimiter = MostUsedDelimiter(firstLine.substr(0, firstLine.find('\n')));
    TCsvScanner scanner(preview.Delimiter);
    bool windows1251 = false;
    const auto keep = [&] {
        if (!scanner.Blank() && preview.Rows.size() < rows) {
            std::vector<std::string> row;
            for (const std::string& field : scanner.Fields()) {
                row.push_back(Shown(field, windows1251));
            }
            preview.Rows.push_back(std::move(row));
        }
    };
    for (std::size_t i = 0; i < text.size() && preview.Rows.size() < rows; ++i) {
        if (IsBinaryByte(static_cast<unsigned char>(text[i]))) {
            preview.Binary = true;
            break;
        }
        if (scanner.Take(text[i])) {
            keep();
        }
    }
    if (!preview.Binary && scanner.Flush()) {
        keep();
    }
    return preview;
}

} // namespace quintaro
