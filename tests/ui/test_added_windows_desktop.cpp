// SPDX-License-Identifier: MIT
// The windows the main window opens, on a desktop with a window manager, worked by keys and
// clicks given through the desktop (run under Wine on the toolkit's Windows platform, and on its
// X platform where the tools are there; see tests/windows/CMakeLists.txt and CMakeLists.txt):
// F2, F3 and F4 open their windows beside the board, Esc closes each, and a click on the main
// window brings it in front of each, as the screen shows it; the paste dialog of Ctrl+V stays in
// front of the window it waits on. The wheel check reads a file with a Russian name dropped on it
// or chosen in its Open dialog.
#include "added_windows.h"
#include "form_fixture.h"
#include "kit/desktop_input.h"
#include "kit/file_dialog.h"
#include "placed_beside.h"
#include "test_registry.h"

#include "ui/paste/paste_dialog.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace quintaro;
using namespace quintaro::test;

namespace {

constexpr int kDesktopWaitMs = 10'000;

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

bool Alike(QRgb screen, QRgb own) {
    return std::abs(qRed(screen) - qRed(own)) + std::abs(qGreen(screen) - qGreen(own)) +
               std::abs(qBlue(screen) - qBlue(own)) <
           48;
}

// Whether the screen shows the window over the area (the desktop's coordinates, inside the
// window): its pixels there are the window's own but for a few, such as a blinking caret's.
bool ScreenShows(QWidget& window, const QRect& area) {
    const QImage screen =
        Pixels(window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()));
    const QImage own =
        Pixels(window.grab(QRect(window.mapFromGlobal(area.topLeft()), area.size())));
    // At 125 % a side of a half pixel may be rounded either way.
    const int width = std::min(screen.width(), own.width());
    const int height = std::min(screen.height(), own.height());
    qsizetype unlike = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unlike += Alike(screen.pixel(x, y), own.pixel(x, y)) ? 0 : 1;
        }
    }
    return width > 0 && unlike * 50 < qsizetype(width) * height;
}

QRect ClientArea(const QWidget& window) {
    return {window.mapToGlobal(QPoint(0, 0)), window.size()};
}

// Where a control can be clicked: the middle of the part of it on show.
QPoint ShownMiddle(const QWidget& control) {
    return control.visibleRegion().boundingRect().center();
}

} // namespace

Q_DECLARE_METATYPE(TAddedWindow)

class TAddedWindowsDesktopTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        const QString missing = DesktopInputMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        CHECKED(ClickMainWindow());
    }

    // A click on the main window's background, beside the board: it enters nothing.
    bool ClickBackground(TClicked clicked = TClicked::Taken) const {
        return DesktopClick(*Control<QWidget>(Form(), "Image1"), QPoint(8, 8), clicked);
    }

    void ClickMainWindow() {
        QVERIFY(ClickBackground());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &Form(), kDesktopWaitMs);
    }

    // Opens the window by its key, typed at the main window; checks, so call it through CHECKED.
    void Open(const TAddedWindow& added) {
        QVERIFY(DesktopKey(QKeyCombination(added.Key)));
        QTRY_VERIFY_WITH_TIMEOUT(Window(added) != nullptr && Window(added)->isVisible(),
                                 kDesktopWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(Window(added)));
        auto* simulation = qobject_cast<ui::TSimulationWindow*>(Window(added));
        if (simulation != nullptr && simulation->Run().Running()) {
            // Its first run is stopped: Esc stops a run before it closes the window.
            QSignalSpy ended(simulation, &ui::TSimulationWindow::runEnded);
            simulation->Run().Cancel();
            QVERIFY(!ended.isEmpty() || ended.wait(kDesktopWaitMs));
        }
    }

    QWidget* Window(const TAddedWindow& added) const {
        return Control<QWidget>(Form(), added.Name);
    }

    // Closed by Esc once a click on one of its controls has brought it the focus.
    void CloseByEsc(QWidget& window, const char* plain) {
        const QWidget& control = *Control<QWidget>(window, plain);
        QVERIFY(DesktopClick(control, ShownMiddle(control)));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, kDesktopWaitMs);
        QVERIFY(FocusedWindowKey(QKeyCombination(Qt::Key_Escape)));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), kDesktopWaitMs);
    }

    QString WriteSpins(const QString& name, const QByteArray& spins) {
        const QString path = FFiles.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(spins) != spins.size()) {
            return {};
        }
        return path;
    }

    ui::TWheelCheckWindow& WheelCheck() {
        Form().ShowWheelCheck();
        return *Control<ui::TWheelCheckWindow>(Form(), kWheelCheck.Name);
    }

    // The five results of kSpins read from the file, which the summary names.
    static void ExpectRead(const ui::TWheelCheckWindow& check, const QSignalSpy& settled,
                           const QString& name) {
        QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !check.Busy(), kDesktopWaitMs);
        QCOMPARE(check.Tally().Total(), 5U);
        const QString summary = Control<QLabel>(check, "ReadSummary")->text();
        QVERIFY2(summary.contains(name), qPrintable(summary));
    }

    static inline const QByteArray kSpins = "17 0 5 32 17\n";
    QTemporaryDir FFiles;

private slots:
    void opensBesideClosesByEscAndGoesBehindTheMainWindow_data();
    void opensBesideClosesByEscAndGoesBehindTheMainWindow();
    void pasteDialogStaysInFrontOfTheMainWindow();
    void fileDroppedOnTheWheelCheckIsRead();
    void fileChosenInTheOpenDialogIsRead();
};

void TAddedWindowsDesktopTest::opensBesideClosesByEscAndGoesBehindTheMainWindow_data() {
    QTest::addColumn<TAddedWindow>("added");
    QTest::newRow("statistics, F2") << kStatistics;
    QTest::newRow("advisor check, F3") << kSimulation;
    QTest::newRow("wheel check, F4") << kWheelCheck;
}

// Opened again and moved over the main window's lower right quarter, which the click leaves
// alone: the screen shows the window there, then the main window.
void TAddedWindowsDesktopTest::opensBesideClosesByEscAndGoesBehindTheMainWindow() {
    QFETCH(TAddedWindow, added);
    CHECKED(Open(added));
    QWidget& window = *Window(added);
    CHECKED(ExpectPlacedBeside(Form(), window));
    // Wine shows a window without activating it, but gives the window manager no sign of that
    // (its windows share one time of the last input, and none says "not now"): the manager
    // focuses it once it is mapped, before or after the statistics window hands the focus back.
    if (added.TakesFocus || !UnderWine()) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(),
                                  added.TakesFocus ? &window : &Form(), kDesktopWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(window, ClientArea(window) & Form().screen()->geometry()),
                             kDesktopWaitMs);
    CHECKED(CloseByEsc(window, added.Plain));
    CHECKED(ClickMainWindow());
    CHECKED(Open(added));
    window.move(ClientArea(Form()).center());
    const QRect over = ClientArea(Form()) & ClientArea(window);
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(window, over), kDesktopWaitMs);
    CHECKED(ClickMainWindow());
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(Form(), over), kDesktopWaitMs);
}

// Modal to the main window: a click there leaves it in front, with the focus, and enters nothing.
void TAddedWindowsDesktopTest::pasteDialogStaysInFrontOfTheMainWindow() {
    QGuiApplication::clipboard()->setText(QStringLiteral("17 5"));
    QVERIFY(DesktopKey(QKeyCombination(Qt::ControlModifier, Qt::Key_V)));
    QPointer<ui::TPasteDialog> dialog; // closed, it deletes itself
    QTRY_VERIFY_WITH_TIMEOUT((dialog = Form().findChild<ui::TPasteDialog*>()) != nullptr &&
                                 dialog->isVisible(),
                             kDesktopWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QRect frame = dialog->frameGeometry();
    QVERIFY(Form().screen()->availableGeometry().contains(frame));
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(*dialog, ClientArea(*dialog)), kDesktopWaitMs);
    QVERIFY(ClickBackground(TClicked::Blocked));
    QTRY_VERIFY_WITH_TIMEOUT(ScreenShows(*dialog, ClientArea(*dialog)), kDesktopWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(dialog),
                              kDesktopWaitMs);
    QVERIFY(FocusedWindowKey(QKeyCombination(Qt::Key_Escape)));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() || !dialog->isVisible(), kDesktopWaitMs);
    CHECKED(ExpectShows(Form(), TSpinGame().Readout())); // no result entered
}

// As the desktop's drag hands it over: entered, then dropped, on the control under the pointer.
void TAddedWindowsDesktopTest::fileDroppedOnTheWheelCheckIsRead() {
    ui::TWheelCheckWindow& check = WheelCheck();
    const QString name = QStringLiteral("Спины за вечер.txt");
    const QString path = WriteSpins(name, kSpins);
    QVERIFY(!path.isEmpty());
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = ShownMiddle(*Control<QWidget>(check, "WheelCheckStatus"));
    QWidget* under = check.childAt(at) != nullptr ? check.childAt(at) : &check;
    const QPoint there = under->mapFrom(&check, at);
    QDragEnterEvent enter(there, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &enter);
    QVERIFY(enter.isAccepted());
    QSignalSpy settled(&check, &ui::TWheelCheckWindow::settled);
    QDropEvent drop(QPointF(there), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &drop);
    QVERIFY(drop.isAccepted());
    CHECKED(ExpectRead(check, settled, name));
}

void TAddedWindowsDesktopTest::fileChosenInTheOpenDialogIsRead() {
    ui::TWheelCheckWindow& check = WheelCheck();
    const QString name = QStringLiteral("Выпавшие числа.txt");
    const QString path = WriteSpins(name, kSpins);
    QVERIFY(!path.isEmpty());
    auto* open = Control<QAbstractButton>(check, "OpenFileButton");
    QSignalSpy settled(&check, &ui::TWheelCheckWindow::settled);
    const TDialogSeen seen = WorkFileDialog([open] { open->click(); }, path);
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, QStringLiteral("Открыть список результатов"));
    QVERIFY(seen.Closed);
    CHECKED(ExpectRead(check, settled, name));
}

QUINTARO_TEST_MAIN(TAddedWindowsDesktopTest)
#include "test_added_windows_desktop.moc"
