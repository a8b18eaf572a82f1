// SPDX-License-Identifier: MIT
// A table's cells painted into a kept picture and drawn again from it.
#include "ui/stats/painted_cache.h"

#include <QEvent>
#include <QItemSelectionModel>

namespace quintaro::ui {

// The view is the parent, so this object is destroyed with it. The viewport gets a filter because
// its paints are answered from the picture. The view gets one because its focus, state and style
// changes arrive there.
TKeptViewport::TKeptViewport(QAbstractItemView* view)
    : QObject(view), FView(view), FViewport(view->viewport()) {
    FViewport->installEventFilter(this);
    view->installEventFilter(this);
    // Each model, header, layout, reset, selection or current-cell change drops the picture, so
    // the next paint renders the cells afresh. The connections go to the model and selection model
    // the view has at construction.
    const auto invalidate = [this] { Invalidate(); };
    QAbstractItemModel* const model = view->model();
    connect(model, &QAbstractItemModel::dataChanged, this, invalidate);
    connect(model, &QAbstractItemModel::headerDataChanged, this, invalidate);
    connect(model, &QAbstractItemModel::layoutChanged, this, invalidate);
    connect(model, &QAbstractItemModel::modelReset, this, invalidate);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, invalidate);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, invalidate);
}

// The view's own focus, enabled state, palette and style change how its cells
// look; its viewport's paint is answered from the kept picture.
bool TKeptViewport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FView) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            Invalidate();
            break;
        default:
            break;
        }
        // The view's own events always go on to it; the filter only watches them.
        return false;
    }
    // While FPainting is set, the paint that render() sends reaches the view's own painting
    // instead of being answered from the picture being filled.
    if (watched == FViewport && event->type() == QEvent::Paint && !FPainting) {
        PaintKept(*FViewport);
        // Consuming the paint keeps the view from painting its cells a second time over the copy.
        return true;
    }
    return false;
}

void TKeptViewport::PaintKept(QWidget& viewport) {
    QPainter painter(&viewport);
    // The picture is kept in device pixels: a 400 x 300 viewport at scale 1.5 needs a 600 x 450
    // picture. A resize or a move to a screen of another scale repaints it.
    const qreal scale = painter.device()->devicePixelRatioF();
    const QSize pixels = viewport.size() * scale;
    if (FPicture.isNull() || FPicture.size() != pixels || FPicture.devicePixelRatio() != scale) {
        FPicture = QPixmap(pixels);
        FPicture.setDevicePixelRatio(scale);
        FPicture.fill(Qt::transparent);
        FPainting = true;
        // Without DrawChildren only the viewport's background and its own painting go into the
        // picture; child widgets paint themselves.
        viewport.render(&FPicture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        FPainting = false;
    }
    painter.drawPixmap(0, 0, FPicture);
}

} // namespace quintaro::ui
