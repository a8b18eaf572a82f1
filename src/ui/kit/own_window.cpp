// SPDX-License-Identifier: MIT
// A window the main window opens, made a window of its own beside it.
#include "ui/kit/own_window.h"

#include "ui/kit/window_place.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>

namespace quintaro::ui {

namespace {

constexpr QSize kUnknownFrame{16, 48};

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || !window.isVisible()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    const QRect inside = KeptInside(frame, screen->availableGeometry());
    if (inside != frame) {
        SetFrame(window, inside);
    }
}

// Watches the main window for its hiding, the window for its showing and its native window for
// its closing. It takes no event from the main window or the window, so their other watchers see
// every event too.
class TOwnWindowWatch : public QObject {
public:
    explicit TOwnWindowWatch(QWidget& window) : QObject(&window), FWindow(window) {
        window.parentWidget()->installEventFilter(this);
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FWindow.parentWidget() && event->type() == QEvent::Hide &&
            !event->spontaneous()) {
            FWindow.close();
        } else if (watched == &FWindow && event->type() == QEvent::Show) {
            // The desktop frames the window, or places it itself, once it is shown.
            QTimer::singleShot(0, &FWindow, [window = &FWindow] { KeepOnScreen(*window); });
        } else if (watched == FWindow.windowHandle() && event->type() == QEvent::Close) {
            CloseKeepingNativeWindow(static_cast<QCloseEvent&>(*event));
            return true;
        }
        return false;
    }

private:
    // Closed by its close box or by the program, the window is asked as the toolkit asks it and
    // hidden where it agrees, but its native window stays: the toolkit would destroy it and make
    // a new one at the next showing, under the main window, an owned window again, which Windows
    // keeps above the main window.
    void CloseKeepingNativeWindow(QCloseEvent& event) {
        QCloseEvent asked;
        QCoreApplication::sendEvent(&FWindow, &asked);
        event.setAccepted(asked.isAccepted());
        if (asked.isAccepted()) {
            FWindow.hide();
        }
    }

    QWidget& FWindow;
};

// The native window is made while the window has no parent, and the parent given back after:
// made under its parent, it would be made an owned window on Windows, whose owner Qt only takes
// away later. Wine's desktop keeps telling the window manager that the window belongs to the main
// window once it has, and the manager then keeps it above the main window for good.
void MakeNativeWithoutOwner(QWidget& window) {
    QWidget* const parent = window.parentWidget();
    const Qt::WindowFlags flags = window.windowFlags();
    window.setParent(nullptr, flags);
    window.winId();
    window.setParent(parent, flags);
    window.windowHandle()->setTransientParent(nullptr);
}

} // namespace

void MakeOwnWindow(QWidget& window) {
    MakeNativeWithoutOwner(window);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    new TOwnWindowWatch(window);
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, &window,
                     [&window] { KeepOnScreen(window); });
}

// The desktop frames the program's windows alike: before the window has a frame of its own, the
// main window's is the best guess.
QSize FrameExtra(const QWidget& window) {
    for (const QWidget* framed : std::array<const QWidget*, 2>{&window, window.parentWidget()}) {
        const QSize known =
            framed != nullptr ? framed->frameGeometry().size() - framed->size() : QSize();
        if (!known.isNull()) {
            return known;
        }
    }
    return kUnknownFrame;
}

void SetFrame(QWidget& window, const QRect& frame) {
    window.resize(frame.size() - FrameExtra(window));
    window.move(frame.topLeft());
}

} // namespace quintaro::ui
