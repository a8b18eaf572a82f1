// SPDX-License-Identifier: MIT
// The table's words: the one name of each side, group and set of numbers, which every window
// writes as it stands here. The sides keep the main window's names ("Красное", "EVEN", "1-18",
// "Zero"), which came first; the groups and sets are named as the statistics window's tables
// head their rows. UTF-8.
#pragma once

#include "game/tallies.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quintaro {

// Each tally's name: the statistics box's lines, the probability lines and the advice, the
// statistics window's tables and the wheel check's cells.
constexpr std::string_view TallyName(TTally tally) {
    constexpr std::array<std::string_view, kTallyCount> names{"Красное", "Чёрное", "EVEN", "ODD",
                                                              "1-18",    "19-36",  "Zero"};
    return names[static_cast<std::size_t>(tally)];
}

// The groups of numbers the statistics window counts, each a table of rows (game/wheel_layout
// lists their sets).
enum class TNumberGroup { Dozens, Columns, Zero, Sectors };

// Each group of numbers' name, as a table's caption or a test's name.
constexpr std::string_view GroupName(TNumberGroup group) {
    constexpr std::array<std::string_view, 4> names{"Дюжины", "Колонны", "Зеро", "Сектора"};
    return names[static_cast<std::size_t>(group)];
}

// Each set's name, in the order of NumberSets(): the three dozens, the three columns, zero and
// the racetrack's four sectors.
inline constexpr std::array<std::string_view, 11> kSetNames{
    "1–12",      "13–24", "25–36",           "1, 4 … 34",         "2, 5 … 35",
    "3, 6 … 36", "0",     "Voisins du zéro", "Tiers du cylindre", "Orphelins",
    "Jeu zéro"};

// The even-money pairs, each a side and its opposite, in the order the advice and the wheel check
// take them: red and black, even and odd, 1-18 and 19-36.
using TSidePair = std::array<TTally, 2>;
inline constexpr std::array<TSidePair, 3> kSidePairs{{
    {TTally::Red, TTally::Black},
    {TTally::Even, TTally::Odd},
    {TTally::Low, TTally::High},
}};

// A pair named by its two sides: "Красное и Чёрное".
std::string PairName(const TSidePair& pair);

} // namespace quintaro
