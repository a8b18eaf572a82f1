// SPDX-License-Identifier: MIT
// A word from the board for a moment, in a tooltip's look just under it.
#include "ui/board/board_note.h"

#include <QTimer>
#include <QToolTip>

namespace quintaro::ui {

namespace {

constexpr int kMargin = 3;

} // namespace

TBoardNote::TBoardNote(QWidget* board)
    : QLabel(board, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus), FHide(new QTimer(this)) {
    setObjectName(QStringLiteral("BoardNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(kMargin);
    FHide->setSingleShot(true);
    FHide->setInterval(kMilliseconds);
    connect(FHide, &QTimer::timeout, this, &QWidget::hide);
}

void TBoardNote::Show(const QString& text, QPoint onBoard) {
    setText(text);
    adjustSize();
    move(parentWidget()->mapToGlobal(onBoard));
    show();
    raise();
    FHide->start();
}

} // namespace quintaro::ui
