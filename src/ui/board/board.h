// SPDX-License-Identifier: MIT
// The number board: its panel, its 37 tiles and the history line along its bottom.
#pragma once

#include "game/wheel_table.h"

#include <QFrame>
#include <QRect>
#include <QString>

#include <array>

class QStatusBar;
class QWidget;

namespace quintaro::ui {

class TClickPanel;
class TTileMark;

// Where a number's tile stands on the board: twelve columns of three, 3 at the
// top left, 1 at the bottom left, the zero tile spanning the rows at the left.
QRect TileGeometry(int number);

// The number board, Panel1: its 37 tiles, the history line below them, the frame round a
// half-typed number and the focus line. A click on a tile is clicked() with the tile's number.
// For a screen reader it is "Игровое поле", each tile its number and colour ("17, чёрное") and
// the history line "Выпавшие числа".
// Each tile carries its number and its handler's name ("clz", "cl1" ... "cl36") as properties
// "number" and "handler", for outside checks.
class TBoardPanel : public QFrame {
    Q_OBJECT

public:
    explicit TBoardPanel(QWidget* client);

    // Frames the tile of a half-typed number; anything else takes the frame away.
    void MarkPending(int number);

    // The history line's text, which is its description for a screen reader too, each change
    // told to the reader.
    void ShowHistory(const QString& text);

signals:
    void clicked(int number);

private:
    std::array<TClickPanel*, kWheelSize> FTiles{};
    QStatusBar* FHistoryLine = nullptr;
    TTileMark* FMark = nullptr;
};

} // namespace quintaro::ui
