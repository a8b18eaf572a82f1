// SPDX-License-Identifier: MIT
// The main window's pictures, each held at the size it is shown.
#include "ui/pictures/fitted_picture.h"

#include "ui/pictures/screen_image.h"

#include <QEvent>
#include <QPixmap>
#include <QResizeEvent>

#include <utility>

namespace quintaro::ui {

namespace {

// Waits on a control for its first paint, then shows its picture there unless another one has
// been set meanwhile; either way it is done and goes.
class TPendingPicture : public QObject {
public:
    TPendingPicture(QLabel& picture, QString resourcePath)
        : QObject(&picture), FPicture(picture), FResourcePath(std::move(resourcePath)) {
        picture.installEventFilter(this);
    }

    void ShowNow() {
        FPicture.removeEventFilter(this);
        if (FPicture.pixmap().isNull()) {
            ShowStretched(FPicture, FResourcePath);
        }
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FPicture && event->type() == QEvent::Paint) {
            ShowNow(); // the label then paints the picture in this same paint
        }
        return false;
    }

private:
    QLabel& FPicture;
    QString FResourcePath;
};

TPendingPicture* PendingOn(QLabel& picture) {
    for (QObject* child : picture.children()) {
        if (auto* pending = dynamic_cast<TPendingPicture*>(child)) {
            return pending;
        }
    }
    return nullptr;
}

} // namespace

QSize ShownSize(const QLabel& picture) {
    return picture.contentsRect().size() * picture.devicePixelRatio();
}

void ShowStretched(QLabel& picture, const QString& resourcePath) {
    picture.setScaledContents(true);
    // A copy the build stretched to the control's size already is what the label would make of
    // the whole picture; it then draws it as it is.
    const QImage prepared = PreparedStretch(resourcePath, ShownSize(picture));
    picture.setPixmap(
        QPixmap::fromImage(prepared.isNull() ? LoadScreenImage(resourcePath) : prepared));
}

void ShowStretchedWhenPainted(QLabel& picture, const QString& resourcePath) {
    picture.setScaledContents(true);
    new TPendingPicture(picture, resourcePath); // the control's child, gone once shown
}

void ShowPendingPicture(QLabel& picture) {
    if (TPendingPicture* pending = PendingOn(picture)) {
        pending->ShowNow();
    }
}

TFittedPicture::TFittedPicture(QWidget* parent, QString resourcePath)
    : QLabel(parent), FResourcePath(std::move(resourcePath)) {
    setScaledContents(true);
}

void TFittedPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    const qreal ratio = devicePixelRatio();
    const QSize shown = ShownSize(*this);
    if (shown.isEmpty() || pixmap().size() == shown) {
        return;
    }
    // The same smooth stretch the label would make while painting, so the screen shows the same
    // pixels; the label then finds the picture at its size and draws it as it is. At the size the
    // window opens at the build has made that stretch already: decoding and stretching the
    // background was a quarter of the start-up's work.
    QImage stretched = PreparedStretch(FResourcePath, shown);
    if (stretched.isNull()) {
        stretched = StretchedImage(LoadScreenImage(FResourcePath), shown);
    }
    QPixmap fitted = QPixmap::fromImage(stretched);
    fitted.setDevicePixelRatio(ratio);
    setPixmap(fitted);
}

} // namespace quintaro::ui
