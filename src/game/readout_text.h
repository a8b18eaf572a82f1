// SPDX-License-Identifier: MIT
// The engine's readout boxes as text: lines written over last cycle's, as the boxes keep them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro {

// Writes a box's lines again from its first line, each over the line that
// stood there, so that a line keeps its buffer from the last time: once a box
// has held its lines, writing them again allocates nothing. The lines that are
// not written again are dropped when the writer goes. Numbers are plain
// decimal.
class TLineWriter {
public:
    explicit TLineWriter(std::vector<std::string>& lines) : Lines(lines) {}
    TLineWriter(const TLineWriter&) = delete;
    TLineWriter& operator=(const TLineWriter&) = delete;
    ~TLineWriter() { Lines.resize(Written); }

    void Add(std::string_view text);
    void AddNumber(std::string_view label, int value);
    void AddPercent(std::string_view label, int value);

private:
    // Each line is emptied and appended to rather than assigned: its buffer
    // stays, and appending skips the overlap checks an assignment makes.
    std::string& NextLine() {
        if (Written == Lines.size()) {
            Lines.emplace_back();
        }
        std::string& line = Lines[Written++];
        line.clear();
        return line;
    }
    void AddLabelled(std::string_view label, int value, char suffix);

    std::vector<std::string>& Lines;
    std::size_t Written = 0;
};

// Appends value in plain decimal to text.
void AppendDecimal(std::string& text, int value);

} // namespace quintaro
