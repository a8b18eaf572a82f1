#include "ui/click_panel.h"

#include <QMouseEvent>

namespace quintaro::ui {

TClickPanel::TClickPanel(QWidget* parent) : QLabel(parent) {}

void TClickPanel::mousePressEvent(QMouseEvent* event) {
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = FPressed && event->button() == Qt::LeftButton;
    FPressed = false;
    event->accept();
    // Releasing outside the panel cancels the click, as on any button.
    if (wasPressed && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace quintaro::ui
