// SPDX-License-Identifier: MIT
// The statistics window's wheel, drawn at whatever size the window gives it.
#pragma once

#include "ui/stats/painted_cache.h"
#include "ui/stats/wheel_picture.h"

#include <QWidget>

namespace quintaro::ui {

// The turn, in degrees clockwise, that sets text along the ring at a screen
// angle (degrees from three o'clock, clockwise) the readable way: its top
// toward the rim on the upper half, toward the hub on the lower half, as a
// printed racetrack has it, so that nothing reads upside down.
double ReadableTurn(double degrees);

// The wheel drawn with QPainter at whatever size the window gives it: the
// pockets in wheel order, each with its hits as a bar toward the hub, the
// last result and its neighbours lit, the sectors as arcs outside the ring.
class TWheelView : public QWidget {
    Q_OBJECT

public:
    explicit TWheelView(QWidget* parent);

    void Show(TWheelPicture picture);
    const TWheelPicture& Picture() const { return FPicture; }

    bool hasHeightForWidth() const override { return true; }
    // As tall as it is wide, up to a height that leaves the tables below it in view.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintWheel(QPainter& painter) const;

    TWheelPicture FPicture;
    TPaintedCache FPainted;
};

} // namespace quintaro::ui
