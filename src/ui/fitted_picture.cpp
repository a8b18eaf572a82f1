#include "ui/fitted_picture.h"

#include "ui/screen_image.h"

#include <QPixmap>
#include <QResizeEvent>

#include <utility>

namespace quintaro::ui {

void ShowStretched(QLabel& picture, const QString& resourcePath) {
    picture.setScaledContents(true);
    picture.setPixmap(QPixmap::fromImage(LoadScreenImage(resourcePath)));
}

TFittedPicture::TFittedPicture(QWidget* parent, QString resourcePath)
    : QLabel(parent), FResourcePath(std::move(resourcePath)) {
    setScaledContents(true);
}

void TFittedPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    const qreal ratio = devicePixelRatio();
    const QSize shown = contentsRect().size() * ratio;
    if (shown.isEmpty() || pixmap().size() == shown) {
        return;
    }
    // The same smooth stretch the label would make while painting, so the screen shows the same
    // pixels; the label then finds the picture at its size and draws it as it is.
    const QImage picture = LoadScreenImage(FResourcePath);
    QPixmap fitted =
        QPixmap::fromImage(picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    fitted.setDevicePixelRatio(ratio);
    setPixmap(fitted);
}

} // namespace quintaro::ui
