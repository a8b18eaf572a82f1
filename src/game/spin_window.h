// SPDX-License-Identifier: MIT
// The engine's recent-result windows of each even-money pair and their share.
#pragma once

#include <string>
#include <string_view>

namespace quintaro {

// An ordered list of "0"/"1" entries, oldest first. Kept in a short string:
// a window never holds more than thirteen entries, so it never leaves the
// string's inline buffer and copying a game costs no allocation. The ones are
// counted as entries come and go, so reading a share costs no pass over them.
class TSpinWindow {
public:
    TSpinWindow() = default;
    explicit TSpinWindow(std::string_view entries);

    void Append(char entry);
    // Removes the oldest entry; an empty window stays empty.
    void DropOldest();
    // The number of "1" entries.
    int Ones() const { return OnesHeld; }
    void RefillFrom(const TSpinWindow& pattern) { *this = pattern; }

    int Count() const { return static_cast<int>(Entries.size()); }
    const std::string& Text() const { return Entries; }

    bool operator==(const TSpinWindow&) const = default;

private:
    std::string Entries;
    int OnesHeld = 0;
};

// Every window looks at the latest twelve results.
inline constexpr int kWindowLength = 12;

// The pattern that fills the windows at start-up and on reset: alternating,
// starting with "0", six ones.
const TSpinWindow& DefaultWindowTemplate();

// floor(Ones * 100 / 12): 0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100.
int ShareOf(const TSpinWindow& window);

} // namespace quintaro
