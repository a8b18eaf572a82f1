// SPDX-License-Identifier: MIT
// The streaming reader of a list of results, from a file or a text.
#include "wheel_check/list_reader.h"

#include "game/result_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace quintaro {

namespace {

constexpr std::size_t kPieceBytes = 1 << 20;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A CSV field as a token: folded, the blanks around it dropped.
std::string_view FieldToken(std::string_view field, std::string& buffer) {
    return Trimmed(FoldedView(field, buffer));
}

// Eight bytes at a time: every piece of a long file is looked at once more.
bool IsAscii(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::uint64_t seen = 0;
    std::size_t at = 0;
    for (; at + sizeof seen <= bytes.size(); at += sizeof seen) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        seen |= word;
    }
    for (; at < bytes.size(); ++at) {
        seen |= static_cast<unsigned char>(bytes[at]);
    }
    return (seen & kHighBits) == 0;
}

// A token or field kept only to the cap may end inside a UTF-8 sequence: the part is dropped.
std::string Shown(std::string_view kept) {
    std::size_t lead = kept.size();
    while (lead > 0 && kept.size() - lead < 4 &&
           (static_cast<unsigned char>(kept[lead - 1]) & 0xC0) == 0x80) {
        --lead;
    }
    const bool cut = lead > 0 && ReadUtf8Char(kept, lead - 1).Length == 0;
    return ShownTokenText(cut ? kept.substr(0, lead - 1) : kept);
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

// A control character no text of the source has: it ends the reading.
bool TListReader::EndsReading(char control) const {
    return FOptions.Source == TListSource::File || control == '\0';
}

void TListReader::ScanText(std::string_view text) {
    const auto kind = [&](std::size_t at) {
        return kTokenBytes[static_cast<unsigned char>(text[at])];
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        while (at < text.size() && kind(at) == TTokenByte::Token) {
            ++at;
        }
        // A token is ended by a separator, a line break or a control character that is a token
        // of its own; a byte that ends the reading ends it instead, the token with it.
        if (at > start || at == text.size()) {
            const bool ended =
                at < text.size() && (kind(at) != TTokenByte::Control || !EndsReading(text[at]));
            TakeToken(text.substr(start, at - start), ended);
            continue;
        }
        switch (kind(at)) {
        case TTokenByte::Separator:
            EndToken();
            break;
        case TTokenByte::LineBreak:
            EndLine();
            break;
        default:
            if (EndsReading(text[at])) {
                FRead.Binary = true;
                return;
            }
            EndToken();
            TakeToken(text.substr(at, 1), true);
        }
        ++at;
    }
}

void TListReader::TakeRecord() {
    if (FCsv.Blank()) {
        return;
    }
    const std::vector<std::string>& fields = FCsv.Fields();
    const std::string_view field = FOptions.Column < fields.size()
                                       ? FieldToken(fields[FOptions.Column], FFoldedField)
                                       : std::string_view();
    FLineHasResult = false;
    Judge(field, FCsv.RecordLine(), FOptions.Column + 1, !FSeenContent);
    FPlace = 1;
    FLine = FCsv.RecordLine();
    EndLine();
}

void TListReader::ScanCsv(std::string_view text) {
    for (const char c : text) {
        if (IsControlByte(static_cast<unsigned char>(c))) {
            FRead.Binary = true;
            return;
        }
        if (FCsv.Take(c)) {
            TakeRecord();
        }
    }
}

// A pasted text is the toolkit's UTF-8: only a byte-order mark is looked for.
void TListReader::Decide(std::string_view head) {
    const TEncodingGuess guess = FOptions.Source == TListSource::File ? GuessEncoding(head)
                                 : head.starts_with(kUtf8Mark)
                                     ? TEncodingGuess{TTextEncoding::Utf8, kUtf8Mark.size()}
                                     : TEncodingGuess{};
    FDecided = true;
    FRead.Encoding = guess.Encoding;
    FUtf16 = guess.Encoding != TTextEncoding::Utf8;
    FUtf16Decoder = TUtf16Decoder(guess.Encoding == TTextEncoding::Utf16BigEndian);
    Scan(head.substr(guess.MarkLength));
}

// The piece as UTF-8, by the encoding decided.
std::string_view TListReader::Decoded(std::string_view bytes) {
    FDecoded.clear();
    if (FUtf16) {
        FRead.Binary = !FUtf16Decoder.Decode(bytes, FDecoded);
    } else {
        FEightBitDecoder.Decode(bytes, FDecoded);
    }
    return FDecoded;
}

// The fast way, for the long lists of digits a file mostly is: a piece of ASCII where nothing
// waits is its own text, neither decoded nor folded, without a copy.
void TListReader::Scan(std::string_view bytes) {
    const bool plain = !FUtf16 && FEightBitDecoder.Idle() && IsAscii(bytes);
    ScanDecoded(plain ? bytes : Decoded(bytes), plain);
}

void TListReader::ScanDecoded(std::string_view text, bool plain) {
    if (FOptions.Format == TListFormat::Text) {
        ScanText(plain ? text : FoldedView(text, FFolded));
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
    // A binary text keeps the encoding its head was guessed in: the decoder may have read past
    // the byte that ended the reading, as far as the piece went.
    if (!FUtf16 && !FRead.Binary) {
        FDecoded.clear();
        FEightBitDecoder.Finish(FDecoded);
        ScanDecoded(FDecoded, false);
        FRead.Encoding = FEightBitDecoder.Encoding();
    }
    if (!FRead.Binary) {
        if (FOptions.Format == TListFormat::Csv && FCsv.Flush()) {
            TakeRecord();
        } else if (FOptions.Format == TListFormat::Text && (!FToken.empty() || FPlace > 0)) {
            EndLine();
        }
    }
    FRead.Lines = FLine - 1;
    for (TBadEntry& entry : FRead.BadEntries) {
        entry.Text = Shown(entry.Text);
    }
    FRead.Header = FRead.Header.empty() ? std::string() : Shown(FRead.Header);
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

// The head as UTF-8, whatever its encoding; a sequence its cut ends inside is left out.
std::string DecodedHead(std::string_view head, bool& binary) {
    const TEncodingGuess guess = GuessEncoding(head);
    std::string decoded;
    if (guess.Encoding != TTextEncoding::Utf8) {
        TUtf16Decoder decoder(guess.Encoding == TTextEncoding::Utf16BigEndian);
        binary = !decoder.Decode(head.substr(guess.MarkLength), decoded);
    } else {
        TEightBitDecoder().Decode(head.substr(guess.MarkLength), decoded);
    }
    return decoded;
}

std::size_t MostResults(const std::vector<std::vector<std::string>>& fields) {
    std::vector<std::size_t> results;
    std::string buffer;
    for (const auto& row : fields) {
        results.resize(std::max(results.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column) {
            results[column] += ResultOfToken(FieldToken(row[column], buffer)) ? 1 : 0;
        }
    }
    const auto best = std::max_element(results.begin(), results.end());
    return best == results.end() ? 0 : static_cast<std::size_t>(best - results.begin());
}

} // namespace

TCsvPreview PreviewCsv(std::string_view head, std::size_t rows) {
    TCsvPreview preview;
    const std::string decoded = DecodedHead(head, preview.Binary);
    const std::string_view text = decoded;
    const std::size_t firstContent = text.find_first_not_of("\r\n");
    const std::string_view firstLine =
        firstContent == std::string_view::npos ? std::string_view() : text.substr(firstContent);
    preview.Delimiter = MostUsedDelimiter(firstLine.substr(0, firstLine.find('\n')));
    TCsvScanner scanner(preview.Delimiter);
    std::vector<std::vector<std::string>> fields;
    const auto keep = [&] {
        if (!scanner.Blank() && fields.size() < rows) {
            fields.push_back(scanner.Fields());
        }
    };
    for (std::size_t i = 0; i < text.size() && fields.size() < rows; ++i) {
        if (IsControlByte(static_cast<unsigned char>(text[i]))) {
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
    preview.LikelyColumn = MostResults(fields);
    for (const auto& row : fields) {
        std::vector<std::string>& shown = preview.Rows.emplace_back();
        for (const std::string& field : row) {
            shown.push_back(Shown(field));
        }
    }
    return preview;
}

} // namespace quintaro
