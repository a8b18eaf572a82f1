// SPDX-License-Identifier: MIT
// The board's frame around a half-typed number and its focus line.
#include "ui/board/tile_mark.h"

#include "ui/kit/colours.h"
#include "ui/kit/frame_band.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

namespace quintaro::ui {

namespace {

// An overlay that takes no clicks, hidden until needed.
void MakeOverlay(QWidget& overlay, const char* name) {
    overlay.setObjectName(QString::fromLatin1(name));
    // Clicks fall through this overlay to the tile or board beneath it.
    overlay.setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay.hide();
}

} // namespace

TTileMark::TTileMark(QWidget* board) : QWidget(board) {
    MakeOverlay(*this, "TileMark");
}

void TTileMark::Mark(const QWidget& tile) {
    // The tile's geometry is in its parent's coordinates, so it matches the overlay's only when
    // both are children of the same board.
    setGeometry(tile.geometry());
    // Raising lifts the frame above the tile, which would otherwise cover it.
    raise();
    show();
}

void TTileMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A one-pixel inset on each side: a 40×40 tile gets its band drawn in the 38×38 rectangle from
    // (1,1).
    PaintFrameBand(painter, rect().adjusted(kInset, kInset, -kInset, -kInset), kLineWidth, kWhite);
}

TFocusCue::TFocusCue(QWidget* board) : QWidget(board) {
    MakeOverlay(*this, "FocusCue");
    // The cue watches the board's focus events instead of being told of them.
    board->installEventFilter(this);
}

bool TFocusCue::eventFilter(QObject* watched, QEvent* event) {
    auto* board = qobject_cast<QWidget*>(watched);
    if (board == parentWidget() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const auto* frame = qobject_cast<const QFrame*>(board);
        // For a frame, contentsRect leaves out the border, so the line lies inside it; the
        // geometry is taken again at each focus change.
        setGeometry(frame != nullptr ? frame->contentsRect() : board->rect());
        raise();
        setVisible(board->hasFocus());
    }
    // Returning false still lets the board handle its own focus events.
    return false;
}

void TFocusCue::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFrameBand(painter, rect(), kLineWidth, kYellow);
}

} // namespace quintaro::ui
