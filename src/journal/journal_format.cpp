// SPDX-License-Identifier: MIT
// The journal's line format: writing a line with its check, and reading one back.
#include "journal/journal_format.h"

#include <array>
#include <charconv>
#include <utility>
#include <vector>

namespace quintaro {

namespace {

constexpr std::array<std::pair<TJournalEvent, std::string_view>, 8> kEventNames{{
    {TJournalEvent::Start, "start"},
    {TJournalEvent::Held, "held"},
    {TJournalEvent::Spin, "spin"},
    {TJournalEvent::Reset, "reset"},
    {TJournalEvent::Paste, "paste"},
    {TJournalEvent::Undo, "undo"},
    {TJournalEvent::Redo, "redo"},
    {TJournalEvent::Resumed, "resumed"},
}};

constexpr std::string_view kColumnNames = "time,table,event,result,threshold,step,note,";

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}();

// A spreadsheet takes a cell that starts with one of these for a formula: such a name is written
// after an apostrophe, which the spreadsheet shows as text. Names starting with an apostrophe get
// one too, so that reading always takes exactly one away.
bool NeedsTextMark(std::string_view text) {
    return !text.empty() && std::string_view("=+-@'").find(text.front()) != std::string_view::npos;
}

// RFC 4180: a field with a comma or a quote is quoted, its quotes doubled.
void AppendField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

void AppendNumber(std::string& out, std::int64_t value) {
    if (value >= 0) {
        out += std::to_string(value);
    }
}

} // namespace

std::string_view JournalEventName(TJournalEvent event) {
    for (const auto& [known, name] : kEventNames) {
        if (known == event) {
            return name;
        }
    }
    return {};
}

std::optional<TJournalEvent> JournalEventOfName(std::string_view text) {
    for (const auto& [event, name] : kEventNames) {
        if (name == text) {
            return event;
        }
    }
    return std::nullopt;
}

std::uint32_t JournalCrc(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) {
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string JournalHeaderRow() {
    return std::string(kColumnNames) + std::string(kJournalFormatName) +
           std::to_string(kJournalVersion) + "\n";
}

std::optional<int> JournalHeaderVersion(std::string_view row) {
    if (!row.empty() && row.back() == '\r') {
        row.remove_suffix(1);
    }
    const std::size_t named = row.rfind(kJournalFormatName);
    if (named == std::string_view::npos || row.substr(0, named) != kColumnNames) {
        return std::nullopt;
    }
    const std::string_view digits = row.substr(named + kJournalFormatName.size());
    int version = 0;
    const auto [end, fault] =
        std::from_chars(digits.data(), digits.data() + digits.size(), version);
    if (fault != std::errc() || end != digits.data() + digits.size() || version < 1) {
        return std::nullopt;
    }
    return version;
}

std::string CleanTableName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        clean += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    const std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    clean = clean.substr(first, clean.find_last_not_of(' ') - first + 1);
    if (clean.size() > kLongestTableName) {
        std::size_t end = kLongestTableName;
        while (end > 0 && (static_cast<unsigned char>(clean[end]) & 0xC0u) == 0x80u) {
            --end;
        }
        clean.resize(end);
    }
    return clean;
}

std::string FormatJournalLine(const TJournalLine& line) {
    std::string out = line.Time + ',';
    // Built by appending: MinGW's GCC 12 takes a literal put before a moved string for an overrun.
    std::string table = NeedsTextMark(line.Table) ? std::string("'") : std::string();
    table += CleanTableName(line.Table);
    AppendField(out, table);
    out += ',';
    out += JournalEventName(line.Event);
    out += ',';
    AppendNumber(out, line.Result);
    out += ',';
    AppendNumber(out, line.Threshold);
    out += ',';
    AppendNumber(out, static_cast<std::int64_t>(line.Step));
    out += ',';
    AppendField(out, line.Note);
    out += ',';
    static constexpr std::string_view kHex = "0123456789abcdef";
    const std::uint32_t crc = JournalCrc(std::string_view(out).substr(0, out.size() - 1));
    for (int shift = 28; shift >= 0; shift -= 4) {
        out += kHex[(crc >> shift) & 0xFu];
    }
    out += '\n';
    return out;
}

} // namespace quintaro
