#pragma once

#include <QLabel>

namespace quintaro::ui {

// A panel or picture that reacts to a click: a press and a release of the left
// button inside it, the way a desktop button counts a click.
class TClickPanel : public QLabel {
    Q_OBJECT

public:
    explicit TClickPanel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
};

} // namespace quintaro::ui
