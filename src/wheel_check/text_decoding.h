// SPDX-License-Identifier: MIT
// The encodings a list of results arrives in: UTF-8, UTF-16 (by its byte-order mark, or by the
// zero bytes of digits without one) and Windows-1251. Only the texts shown to the user are
// converted; the results themselves are ASCII in every one of them.
#pragma once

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
// (UTF-8 or Windows-1251, told apart later by the texts shown).
TEncodingGuess GuessEncoding(std::string_view head);

bool IsValidUtf8(std::string_view text);

// Windows-1251 bytes as UTF-8.
std::string Windows1251ToUtf8(std::string_view text);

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

// Whether a byte is a control character no text list has: it marks a binary file.
constexpr bool IsBinaryByte(unsigned char byte) {
    return (byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7F;
}

void AppendUtf8(char32_t code, std::string& out);

} // namespace quintaro
