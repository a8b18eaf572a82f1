// SPDX-License-Identifier: MIT
// The main window's pictures, each held at the size it is shown.
#pragma once

#include <QLabel>
#include <QString>

namespace quintaro::ui {

// The window's pictures, each stretched over its whole control.

// The size a stretched picture is drawn at on the control, in the screen's own pixels.
QSize ShownSize(const QLabel& picture);

// A picture from the program's resources, stretched whatever the control's size. Where the build
// prepared it at the control's present size, the control holds that copy.
void ShowStretched(QLabel& picture, const QString& resourcePath);

// The same, for a picture that may be replaced before anyone sees it: it is decoded only when the
// control is first painted with no other picture set on it by then, or when ShowPendingPicture
// asks for it. A control given another picture first never decodes this one.
void ShowStretchedWhenPainted(QLabel& picture, const QString& resourcePath);

// Shows at once the picture ShowStretchedWhenPainted left waiting on the control, unless the
// control has a picture by now. Does nothing when none is waiting.
void ShowPendingPicture(QLabel& picture);

// A picture from the program's resources stretched over the whole control, exactly as a label
// with scaled contents shows it, but held only at the size it is shown. A plain label keeps the
// picture at its own size and a stretched copy beside it; for the background, nearly as large as
// the window, that is two full copies, taken at start-up. Here the picture is decoded and
// stretched once the control has its size, and again whenever the size changes.
class TFittedPicture : public QLabel {
public:
    TFittedPicture(QWidget* parent, QString resourcePath);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString FResourcePath;
};

} // namespace quintaro::ui
