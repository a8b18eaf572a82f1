#pragma once

#include <string>
#include <string_view>

namespace quintaro {

// An ordered list of "0"/"1" entries, oldest first. Kept in a short string:
// a window never holds more than thirteen entries, so it never leaves the
// string's inline buffer and copying a game costs no allocation.
class TSpinWindow {
public:
    TSpinWindow() = default;
    explicit TSpinWindow(std::string_view entries) : Entries(entries) {}

    void Append(char entry) { Entries.push_back(entry); }
    // Removes the oldest entry; an empty window stays empty.
    void DropOldest();
    // The number of "1" entries.
    int Ones() const;
    void RefillFrom(const TSpinWindow& pattern) { Entries = pattern.Entries; }

    int Count() const { return static_cast<int>(Entries.size()); }
    char At(int index) const { return Entries.at(static_cast<std::size_t>(index)); }
    const std::string& Text() const { return Entries; }

    bool operator==(const TSpinWindow&) const = default;

private:
    std::string Entries;
};

// Every window looks at the latest twelve results.
inline constexpr int kWindowLength = 12;

// The pattern that fills the windows at start-up and on reset: alternating,
// starting with "0", six ones.
const TSpinWindow& DefaultWindowTemplate();

// floor(Ones * 100 / 12): 0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100.
int ShareOf(const TSpinWindow& window);

} // namespace quintaro
