// SPDX-License-Identifier: MIT
// The number board: its panel, its 37 tiles and the history line along its bottom.
#pragma once

#include "game/wheel_table.h"

#include <QRect>

#include <array>

class QFrame;
class QStatusBar;
class QWidget;

namespace quintaro::ui {

class TClickPanel;

// Where a number's tile stands on the board: twelve columns of three, 3 at the
// top left, 1 at the bottom left, the zero tile spanning the rows at the left.
QRect TileGeometry(int number);

struct TBoard {
    QFrame* Panel1 = nullptr;
    std::array<TClickPanel*, kWheelSize> Tiles{}; // indexed by the number
    QStatusBar* StatusBar1 = nullptr;
};

// The number board with its 37 tiles and the history line below them. Each
// tile carries its number and its handler's name ("clz", "cl1" ... "cl36") as
// properties "number" and "handler".
TBoard BuildBoard(QWidget* client);

} // namespace quintaro::ui
