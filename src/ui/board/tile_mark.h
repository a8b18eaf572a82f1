// SPDX-License-Identifier: MIT
// The board's frame around a half-typed number and its focus line.
#pragma once

#include <QWidget>

namespace quintaro::ui {

// The frame around the tile of a half-typed number, so that the player sees
// what Enter will record. A thick white line inside the tile's edge: the
// tile's colour and number stay readable within it. It lets clicks through
// to the tile below.
class TTileMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineWidth = 4;
    static constexpr int kInset = 1; // inside the tile's raised edge

    explicit TTileMark(QWidget* board);

    // Shows the frame over the tile, a child of the same board.
    void Mark(const QWidget& tile);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The board's focus cue: a yellow line round the inside of the board's
// border while the board has the keyboard focus, since the tiles cover the
// board and leave the style no place for a focus frame of its own. It lets
// clicks through to the tiles.
class TFocusCue : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineWidth = 2;

    explicit TFocusCue(QWidget* board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quintaro::ui
