// SPDX-License-Identifier: MIT
// The colours the statistics window draws its numbers in, in one table.
#pragma once

#include "game/wheel_table.h"
#include "ui/kit/colours.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace quintaro::ui {

// Every colour a number of the statistics window is drawn with: its face by
// its tile colour, its figures, and the frames of its marks. The red is
// deeper than the main board's pure red, on which white figures read poorly
// (4.0 : 1); white on this one stands at 6.1 : 1, as on the green (5.1 : 1)
// and the black. Cyan, the frame of the numbers seen most, stands apart from
// every face, the green zero's too, by its blue.
struct TNumberColours {
    std::array<QColor, 3> Faces; // in TTileColour's order: green, red, black
    QColor Figures;
    QColor MostSeenFrame;
    QColor LongestAbsentFrame; // dashed

    QColor Face(TTileColour tile) const { return Faces[static_cast<std::size_t>(tile)]; }
};

static_assert(static_cast<int>(TTileColour::Green) == 0 &&
              static_cast<int>(TTileColour::Red) == 1 && static_cast<int>(TTileColour::Black) == 2);

inline const TNumberColours kNumberColours{
    {kGreen, QColor(0xC8, 0x00, 0x00), kBlack},
    kWhite,
    QColor(0x00, 0xFF, 0xFF),
    kWhite,
};

} // namespace quintaro::ui
