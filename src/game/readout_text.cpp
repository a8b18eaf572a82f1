#include "game/readout_text.h"

#include <charconv>

namespace quintaro {

void AppendDecimal(std::string& text, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

void AppendLine(std::vector<std::string>& lines, std::string_view text) {
    lines.emplace_back(text);
}

void AppendNumberLine(std::vector<std::string>& lines, std::string_view label, int value) {
    std::string& line = lines.emplace_back(label);
    AppendDecimal(line, value);
}

void AppendPercentLine(std::vector<std::string>& lines, std::string_view label, int value) {
    AppendNumberLine(lines, label, value);
    lines.back().push_back('%');
}

} // namespace quintaro
