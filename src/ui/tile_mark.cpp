#include "ui/tile_mark.h"

#include "ui/colours.h"

#include <QPainter>
#include <QRegion>

namespace quintaro::ui {

TTileMark::TTileMark(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("TileMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TTileMark::Mark(const QWidget& tile) {
    setGeometry(tile.geometry());
    raise();
    show();
}

void TTileMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(kInset, kInset, -kInset, -kInset);
    const QRect inner = outer.adjusted(kLineWidth, kLineWidth, -kLineWidth, -kLineWidth);
    // The band between two rectangles rather than a wide pen, so that the
    // line's width is exact in pixels.
    QRegion band(outer);
    band -= QRegion(inner);
    painter.setClipRegion(band);
    painter.fillRect(outer, kWhite);
}

} // namespace quintaro::ui
