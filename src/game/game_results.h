// SPDX-License-Identifier: MIT
// The engine's limits on a game's results, shared by the game record and the paste reader.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quintaro {

// A game holds at most this many results; the next one ends the program.
inline constexpr int kMoveLimit = 90;

// The results of one game, oldest first. A fixed block rather than a growing
// list: a game is copied whole for every step that can be taken back, and the
// copy must stay cheap and allocate nothing.
class TGameResults {
public:
    static constexpr std::size_t kCapacity = kMoveLimit;

    // Results past the capacity are not kept: the one after the limit ends
    // the program, so nothing is there to show it.
    void Append(int number) {
        if (Count < kCapacity) {
            Numbers[Count++] = static_cast<std::uint8_t>(number);
        }
    }
    void Clear() { Count = 0; }

    std::size_t Size() const { return Count; }
    bool Empty() const { return Count == 0; }
    int operator[](std::size_t place) const { return Numbers[place]; }
    int Last() const { return Numbers[Count - 1]; }
    std::span<const std::uint8_t> All() const { return {Numbers.data(), Count}; }

    // Two games with the same results are equal whatever an emptied block
    // still holds past its end.
    bool operator==(const TGameResults& other) const {
        const auto mine = All();
        const auto theirs = other.All();
        return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
    }

private:
    std::array<std::uint8_t, kCapacity> Numbers{};
    std::size_t Count = 0;
};

} // namespace quintaro
