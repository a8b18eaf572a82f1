// SPDX-License-Identifier: MIT
// Reads arbitrary bytes as a list of results, as text (from a file or pasted) or as a CSV column,
// whole and in pieces, and as a CSV preview. The reader must give the same list however the bytes
// are cut, keep no more bad entries than it shows, show only valid UTF-8 of the shown length, and
// read a UTF-8 text to the same results and bad tokens as the paste dialog's reader.
#include "game/result_list.h"
#include "wheel_check/list_reader.h"
#include "wheel_check/text_decoding.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace {

using namespace quintaro;

// The first byte chooses how the rest is read: text or CSV, the column (for text, its low bit
// whether the text is pasted), the delimiter, and the size of the pieces the second reading takes.
struct TFuzzChoice {
    TReadOptions Options;
    std::size_t Piece;
};

TFuzzChoice ChoiceOf(std::uint8_t byte) {
    constexpr char kDelimiters[] = {',', ';', '\t', ' '};
    TReadOptions options;
    options.Format = (byte & 1U) != 0 ? TListFormat::Csv : TListFormat::Text;
    options.Column = (byte >> 1U) & 3U;
    options.Delimiter = kDelimiters[(byte >> 3U) & 3U];
    if (options.Format == TListFormat::Text && (options.Column & 1U) != 0) {
        options.Source = TListSource::Pasted;
    }
    return {options, std::size_t{1} + (byte >> 5U)};
}

bool IsShownText(std::string_view text) {
    const std::size_t characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    return IsValidUtf8(text) && characters <= kShownTokenLength + 1;
}

bool IsSound(const TListRead& read) {
    const TWheelCounts& counts = read.Tally.Counts();
    if (std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}) != read.Tally.Total() ||
        read.BadEntries.size() > kShownBadTokens || read.BadEntries.size() > read.BadCount) {
        return false;
    }
    return std::all_of(read.BadEntries.begin(), read.BadEntries.end(), [](const TBadEntry& entry) {
        return entry.Line >= 1 && entry.Place >= 1 && IsShownText(entry.Text);
    });
}

TListRead ReadInPieces(std::string_view bytes, const TFuzzChoice& choice) {
    TListReader reader(choice.Options);
    for (std::size_t at = 0; at < bytes.size(); at += choice.Piece) {
        reader.Feed(bytes.substr(at, choice.Piece));
    }
    return reader.Finish();
}

bool SameList(const TListRead& a, const TListRead& b) {
    return a.Tally == b.Tally && a.BadEntries == b.BadEntries && a.BadCount == b.BadCount &&
           a.Header == b.Header && a.Encoding == b.Encoding && a.Binary == b.Binary &&
           a.Lines == b.Lines;
}

// A UTF-8 text read whole gives the paste dialog's results; its bad tokens too, but for those of
// a header line the wheel check skips.
bool ReadsAsPasted(std::string_view bytes, const TListRead& read) {
    if (read.Binary || !IsValidUtf8(bytes) || bytes.starts_with(kUtf8Mark) ||
        GuessEncoding(bytes).Encoding != TTextEncoding::Utf8) {
        return true;
    }
    const TResultList pasted = ParseResultList(bytes, false);
    TWheelCounts counts{};
    for (const int number : pasted.Numbers) {
        ++counts[static_cast<std::size_t>(number)];
    }
    return counts == read.Tally.Counts() &&
           (read.Header.empty() ? read.BadCount == pasted.BadTokenCount
                                : read.BadCount < pasted.BadTokenCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TFuzzChoice choice = ChoiceOf(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    TListReader whole(choice.Options);
    whole.Feed(bytes);
    const TListRead read = whole.Finish();
    if (!IsSound(read) || !SameList(read, ReadInPieces(bytes, choice))) {
        __builtin_trap();
    }
    if (choice.Options.Format == TListFormat::Text && !ReadsAsPasted(bytes, read)) {
        __builtin_trap();
    }
    const TCsvPreview preview = PreviewCsv(bytes, 8);
    for (const auto& row : preview.Rows) {
        if (row.size() > kKeptColumns + 1 ||
            !std::all_of(row.begin(), row.end(),
                         [](const std::string& field) { return IsShownText(field); })) {
            __builtin_trap();
        }
    }
    return preview.Rows.size() <= 8 ? 0 : (__builtin_trap(), 0);
}
