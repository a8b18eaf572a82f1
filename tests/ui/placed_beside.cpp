// SPDX-License-Identifier: MIT
// The placement's checks on a window opened beside the main window.
#include "placed_beside.h"

#include "form_fixture.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace quintaro::test {

namespace {

// The widget's own rectangle in global screen coordinates, its top-left corner mapped from (0, 0)
// and its size kept, so it can be set against a top-level window's frameGeometry, which Qt gives
// in screen coordinates.
QRect GlobalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// Writes a rectangle as x,y then width x height, for example 10,20 300x200, for the failure
// messages.
QString Described(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Both sides must fit: an area of 1366 x 768 holds {1366, 768} but not {1920, 1080}, so on such a
// screen only the first clearance check runs.
bool RoomFor(const QRect& room, QSize size) {
    return room.width() >= size.width() && room.height() >= size.height();
}

} // namespace

void ExpectPlacedBeside(const QWidget& form, const QWidget& window) {
    const QRect room = form.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(room.contains(frame),
             qPrintable(Described(frame) + QStringLiteral(" in ") + Described(room)));
    QCOMPARE(window.screen(), form.screen());
    // The clearance checks apply only where the available area reaches the given size.
    if (RoomFor(room, {1366, 768})) {
        QVERIFY2(!frame.intersects(GlobalRect(*Control<QWidget>(form, "Panel1"))),
                 qPrintable(Described(frame)));
    }
    if (RoomFor(room, {1920, 1080})) {
        for (const char* advice : {"GroupBox3", "Panel39"}) {
            QVERIFY2(!frame.intersects(GlobalRect(*Control<QWidget>(form, advice))),
                     qPrintable(Described(frame)));
        }
    }
}

} // namespace quintaro::test
