// SPDX-License-Identifier: MIT
// The engine's tallies, one counter for each thing a result can raise.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quintaro {

// The tallies a result can raise, in the order the game holds them. Count is
// not a tally but their number, so that every table of tallies can be checked
// against it.
enum class TTally { Red, Black, Even, Odd, Low, High, Zero, Count };

inline constexpr std::size_t kTallyCount = static_cast<std::size_t>(TTally::Count);

// A game's tallies, one counter for each TTally. A counter only ever grows by
// one or starts again at zero.
class TTallies {
public:
    std::int32_t operator[](TTally tally) const { return Counts[IndexOf(tally)]; }
    void Raise(TTally tally) { ++Counts[IndexOf(tally)]; }
    void Clear() { Counts.fill(0); }

    bool operator==(const TTallies&) const = default;

private:
    static constexpr std::size_t IndexOf(TTally tally) { return static_cast<std::size_t>(tally); }

    std::array<std::int32_t, kTallyCount> Counts{};
};

} // namespace quintaro
