#pragma once

#include <QLabel>
#include <QString>

namespace quintaro::ui {

// The window's pictures, each stretched over its whole control.

// A picture from the program's resources, stretched whatever the control's size.
void ShowStretched(QLabel& picture, const QString& resourcePath);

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
