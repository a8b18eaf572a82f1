// SPDX-License-Identifier: MIT
// Where the statistics window opens, from the rectangles of the screen and the main window alone.
#include "ui/stats/window_place.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quintaro::ui {

namespace {

constexpr int kGap = 8;

enum class TSide { Right, Left, Below };
constexpr std::array kSides{TSide::Right, TSide::Left, TSide::Below};

// Where `low` goes on one axis so that `length` from it stays in [first, last].
int Clamped(int low, int length, int first, int last) {
    return std::max(first, std::min(low, last + 1 - length));
}

// The part of the room on one side of a rectangle, a gap away from it.
QRect SpaceBeside(const QRect& room, const QRect& avoid, TSide side) {
    switch (side) {
    case TSide::Right:
        return QRect(QPoint(avoid.right() + 1 + kGap, room.top()), room.bottomRight());
    case TSide::Left:
        return QRect(room.topLeft(), QPoint(avoid.left() - 1 - kGap, room.bottom()));
    case TSide::Below:
        return QRect(QPoint(room.left(), avoid.bottom() + 1 + kGap), room.bottomRight());
    }
    return {};
}

// The frame in that space, level with the rectangle, or nothing where the
// space cannot take the least frame.
std::optional<QRect> FrameBeside(const TPlaceRequest& request, const QRect& avoid, TSide side,
                                 QSize size, QSize least) {
    const QRect space = SpaceBeside(request.Room, avoid, side);
    if (space.width() < least.width() || space.height() < least.height()) {
        return std::nullopt;
    }
    const QSize fitted = size.boundedTo(space.size());
    const int x = side == TSide::Left ? space.right() + 1 - fitted.width() : space.left();
    const int y = side == TSide::Below ? space.top() : avoid.top();
    const QPoint corner(side == TSide::Below
                            ? Clamped(avoid.left(), fitted.width(), space.left(), space.right())
                            : x,
                        Clamped(y, fitted.height(), space.top(), space.bottom()));
    return QRect(corner, fitted);
}

qint64 Overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

// Among the room's corners and the places flush with each side of the board,
// the one that covers least of it, the first among equals.
QRect LeastCovering(const TPlaceRequest& request, QSize size) {
    const QRect& room = request.Room;
    const QRect& board = request.Board;
    const std::array<QPoint, 8> corners{
        QPoint(board.right() + 1, board.top()),
        QPoint(board.left() - size.width(), board.top()),
        QPoint(board.left(), board.bottom() + 1),
        QPoint(board.left(), board.top() - size.height()),
        room.topRight() - QPoint(size.width() - 1, 0),
        room.topLeft(),
        room.bottomRight() - QPoint(size.width() - 1, size.height() - 1),
        room.bottomLeft() - QPoint(0, size.height() - 1),
    };
    std::optional<QRect> best;
    for (const QPoint& corner : corners) {
        const QRect frame = KeptInside(QRect(corner, size), room);
        if (!best || Overlap(frame, board) < Overlap(*best, board)) {
            best = frame;
        }
    }
    return *best;
}

} // namespace

QRect KeptInside(const QRect& frame, const QRect& room) {
    const QSize size = frame.size().boundedTo(room.size());
    return QRect(QPoint(Clamped(frame.left(), size.width(), room.left(), room.right()),
                        Clamped(frame.top(), size.height(), room.top(), room.bottom())),
                 size);
}

QRect PlaceBeside(const TPlaceRequest& request) {
    const QSize size = request.Wanted.boundedTo(request.Room.size());
    const QSize least = request.Least.boundedTo(size);
    for (const QRect& avoid : {request.Owner, request.Board}) {
        for (const TSide side : kSides) {
            if (const std::optional<QRect> frame = FrameBeside(request, avoid, side, size, least)) {
                return *frame;
            }
        }
    }
    return LeastCovering(request, size);
}

} // namespace quintaro::ui
