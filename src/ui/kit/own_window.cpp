// SPDX-License-Identifier: MIT
// A window the main window opens, made a window of its own beside it.
#include "ui/kit/own_window.h"

#include "ui/kit/window_place.h"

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

// Watches the main window for its hiding and the window for its showing. It takes no event from
// either, so the other watchers of the main window see every event too.
class TOwnWindowWatch : public QObject {
public:
    explicit TOwnWindowWatch(QWidget& window) : QObject(&window), FWindow(window) {
        window.parentWidget()->installEventFilter(this);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == FWindow.parentWidget() && event->type() == QEvent::Hide &&
            !event->spontaneous()) {
            FWindow.close();
        } else if (watched == &FWindow && event->type() == QEvent::Show) {
            // The desktop frames the window, or places it itself, once it is shown.
            QTimer::singleShot(0, &FWindow, [window = &FWindow] { KeepOnScreen(*window); });
        }
        return false;
    }

private:
    QWidget& FWindow;
};

} // namespace

void MakeOwnWindow(QWidget& window) {
    window.setAttribute(Qt::WA_QuitOnClose, false);
    new TOwnWindowWatch(window);
    window.winId(); // made now, so that the transient parent its parent gave it can go
    window.windowHandle()->setTransientParent(nullptr);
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
