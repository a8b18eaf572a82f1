// SPDX-License-Identifier: MIT
// UTF-8 a character at a time: strict, so that overlong forms, surrogates and code points past
// U+10FFFF are no characters.
#include "game/utf8_text.h"

namespace quintaro {

namespace {

// The length of the sequence a lead byte starts, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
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

// The second byte is narrower after some leads: that is where overlong forms, surrogates and
// code points past U+10FFFF would be.
bool Continues(unsigned char lead, std::size_t place, unsigned char next) {
    if (place == 1) {
        switch (lead) {
        case 0xE0:
            return next >= 0xA0 && next <= 0xBF;
        case 0xED:
            return next >= 0x80 && next <= 0x9F;
        case 0xF0:
            return next >= 0x90 && next <= 0xBF;
        case 0xF4:
            return next >= 0x80 && next <= 0x8F;
        default:
            break;
        }
    }
    return (next & 0xC0) == 0x80;
}

} // namespace

TUtf8Char ReadUtf8Char(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    if (length <= 1) {
        return {lead, 1, length == 1};
    }
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t place = 1; place < length; ++place) {
        if (at + place >= text.size()) {
            return {0, 0, false};
        }
        const auto next = static_cast<unsigned char>(text[at + place]);
        if (!Continues(lead, place, next)) {
            return {0, 1, false};
        }
        code = (code << 6) | (next & 0x3FU);
    }
    return {code, length, true};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const TUtf8Char character = ReadUtf8Char(text, at);
        if (!character.Valid) {
            return false;
        }
        at += character.Length;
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

} // namespace quintaro
