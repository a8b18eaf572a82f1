// SPDX-License-Identifier: MIT
// Reading one journal line back: its fields, its check and its values.
#include "journal/journal_format.h"

#include <charconv>
#include <vector>

namespace quintaro {

namespace {

// The fields of one line (RFC 4180 quoting, no line break inside), or nothing when a quote is left
// open or a quoted field runs on into more text.
std::optional<std::vector<std::string>> SplitFields(std::string_view text) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    bool afterQuote = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                fields.back() += '"';
                ++at;
            } else {
                quoted = false;
                afterQuote = true;
            }
        } else if (c == ',') {
            fields.emplace_back();
            afterQuote = false;
        } else if (c == '"' && fields.back().empty() && !afterQuote) {
            quoted = true;
        } else if (afterQuote) {
            return std::nullopt;
        } else {
            fields.back() += c;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    return fields;
}

// A whole number from 0 to most, or -1 for an empty field; nothing for anything else.
std::optional<std::int64_t> NumberField(std::string_view field, std::int64_t most) {
    if (field.empty()) {
        return -1;
    }
    std::int64_t value = 0;
    const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (fault != std::errc() || end != field.data() + field.size() || value < 0 || value > most ||
        (field.size() > 1 && field.front() == '0')) {
        return std::nullopt;
    }
    return value;
}

bool CheckMatches(std::string_view text) {
    const std::size_t comma = text.rfind(',');
    if (comma == std::string_view::npos || text.size() - comma - 1 != 8) {
        return false;
    }
    std::uint32_t check = 0;
    const std::string_view hex = text.substr(comma + 1);
    const auto [end, fault] = std::from_chars(hex.data(), hex.data() + hex.size(), check, 16);
    return fault == std::errc() && end == hex.data() + hex.size() &&
           check == JournalCrc(text.substr(0, comma));
}

// Which results and thresholds each event carries: a line that breaks this is not one written.
bool FieldsFitEvent(const TJournalLine& line) {
    const bool entersResult = line.Event == TJournalEvent::Spin ||
                              line.Event == TJournalEvent::Paste ||
                              line.Event == TJournalEvent::Held;
    const bool hasThreshold =
        line.Event == TJournalEvent::Spin || line.Event == TJournalEvent::Paste;
    return (line.Result >= 0) == entersResult && (line.Threshold >= 0) == hasThreshold;
}

} // namespace

std::optional<TJournalLine> ParseJournalLine(std::string_view text) {
    if (!CheckMatches(text)) {
        return std::nullopt;
    }
    const auto fields = SplitFields(text);
    if (!fields || fields->size() != kJournalColumns) {
        return std::nullopt;
    }
    const auto& field = *fields;
    const auto event = JournalEventOfName(field[kEventColumn]);
    const auto result = NumberField(field[kResultColumn], 36);
    const auto threshold = NumberField(field[kThresholdColumn], 1000);
    const auto step = NumberField(field[kStepColumn], std::int64_t{1} << 62);
    if (!event || !result || !threshold || !step || *step < 0) {
        return std::nullopt;
    }
    std::string table = field[kTableColumn];
    if (!table.empty() && table.front() == '\'') {
        table.erase(0, 1);
    }
    TJournalLine line{field[kTimeColumn],
                      std::move(table),
                      *event,
                      static_cast<int>(*result),
                      static_cast<int>(*threshold),
                      static_cast<std::uint64_t>(*step),
                      field[kNoteColumn]};
    if (!FieldsFitEvent(line)) {
        return std::nullopt;
    }
    return line;
}

} // namespace quintaro
