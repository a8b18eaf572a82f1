// SPDX-License-Identifier: MIT
#include "run_until_drawn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quintaro::bench {

namespace {

// Waits for the window's first expose: the toolkit paints the window right after it, so the
// last steps are queued behind that paint.
class TFirstExpose : public QObject {
public:
    TFirstExpose(QWidget& window, std::function<void()> startUp)
        : QObject(&window), FWindow(window), FStartUp(std::move(startUp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && FWindow.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &TFirstExpose::Finish);
        }
        return false;
    }

private:
    void Finish() {
        FStartUp();
        FWindow.repaint();
        QCoreApplication::quit();
    }

    QWidget& FWindow;
    std::function<void()> FStartUp;
};

} // namespace

int RunUntilDrawn(QWidget& window, const std::function<void()>& startUp) {
    window.show();
    window.windowHandle()->installEventFilter(new TFirstExpose(window, startUp));
    window.activateWindow();
    return QApplication::exec();
}

} // namespace quintaro::bench
