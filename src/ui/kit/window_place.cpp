// SPDX-License-Identifier: MIT
// Where a window the main window opens goes, from the rectangles of the screen and the main window.
#include "ui/kit/window_place.h"

#include <algorithm>
#include <array>
#include <compare>
#include <optional>
#include <utility>

namespace quintaro::ui {

namespace {

constexpr int kGap = 8;

// A frame's place along one axis.
struct TSpan {
    int Low = 0;
    int Length = 0;
    auto operator<=>(const TSpan&) const = default;
};

// One axis of the desktop, read off rectangles.
struct TAxis {
    int (QRect::*Low)() const;
    int (QRect::*Length)() const;
};

constexpr TAxis kAcross{&QRect::left, &QRect::width};
constexpr TAxis kDown{&QRect::top, &QRect::height};

struct TAxisRequest {
    const TAxis& Axis;
    const TPlaceRequest& Request;
    const std::vector<QRect>& Obstacles;
    int Wanted;
    int Least;
};

// Every place along the axis that starts at the room's edge or a gap past an
// obstacle and ends at the room's far edge or a gap before one: as long as the
// window would like or as short as it can be, flush with either end or level
// with the main window or its board.
std::vector<TSpan> Spans(const TAxisRequest& along) {
    const auto low = [&along](const QRect& rect) { return (rect.*along.Axis.Low)(); };
    const auto end = [&along, &low](const QRect& rect) {
        return low(rect) + (rect.*along.Axis.Length)();
    };
    const QRect& room = along.Request.Room;
    std::vector<int> starts{low(room)};
    std::vector<int> ends{end(room)};
    for (const QRect& obstacle : along.Obstacles) {
        starts.push_back(std::clamp(end(obstacle) + kGap, low(room), end(room)));
        ends.push_back(std::clamp(low(obstacle) - kGap, low(room), end(room)));
    }
    std::vector<TSpan> spans;
    for (const int start : starts) {
        for (const int stop : ends) {
            if (stop - start < along.Least) {
                continue;
            }
            for (const int length : {std::min(along.Wanted, stop - start), along.Least}) {
                const int last = stop - length;
                for (const int from :
                     {start, last, std::clamp(low(along.Request.Owner), start, last),
                      std::clamp(low(along.Request.Board), start, last)}) {
                    spans.push_back({from, length});
                }
            }
        }
    }
    std::ranges::sort(spans);
    spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
    return spans;
}

// A rectangle a sixteenth of which, or less, is covered is still in view: its edge, not what it
// shows.
constexpr int kInView = 16;

// How many of the rectangles the frame hides (covers more than a sixteenth of), how many it
// touches, each with a gap round it, and how much of them it covers, gaps included.
struct TCover {
    int Hidden = 0;
    int Touched = 0;
    qint64 Area = 0;
};

qint64 AreaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

TCover Covered(const QRect& frame, const std::vector<QRect>& rects) {
    TCover cover;
    for (const QRect& rect : rects) {
        const qint64 near = AreaOf(frame.intersected(rect.adjusted(-kGap, -kGap, kGap, kGap)));
        cover.Touched += near != 0 ? 1 : 0;
        cover.Hidden += AreaOf(frame.intersected(rect)) * kInView > AreaOf(rect) ? 1 : 0;
        cover.Area += near;
    }
    return cover;
}

enum class TSide { Right, Left, Below, Above, Across };

TSide SideOf(const QRect& frame, const QRect& of) {
    if (frame.left() > of.right()) {
        return TSide::Right;
    }
    if (frame.right() < of.left()) {
        return TSide::Left;
    }
    return frame.top() > of.bottom()   ? TSide::Below
           : frame.bottom() < of.top() ? TSide::Above
                                       : TSide::Across;
}

// Where a frame of that size stands on that side of a rectangle, level with it, a gap away.
QPoint LevelCorner(TSide side, const QRect& of, QSize size) {
    switch (side) {
    case TSide::Right:
        return {of.right() + 1 + kGap, of.top()};
    case TSide::Left:
        return {of.left() - kGap - size.width(), of.top()};
    case TSide::Below:
        return {of.left(), of.bottom() + 1 + kGap};
    case TSide::Above:
        return {of.left(), of.top() - kGap - size.height()};
    case TSide::Across:
        break;
    }
    return of.topLeft();
}

// Smaller is better, field by field. The board is covered as little as can be; the advice's
// parts, then the open windows, are kept in view where that can be, and free where that can be;
// then the frame's place in the order of sides, its size, and how little it covers of them.
struct TScore {
    qint64 Board = 0;
    std::array<int, 4> Parts{}; // advice hidden and touched, open windows hidden and touched
    int Side = 0; // beside the main window first, then beside the board, each in TSide's order
    qint64 Smaller = 0;              // the frame's area, negated: the larger frame first
    std::array<qint64, 2> Covered{}; // of the advice and the open windows
    int Distance = 0;                // from where it would stand level with what it is beside
    auto operator<=>(const TScore&) const = default;
};

TScore Score(const QRect& frame, const TPlaceRequest& request) {
    const bool besideOwner = Covered(frame, {request.Owner}).Touched == 0;
    const QRect& beside = besideOwner ? request.Owner : request.Board;
    const TSide side = SideOf(frame, beside);
    constexpr int kBoardSides = static_cast<int>(TSide::Across);
    const TCover advice = Covered(frame, request.Advice);
    const TCover open = Covered(frame, request.Open);
    return {.Board = Covered(frame, {request.Board}).Area,
            .Parts = {advice.Hidden, advice.Touched, open.Hidden, open.Touched},
            .Side = static_cast<int>(side) + (besideOwner ? 0 : kBoardSides),
            .Smaller = -AreaOf(frame),
            .Covered = {advice.Area, open.Area},
            .Distance =
                (frame.topLeft() - LevelCorner(side, beside, frame.size())).manhattanLength()};
}

} // namespace

QRect KeptInside(const QRect& frame, const QRect& room) {
    const QSize size = frame.size().boundedTo(room.size());
    const auto clamped = [](int low, int length, int first, int end) {
        return std::max(first, std::min(low, end - length));
    };
    return QRect(
        QPoint(clamped(frame.left(), size.width(), room.left(), room.left() + room.width()),
               clamped(frame.top(), size.height(), room.top(), room.top() + room.height())),
        size);
}

QRect PlaceBeside(const TPlaceRequest& request) {
    const QSize wanted = request.Wanted.boundedTo(request.Room.size());
    const QSize least = request.Least.boundedTo(wanted);
    std::vector<QRect> obstacles{request.Owner, request.Board};
    obstacles.insert(obstacles.end(), request.Advice.begin(), request.Advice.end());
    obstacles.insert(obstacles.end(), request.Open.begin(), request.Open.end());
    const std::vector<TSpan> across =
        Spans({kAcross, request, obstacles, wanted.width(), least.width()});
    const std::vector<TSpan> down =
        Spans({kDown, request, obstacles, wanted.height(), least.height()});
    // The whole room is always one of the spans, so there is always a best frame.
    std::optional<std::pair<TScore, QRect>> best;
    for (const TSpan& x : across) {
        for (const TSpan& y : down) {
            const QRect frame(x.Low, y.Low, x.Length, y.Length);
            const TScore score = Score(frame, request);
            if (!best || score < best->first) {
                best.emplace(score, frame);
            }
        }
    }
    return best->second;
}

} // namespace quintaro::ui
