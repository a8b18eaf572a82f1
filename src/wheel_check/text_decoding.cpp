// SPDX-License-Identifier: MIT
// The encodings a list of results arrives in, read into UTF-8.
#include "wheel_check/text_decoding.h"

#include "game/result_tokens.h"

#include <algorithm>
#include <array>

namespace quintaro {

namespace {

// Windows-1251 from 0x80 to 0xBF; 0xC0-0xFF are А-я in order. 0x98 is unassigned.
constexpr std::array<char16_t, 64> kWindows1251High{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Stands for an unpaired UTF-16 surrogate.
constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

void AppendWindows1251(unsigned char byte, std::string& out) {
    // Bytes below 0x80 pass as ASCII, 0x80 to 0xBF go through the table, and 0xC0 to 0xFF are
    // offset from 0x0410. For example, 0xC5 becomes 0x0415.
    const char32_t code = byte < 0x80   ? byte
                          : byte < 0xC0 ? kWindows1251High[byte - 0x80]
                                        : 0x0410 + (byte - 0xC0);
    AppendUtf8(code, out);
}

} // namespace

TEncodingGuess GuessEncoding(std::string_view head) {
    // A byte order mark wins and its length is returned so the caller skips it. Without one, four
    // bytes are needed to see the zero-every-other-byte pattern: "1\0,\0" reads as little-endian
    // with nothing to skip. A shorter or other head is taken as UTF-8.
    if (StartsWith(head, kUtf8Mark)) {
        return {TTextEncoding::Utf8, kUtf8Mark.size()};
    }
    if (StartsWith(head, "\xFF\xFE")) {
        return {TTextEncoding::Utf16LittleEndian, 2};
    }
    if (StartsWith(head, "\xFE\xFF")) {
        return {TTextEncoding::Utf16BigEndian, 2};
    }
    // Unmarked UTF-16 of a list of results: ASCII characters, every other byte zero.
    if (head.size() >= 4 && head[0] != 0 && head[1] == 0 && head[2] != 0 && head[3] == 0) {
        return {TTextEncoding::Utf16LittleEndian, 0};
    }
    if (head.size() >= 4 && head[0] == 0 && head[1] != 0 && head[2] == 0 && head[3] != 0) {
        return {TTextEncoding::Utf16BigEndian, 0};
    }
    return {TTextEncoding::Utf8, 0};
}

namespace {

bool IsHigh(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

void AppendWindows1251(std::string_view bytes, std::string& out) {
    for (const char byte : bytes) {
        AppendWindows1251(static_cast<unsigned char>(byte), out);
    }
}

// Whether the bytes are UTF-8 as far as they go: valid, but for a sequence cut at their end.
bool IsUtf8SoFar(std::string_view bytes) {
    // A Length of 0 marks a sequence cut at the end of the bytes. It is not held against UTF-8,
    // because the rest may arrive in the next piece.
    for (std::size_t at = 0; at < bytes.size();) {
        const TUtf8Char character = ReadUtf8Char(bytes, at);
        if (character.Length == 0) {
            return true;
        }
        if (!character.Valid) {
            return false;
        }
        at += character.Length;
    }
    return true;
}

} // namespace

void TEightBitDecoder::Decide(bool utf8) {
    // Sets how the rest of the current run is read and counts the run once for Encoding().
    FRunReading = utf8 ? TRunReading::Utf8 : TRunReading::Windows1251;
    ++(utf8 ? FUtf8Runs : FWindows1251Runs);
}

// A run past kLongestRun read as UTF-8: sequence by sequence, a broken byte as Windows-1251, a
// sequence the piece cuts left waiting.
void TEightBitDecoder::AppendUtf8Part(std::string& out) {
    std::size_t at = 0;
    while (at < FRun.size()) {
        const TUtf8Char character = ReadUtf8Char(FRun, at);
        if (character.Length == 0) {
            break;
        }
        if (character.Valid) {
            out.append(FRun, at, character.Length);
        } else {
            AppendWindows1251(static_cast<unsigned char>(FRun[at]), out);
        }
        at += character.Valid ? character.Length : 1;
    }
    // Only what was read is erased, so a sequence cut at the piece's end stays in FRun and is
    // completed by the next piece.
    FRun.erase(0, at);
}

void TEightBitDecoder::TakeRun(std::string_view high, std::string& out) {
    if (FRunReading == TRunReading::Undecided) {
        // An undecided run is buffered up to kLongestRun bytes. Only then is it judged, by
        // IsUtf8SoFar, so a sequence cut at the buffer's edge does not make the run Windows-1251.
        // Once decided, later pieces of the same run are read directly without buffering.
        const std::size_t taken = std::min(high.size(), kLongestRun - FRun.size());
        FRun.append(high.substr(0, taken));
        high.remove_prefix(taken);
        if (FRun.size() < kLongestRun) {
            return;
        }
        Decide(IsUtf8SoFar(FRun));
    }
    if (FRunReading == TRunReading::Windows1251) {
        AppendWindows1251(FRun, out);
        AppendWindows1251(high, out);
        FRun.clear();
        return;
    }
    FRun.append(high);
    AppendUtf8Part(out);
}

// The run ends at an ASCII byte or at the text's end: what waits of it is read as it is decided,
// a cut sequence as Windows-1251.
void TEightBitDecoder::EndRun(std::string& out) {
    // A run that ended before filling the buffer is judged whole by IsValidUtf8, so a cut sequence
    // here counts against UTF-8. A UTF-8 run is copied as it is. Whatever still waits — the whole
    // run if read as Windows-1251, or a cut tail of a UTF-8 run — is converted byte by byte. The
    // reading then returns to Undecided, so each run is judged on its own.
    if (FRunReading == TRunReading::Undecided && !FRun.empty()) {
        Decide(IsValidUtf8(FRun));
        if (FRunReading == TRunReading::Utf8) {
            out += FRun;
            FRun.clear();
        }
    }
    AppendWindows1251(FRun, out);
    FRun.clear();
    FRunReading = TRunReading::Undecided;
}

void TEightBitDecoder::Decode(std::string_view bytes, std::string& out) {
    // Splits the bytes into maximal runs of high or ASCII bytes. An ASCII part first ends the
    // pending high run so the output keeps the input's order. A high run split across pieces
    // continues, because its state lives in the decoder.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        const bool high = IsHigh(bytes[at]);
        while (at < bytes.size() && IsHigh(bytes[at]) == high) {
            ++at;
        }
        const std::string_view part = bytes.substr(start, at - start);
        if (high) {
            TakeRun(part, out);
        } else {
            EndRun(out);
            out += part;
        }
    }
}

void TEightBitDecoder::Finish(std::string& out) {
    // Flushes a high run that was still waiting when the text ended.
    EndRun(out);
}

TTextEncoding TEightBitDecoder::Encoding() const {
    // A tie, including a text with no high bytes at all, counts as UTF-8.
    return FWindows1251Runs > FUtf8Runs ? TTextEncoding::Windows1251 : TTextEncoding::Utf8;
}

bool TUtf16Decoder::Decode(std::string_view bytes, std::string& out) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes pair into units across pieces. An odd byte waits in FPendingByte for the next
        // call. For example, the little-endian bytes 0x31 0x00 make unit 0x0031.
        if (FPendingByte < 0) {
            FPendingByte = byte;
            continue;
        }
        const auto first = static_cast<std::uint16_t>(FPendingByte);
        FPendingByte = -1;
        const auto unit =
            static_cast<std::uint16_t>(FBigEndian ? (first << 8) | byte : (byte << 8) | first);
        // Stops at the first control unit, part way through the piece. Nothing after it is
        // decoded.
        if (!Take(unit, out)) {
            return false;
        }
    }
    return true;
}

bool TUtf16Decoder::Take(std::uint16_t unit, std::string& out) {
    // An ASCII control unit marks the text as binary.
    if (unit < 0x80 && IsControlByte(static_cast<unsigned char>(unit))) {
        return false;
    }
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (FHighSurrogate != 0 && low) {
        // For example, 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(0x10000 + ((FHighSurrogate - 0xD800) << 10) + (unit - 0xDC00), out);
        FHighSurrogate = 0;
        return true;
    }
    if (FHighSurrogate != 0) {
        // A high surrogate not followed by a low one becomes a replacement character. The current
        // unit is then handled on its own, so a second high surrogate waits in turn.
        AppendUtf8(kReplacement, out);
        FHighSurrogate = 0;
    }
    if (high) {
        FHighSurrogate = unit;
    } else {
        // A low surrogate without a high one before it is replaced. Any other unit is appended as
        // its own code point.
        AppendUtf8(low ? kReplacement : unit, out);
    }
    return true;
}

} // namespace quintaro
