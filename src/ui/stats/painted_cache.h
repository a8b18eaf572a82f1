// SPDX-License-Identifier: MIT
// A widget's own painting kept as a picture, so that painting the window again costs a copy until
// the figures change.
#pragma once

#include <QAbstractItemView>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace quintaro::ui {

// Kept at the size and scale it was last painted at; a new size or scale, or
// Invalidate() when the widget's figures change, paints it afresh.
class TPaintedCache {
public:
    void Invalidate() { FPicture = QPixmap(); }

    // paint(QPainter&) draws the widget's content, at the widget's size.
    template <class TPaint> void Draw(const QWidget& widget, QPainter& onto, TPaint paint) {
        const qreal scale = onto.device()->devicePixelRatioF();
        const QSize pixels = widget.size() * scale;
        if (FPicture.isNull() || FPicture.size() != pixels ||
            FPicture.devicePixelRatio() != scale) {
            FPicture = QPixmap(pixels);
            FPicture.setDevicePixelRatio(scale);
            FPicture.fill(Qt::transparent);
            QPainter painter(&FPicture);
            paint(painter);
        }
        onto.drawPixmap(0, 0, FPicture);
    }

private:
    QPixmap FPicture;
};

// The same for a table's cells: the view paints them into a kept picture,
// painted again only when a cell, the selection, the current cell, the focus
// or the size changes. Made with the view as its parent.
class TKeptViewport : public QObject {
public:
    explicit TKeptViewport(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Invalidate() { FPicture = QPixmap(); }
    void PaintKept(QWidget& viewport);

    // Both kept from the start: the filter still sees events while the view is being destroyed,
    // when it may no longer be asked for its viewport.
    QAbstractItemView* FView;
    QWidget* FViewport;
    QPixmap FPicture;
    bool FPainting = false; // the view painting into the kept picture
};

} // namespace quintaro::ui
