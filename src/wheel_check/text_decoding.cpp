// SPDX-License-Identifier: MIT
// The encodings a list of results arrives in, read into UTF-8.
#include "wheel_check/text_decoding.h"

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

constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

} // namespace

TEncodingGuess GuessEncoding(std::string_view head) {
    if (StartsWith(head, "\xEF\xBB\xBF")) {
        return {TTextEncoding::Utf8, 3};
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

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) !=
                0x80) {
                return false;
            }
        }
        const auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0x80;
        // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Windows1251ToUtf8(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = byte < 0x80   ? byte
                              : byte < 0xC0 ? kWindows1251High[byte - 0x80]
                                            : 0x0410 + (byte - 0xC0);
        AppendUtf8(code, out);
    }
    return out;
}

bool TUtf16Decoder::Decode(std::string_view bytes, std::string& out) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (FPendingByte < 0) {
            FPendingByte = byte;
            continue;
        }
        const auto first = static_cast<std::uint16_t>(FPendingByte);
        FPendingByte = -1;
        const auto unit =
            static_cast<std::uint16_t>(FBigEndian ? (first << 8) | byte : (byte << 8) | first);
        if (!Take(unit, out)) {
            return false;
        }
    }
    return true;
}

bool TUtf16Decoder::Take(std::uint16_t unit, std::string& out) {
    if (unit < 0x80 && IsBinaryByte(static_cast<unsigned char>(unit))) {
        return false;
    }
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (FHighSurrogate != 0 && low) {
        AppendUtf8(0x10000 + ((FHighSurrogate - 0xD800) << 10) + (unit - 0xDC00), out);
        FHighSurrogate = 0;
        return true;
    }
    if (FHighSurrogate != 0) {
        AppendUtf8(kReplacement, out);
        FHighSurrogate = 0;
    }
    if (high) {
        FHighSurrogate = unit;
    } else {
        AppendUtf8(low ? kReplacement : unit, out);
    }
    return true;
}

} // namespace quintaro
