// SPDX-License-Identifier: MIT
// The encodings a list of results arrives in: UTF-8, UTF-16 (by its byte-order mark, or by the
// zero bytes of digits without one) and Windows-1251, each read into UTF-8 before its tokens are.
#pragma once

#include "game/utf8_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quintaro {

enum class TTextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1251 };

// What a text's first bytes say of its encoding, and how many of them are a byte-order mark.
struct TEncodingGuess {
    TTextEncoding Encoding = TTextEncoding::Utf8;
    std::size_t MarkLength = 0;
};

// From the first four bytes or fewer; a text that is neither marked nor UTF-16 is read as 8-bit
// (UTF-8 or Windows-1251, told apart as it is read).
TEncodingGuess GuessEncoding(std::string_view head);

// Turns 8-bit text into UTF-8 in pieces of any length, a run of bytes from 0x80 at a time (a word
// of letters, with any no-break spaces or quotes it has): a run that is valid UTF-8 stays as it
// is, and any other is read as Windows-1251. No run of Windows-1251 Cyrillic letters is valid
// UTF-8, and a broken byte in UTF-8 spoils only its own run. A run longer than kLongestRun is
// told by its first kLongestRun bytes, so that memory stays bounded.
class TEightBitDecoder {
public:
    static constexpr std::size_t kLongestRun = 4096;

    // Appends the piece's text to out; a run the piece's end cuts waits for the next.
    void Decode(std::string_view bytes, std::string& out);
    // Appends the run that still waits.
    void Finish(std::string& out);
    // Nothing waits, so that a piece of ASCII is its own text.
    bool Idle() const { return FRun.empty() && FRunReading == TRunReading::Undecided; }
    // Windows-1251 where more runs were read as it than as UTF-8.
    TTextEncoding Encoding() const;

private:
    enum class TRunReading { Undecided, Utf8, Windows1251 };

    void TakeRun(std::string_view high, std::string& out);
    void Decide(bool utf8);
    void AppendUtf8Part(std::string& out);
    void EndRun(std::string& out);

    std::string FRun; // the run as far as it waits: undecided, or a cut UTF-8 sequence
    TRunReading FRunReading = TRunReading::Undecided;
    std::uint64_t FUtf8Runs = 0;
    std::uint64_t FWindows1251Runs = 0;
};

// Turns UTF-16 into UTF-8 in pieces of any length: a code unit or surrogate pair split between
// two pieces is joined. An unpaired surrogate becomes U+FFFD.
class TUtf16Decoder {
public:
    explicit TUtf16Decoder(bool bigEndian) : FBigEndian(bigEndian) {}

    // Appends the piece's text to out; returns false at a NUL or another control character
    // but tab and line breaks, which only a binary file has.
    bool Decode(std::string_view bytes, std::string& out);

private:
    bool Take(std::uint16_t unit, std::string& out);

    bool FBigEndian;
    int FPendingByte = -1;
    std::uint16_t FHighSurrogate = 0;
};

} // namespace quintaro
