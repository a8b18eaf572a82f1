// SPDX-License-Identifier: MIT
// Where the windows the main window opens go, on a table of screens, one to three of them open:
// beside the main window or its board where there is room, clear of each other where the screen
// has room for that too, covering least of the board, then of the advice, then of the windows
// already open where it has not, and always inside the screen's available area.
#include "test_registry.h"

#include "ui/centring.h"
#include "ui/kit/window_place.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace quintaro;

namespace {

// The main window's frame and its parts' places in it, as the program has them under a window
// manager's usual frame.
constexpr QSize kOwnerFrame{1001, 590};
const QRect kBoardInFrame{33, 62, 753, 201};
const QRect kAdvisorInFrame{529, 334, 257, 225};
const QRect kIndicatorInFrame{283, 510, 221, 47};

// The frames the windows would like and the least they take, a title bar's room included.
struct TWindowSize {
    QSize Wanted;
    QSize Least;
};

constexpr TWindowSize kStatistics{{676, 988}, {656, 368}};
constexpr TWindowSize kSimulation{{956, 648}, {726, 417}};
constexpr TWindowSize kWheelCheck{{916, 748}, {576, 408}};

// The main window as start-up centres it on the screen whose available area is room.
struct TDesk {
    QRect Room;
    QRect Owner;
    QRect Board;
    std::vector<QRect> Advice;
};

TDesk CentredOn(const QRect& room) {
    const QPoint corner = room.topLeft() + ui::CentredTopLeft(room.size(), kOwnerFrame);
    return {room,
            QRect(corner, kOwnerFrame),
            kBoardInFrame.translated(corner),
            {kAdvisorInFrame.translated(corner), kIndicatorInFrame.translated(corner)}};
}

ui::TPlaceRequest Request(const TDesk& desk, const std::vector<QRect>& open, TWindowSize size) {
    return {desk.Room, desk.Owner, desk.Board, desk.Advice, open, size.Wanted, size.Least};
}

// The windows keep a gap from what they keep free: a frame that comes closer covers a little.
constexpr int kGap = 8;

struct TCover {
    qint64 Board = 0;
    int AdviceHidden = 0;
    int AdviceTouched = 0;
    int OpenHidden = 0;
    int OpenTouched = 0;
    auto operator<=>(const TCover&) const = default;
};

qint64 AreaOf(const QRect& rect) {
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

QRect WithGap(const QRect& rect) {
    return rect.adjusted(-kGap, -kGap, kGap, kGap);
}

// How many of the rectangles the frame covers more than a sixteenth of (a rectangle less covered
// is still in view), and how many it comes near.
std::pair<int, int> HiddenAndTouched(const QRect& frame, const std::vector<QRect>& rects) {
    std::pair<int, int> counts;
    for (const QRect& rect : rects) {
        counts.first += AreaOf(frame.intersected(rect)) * 16 > AreaOf(rect) ? 1 : 0;
        counts.second += frame.intersects(WithGap(rect)) ? 1 : 0;
    }
    return counts;
}

// What a frame covers, in the order the window keeps things free: as little of the board as can
// be, then the advice's parts and then the open windows in view, and free.
TCover Cover(const QRect& frame, const ui::TPlaceRequest& request) {
    const auto [adviceHidden, adviceTouched] = HiddenAndTouched(frame, request.Advice);
    const auto [openHidden, openTouched] = HiddenAndTouched(frame, request.Open);
    return {AreaOf(frame.intersected(WithGap(request.Board))), adviceHidden, adviceTouched,
            openHidden, openTouched};
}

// The best any frame does, found by trying the room's places every few pixels, at the window's
// wanted and least sizes and their mixes.
TCover LeastCover(const ui::TPlaceRequest& request) {
    constexpr int kStep = 4;
    const QSize wanted = request.Wanted.boundedTo(request.Room.size());
    const QSize least = request.Least.boundedTo(wanted);
    TCover best = Cover(request.Room, request);
    for (const QSize size : {wanted, least, QSize(wanted.width(), least.height()),
                             QSize(least.width(), wanted.height())}) {
        for (int x = request.Room.left(); x + size.width() <= request.Room.right() + 1;
             x += kStep) {
            for (int y = request.Room.top(); y + size.height() <= request.Room.bottom() + 1;
                 y += kStep) {
                best = std::min(best, Cover(QRect(QPoint(x, y), size), request));
            }
        }
    }
    return best;
}

// Where a window lands, each a step down from the one before.
enum class TWhere {
    BesideOwner, // clear of the main window and of the windows open before
    BesideBoard, // clear of the board, the advice and the windows open before
    ClearOfBoard,
    OverBoard,
};

struct TOpening {
    TWindowSize Size;
    TWhere Where;
};

using TOpenings = std::vector<TOpening>;

} // namespace

Q_DECLARE_METATYPE(TDesk)
Q_DECLARE_METATYPE(TOpenings)
Q_DECLARE_METATYPE(std::vector<TWindowSize>)

class TWindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideTheMainWindowKeepingFreeWhatMatters_data();
    void opensBesideTheMainWindowKeepingFreeWhatMatters();
    void placesComeInTheirOrder_data();
    void placesComeInTheirOrder();
    void keptInsideTheRoom();
};

void TWindowPlaceTest::opensBesideTheMainWindowKeepingFreeWhatMatters_data() {
    QTest::addColumn<TDesk>("desk");
    QTest::addColumn<TOpenings>("openings");
    using enum TWhere;
    const TDesk large = CentredOn({0, 0, 2560, 1440});
    const TDesk full = CentredOn({0, 0, 1920, 1080});
    const TDesk middle = CentredOn({0, 0, 1600, 1000}); // also scale 2 on 3200 x 2000
    const TDesk small = CentredOn({0, 0, 1366, 768});
    QTest::newRow("2560 x 1440: statistics") << large << TOpenings{{kStatistics, BesideOwner}};
    QTest::newRow("2560 x 1440: all three")
        << large
        << TOpenings{
               {kStatistics, BesideOwner}, {kSimulation, BesideOwner}, {kWheelCheck, BesideOwner}};
    QTest::newRow("1920 x 1080: statistics") << full << TOpenings{{kStatistics, BesideBoard}};
    QTest::newRow("1920 x 1080: advisor check") << full << TOpenings{{kSimulation, BesideBoard}};
    QTest::newRow("1920 x 1080: wheel check") << full << TOpenings{{kWheelCheck, BesideBoard}};
    QTest::newRow("1920 x 1080: statistics, advisor check")
        << full << TOpenings{{kStatistics, BesideBoard}, {kSimulation, BesideBoard}};
    QTest::newRow("1920 x 1080: all three")
        << full
        << TOpenings{
               {kStatistics, BesideBoard}, {kSimulation, BesideBoard}, {kWheelCheck, ClearOfBoard}};
    QTest::newRow("1600 x 1000: statistics") << middle << TOpenings{{kStatistics, ClearOfBoard}};
    QTest::newRow("1600 x 1000: wheel check, statistics")
        << middle << TOpenings{{kWheelCheck, ClearOfBoard}, {kStatistics, ClearOfBoard}};
    QTest::newRow("1366 x 768: statistics") << small << TOpenings{{kStatistics, ClearOfBoard}};
    QTest::newRow("1366 x 768: all three") << small
                                           << TOpenings{{kStatistics, ClearOfBoard},
                                                        {kSimulation, ClearOfBoard},
                                                        {kWheelCheck, ClearOfBoard}};
    QTest::newRow("a panel at the top of 1366 x 768")
        << CentredOn({0, 32, 1366, 736})
        << TOpenings{{kSimulation, ClearOfBoard}, {kStatistics, ClearOfBoard}};
    QTest::newRow("the second of two monitors")
        << CentredOn({1600, 200, 1366, 768})
        << TOpenings{{kWheelCheck, ClearOfBoard}, {kSimulation, ClearOfBoard}};
    QTest::newRow("1024 x 500: no place leaves the board clear")
        << CentredOn({0, 0, 1024, 500})
        << TOpenings{{kStatistics, OverBoard}, {kSimulation, OverBoard}};
}

void TWindowPlaceTest::opensBesideTheMainWindowKeepingFreeWhatMatters() {
    QFETCH(TDesk, desk);
    QFETCH(TOpenings, openings);
    std::vector<QRect> open;
    for (const TOpening& opening : openings) {
        const ui::TPlaceRequest request = Request(desk, open, opening.Size);
        const QRect frame = ui::PlaceBeside(request);
        QVERIFY(desk.Room.contains(frame));
        QVERIFY(frame.width() >= std::min(opening.Size.Least.width(), desk.Room.width()));
        QVERIFY(frame.height() >= std::min(opening.Size.Least.height(), desk.Room.height()));
        QVERIFY(frame.width() <= opening.Size.Wanted.width());
        QVERIFY(frame.height() <= opening.Size.Wanted.height());
        const TCover cover = Cover(frame, request);
        QCOMPARE(frame.intersects(desk.Owner), opening.Where != TWhere::BesideOwner);
        QCOMPARE(cover.Board != 0, opening.Where == TWhere::OverBoard);
        if (opening.Where <= TWhere::BesideBoard) {
            QCOMPARE(cover.AdviceTouched, 0);
            QCOMPARE(cover.OpenTouched, 0);
        }
        QVERIFY(Cover(frame, request) <= LeastCover(request));
        open.push_back(frame);
    }
}

// Right of the main window, level with it, as large as wanted; left of it once the right is
// taken, as wide as the room there; right of the board where the main window leaves no room.
void TWindowPlaceTest::placesComeInTheirOrder_data() {
    QTest::addColumn<TDesk>("desk");
    QTest::addColumn<std::vector<TWindowSize>>("sizes");
    QTest::addColumn<QRect>("last");
    const TDesk large = CentredOn({0, 0, 2560, 1440});
    QTest::newRow("right of the main window")
        << large << std::vector{kStatistics}
        << QRect(large.Owner.topRight() + QPoint(9, 0), kStatistics.Wanted);
    QTest::newRow("left of it") << large << std::vector{kStatistics, kSimulation}
                                << QRect(0, large.Owner.top(), large.Owner.left() - 8,
                                         kSimulation.Wanted.height());
    QTest::newRow("right of the board")
        << CentredOn({0, 0, 1920, 1080}) << std::vector{kStatistics} << QRect(1253, 92, 667, 988);
}

void TWindowPlaceTest::placesComeInTheirOrder() {
    QFETCH(TDesk, desk);
    QFETCH(std::vector<TWindowSize>, sizes);
    QFETCH(QRect, last);
    std::vector<QRect> open;
    for (const TWindowSize size : sizes) {
        open.push_back(ui::PlaceBeside(Request(desk, open, size)));
    }
    QCOMPARE(open.back(), last);
}

void TWindowPlaceTest::keptInsideTheRoom() {
    const QRect room(0, 0, 1366, 768);
    // Above the screen's top, as the title bar was found; too big; off to the
    // right on a monitor that has gone.
    for (const QRect& frame :
         {QRect(100, -20, 676, 700), QRect(-50, 10, 1500, 900), QRect(1800, 300, 676, 500)}) {
        const QRect inside = ui::KeptInside(frame, room);
        QVERIFY(room.contains(inside));
        QCOMPARE(inside.size(), frame.size().boundedTo(room.size()));
    }
    QCOMPARE(ui::KeptInside(QRect(10, 20, 300, 200), room), QRect(10, 20, 300, 200));
}

QUINTARO_TEST_GUILESS_MAIN(TWindowPlaceTest)
#include "test_window_place.moc"
