#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

// Line writers shared by the readout steps. Numbers are plain decimal.
void AppendLine(std::vector<std::string>& lines, std::string_view text);
void AppendNumberLine(std::vector<std::string>& lines, std::string_view label, int value);
void AppendPercentLine(std::vector<std::string>& lines, std::string_view label, int value);

// Appends value in plain decimal to text.
void AppendDecimal(std::string& text, int value);

} // namespace quintaro
