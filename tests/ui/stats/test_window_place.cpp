// SPDX-License-Identifier: MIT
// Where the statistics window opens, on a table of screens: beside the main
// window or its board where there is room, covering least of the board where
// there is none, and always inside the screen's available area.
#include "test_registry.h"

#include "ui/centring.h"
#include "ui/stats/window_place.h"

#include <QTest>

using namespace quintaro;

namespace {

// The main window's frame and its board's place in it, as the program has
// them under a window manager's usual frame.
constexpr QSize kOwnerFrame{1007, 600};
const QRect kBoardInFrame{36, 54, 753, 201};
constexpr QSize kWanted{676, 988};
constexpr QSize kLeast{656, 368};

ui::TPlaceRequest Centred(const QRect& room) {
    const QRect owner(room.topLeft() + ui::CentredTopLeft(room.size(), kOwnerFrame), kOwnerFrame);
    return {.Room = room,
            .Owner = owner,
            .Board = kBoardInFrame.translated(owner.topLeft()),
            .Wanted = kWanted,
            .Least = kLeast};
}

enum class TWhere { BesideBoard, OverBoard };

} // namespace

Q_DECLARE_METATYPE(ui::TPlaceRequest)
Q_DECLARE_METATYPE(TWhere)

class TWindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void opensBesideTheBoardInsideTheScreen_data();
    void opensBesideTheBoardInsideTheScreen();
    void keptInsideTheRoom();
};

void TWindowPlaceTest::opensBesideTheBoardInsideTheScreen_data() {
    QTest::addColumn<ui::TPlaceRequest>("request");
    QTest::addColumn<TWhere>("where");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("1920 x 1080: right of the board")
        << Centred({0, 0, 1920, 1080}) << TWhere::BesideBoard << QPoint(1253, 92);
    QTest::newRow("1600 x 1000: below the board")
        << Centred({0, 0, 1600, 1000}) << TWhere::BesideBoard << QPoint(332, 413);
    QTest::newRow("1366 x 768: below the board, shrunk")
        << Centred({0, 0, 1366, 768}) << TWhere::BesideBoard << QPoint(215, 297);
    // Scale 2 on 3200 x 2000 is 1600 x 1000 in the toolkit's pixels.
    QTest::newRow("3200 x 2000 at scale 2")
        << Centred({0, 0, 1600, 1000}) << TWhere::BesideBoard << QPoint(332, 413);
    QTest::newRow("a panel at the top of 1366 x 768")
        << Centred({0, 32, 1366, 736}) << TWhere::BesideBoard << QPoint(215, 313);
    QTest::newRow("the second of two monitors")
        << Centred({1600, 200, 1366, 768}) << TWhere::BesideBoard << QPoint(1815, 497);
    ui::TPlaceRequest cramped = Centred({0, 0, 1024, 500});
    QTest::newRow("1024 x 500: no place leaves the board clear")
        << cramped << TWhere::OverBoard << QPoint(348, 0);
}

void TWindowPlaceTest::opensBesideTheBoardInsideTheScreen() {
    QFETCH(ui::TPlaceRequest, request);
    QFETCH(TWhere, where);
    QFETCH(QPoint, corner);
    const QRect frame = ui::PlaceBeside(request);
    QVERIFY(request.Room.contains(frame));
    QVERIFY(frame.width() >= std::min(request.Least.width(), request.Room.width()));
    QVERIFY(frame.height() >= std::min(request.Least.height(), request.Room.height()));
    QCOMPARE(frame.intersects(request.Board), where == TWhere::OverBoard);
    if (where == TWhere::OverBoard) {
        // No place of that size covers less of the board.
        const QRect common = frame.intersected(request.Board);
        for (int x = request.Room.left(); x + frame.width() <= request.Room.right() + 1; x += 8) {
            for (int y = request.Room.top(); y + frame.height() <= request.Room.bottom() + 1;
                 y += 8) {
                const QRect other = QRect(QPoint(x, y), frame.size()).intersected(request.Board);
                QVERIFY(qint64{other.width()} * other.height() >=
                        qint64{common.width()} * common.height());
            }
        }
    }
    QCOMPARE(frame.topLeft(), corner);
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
