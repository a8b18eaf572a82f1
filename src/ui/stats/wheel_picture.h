// SPDX-License-Identifier: MIT
// What the statistics window's wheel is told to draw, from the engine's figures.
#pragma once

#include "game/table_figures.h"
#include "game/wheel_layout.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quintaro::ui {

// What the drawn wheel shows of one pocket.
struct TWheelPocket {
    int Number = 0;
    int Hits = 0;
    bool Last = false; // the game's last result
    bool Lit = false;  // a neighbour of the last result
};

// A stretch of pockets under one sector, from the pocket at place First in
// wheel order, Count pockets clockwise. Ring 0 is the first ring of arcs
// outside the wheel; a sector inside another goes one ring further out.
struct TSectorArc {
    std::string_view Name;
    std::size_t First = 0;
    std::size_t Count = 0;
    int Ring = 0;
    std::size_t Sector = 0; // its place among the sectors, the same for each of its arcs
};

// The sectors' arcs, the same for every game: Orphelins is two.
const std::vector<TSectorArc>& SectorArcs();

// Everything the wheel is told to draw, pockets in wheel order. The arcs are
// the fixed ones, seen rather than copied at every draw.
struct TWheelPicture {
    std::array<TWheelPocket, kWheelSize> Pockets{};
    int MostHits = 0; // the scale of the pockets' bars
    std::span<const TSectorArc> Arcs = SectorArcs();
};

TWheelPicture WheelPicture(const TTableFigures& figures);

// The wheel in words: the last result and its neighbours, then every
// pocket's hits in wheel order.
QString WheelDescription(const TWheelPicture& picture);

} // namespace quintaro::ui
