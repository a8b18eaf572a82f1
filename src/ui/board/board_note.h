// SPDX-License-Identifier: MIT
// A word from the board for a moment, in a tooltip's look just under it.
#pragma once

#include <QLabel>

class QTimer;

namespace quintaro::ui {

// A note in a tooltip's colours and font, in a small window of its own just under a point of the
// board, gone after a moment. The toolkit's own tooltip goes at the first click, focus change or
// mouse move anywhere, so a note shown from the board's menu, whose closing is all of those,
// would never be seen; this one stays its full time, or until the next note takes its place.
class TBoardNote : public QLabel {
    Q_OBJECT

public:
    static constexpr int kMilliseconds = 2500; // a few words read, gone before the next spin

    explicit TBoardNote(QWidget* board);

    // Shows the text with the note's top left corner at the point of the board.
    void Show(const QString& text, QPoint onBoard);

private:
    QTimer* FHide = nullptr;
};

} // namespace quintaro::ui
