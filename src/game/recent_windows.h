// SPDX-License-Identifier: MIT
// The three recent-result windows as the compute cycle steps them, shared by the game and by
// anything that replays the cycle's figures without its text.
#pragma once

#include "game/advice.h"
#include "game/spin_window.h"
#include "game/wheel_table.h"

#include <array>

namespace quintaro {

// The colour, parity and range windows, indexed by TPair. A result's bits go in when it is
// recorded; the cycle then keeps each window at its latest twelve and reads each pair's figures.
class TRecentWindows {
public:
    explicit TRecentWindows(const TSpinWindow& pattern) : FWindows{pattern, pattern, pattern} {}

    // A number appends its three bits; a zero appends none.
    void Record(const TWheelEntry& entry);
    // The cycle's step: a window grown past twelve entries drops its oldest.
    void KeepLatestTwelve();
    void RefillFrom(const TSpinWindow& pattern);

    const TSpinWindow& Window(TPair pair) const { return FWindows[Index(pair)]; }
    // The pair's two probability figures as the cycle shows and judges them.
    TPairFigures Figures(TPair pair) const { return FiguresFor(pair, ShareOf(Window(pair))); }

    bool operator==(const TRecentWindows&) const = default;

private:
    static constexpr std::size_t Index(TPair pair) { return static_cast<std::size_t>(pair); }

    std::array<TSpinWindow, 3> FWindows;
};

} // namespace quintaro
