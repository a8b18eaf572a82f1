// SPDX-License-Identifier: MIT
// The number board: its panel, its 37 tiles and the history line along its bottom.
#pragma once

#include "game/wheel_table.h"

#include <QFrame>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

#include <array>

class QStatusBar;
class QAction;
class QWidget;

namespace quintaro::ui {

class TBoardMenu;
class TBoardNote;
class TClickPanel;
class TTableKeys;
class TTileMark;

// Where a number's tile stands on the board: twelve columns of three, 3 at the
// top left, 1 at the bottom left, the zero tile spanning the rows at the left.
QRect TileGeometry(int number);

// The number board, Panel1: its 37 tiles, the history line below them, the table's keys typed on
// its window, the frame round a half-typed number and the focus line. A click on a tile and a
// result typed are both clicked() with the number, always one of the wheel.
// For a screen reader it is "Игровое поле", each tile its number and colour ("17, чёрное") and
// the history line "Выпавшие числа".
// Each tile carries its number and its handler's name ("clz", "cl1" ... "cl36") as properties
// "number" and "handler", for outside checks.
class TBoardPanel : public QFrame {
    Q_OBJECT

public:
    // Built inside its window, whose keys it reads from the start.
    explicit TBoardPanel(QWidget* client);

    // For the program's other windows, which hand over the table's keys typed in them.
    TTableKeys& Keys() const { return *FKeys; }

    // An entry of the board's menu, showing the keys that run the same command elsewhere; the
    // window connects it to the command.
    QAction* AddMenuEntry(const char* name, const char* caption, const QList<QKeySequence>& keys);

    // Drops a half-typed number, and its frame: the game has moved on.
    void DropPending();

    // The history line's text, which is its description for a screen reader too, each change
    // told to the reader.
    void ShowHistory(const QString& text);

    // A word for a moment, in a note just under the history line, where the player looks: what a
    // command did that shows nowhere on the board ("Скопировано: 3 результата").
    void ShowNote(const QString& text);

signals:
    void clicked(int number);

private:
    void MarkPending(int number);

    std::array<TClickPanel*, kWheelSize> FTiles{};
    QStatusBar* FHistoryLine = nullptr;
    TTileMark* FMark = nullptr;
    TTableKeys* FKeys = nullptr;
    TBoardMenu* FMenu = nullptr;
    TBoardNote* FNote = nullptr;
};

} // namespace quintaro::ui
