// SPDX-License-Identifier: MIT
// A panel or picture that takes a click and a screen reader's press: the board's tiles, the banner.
#pragma once

#include <QAccessible>
#include <QLabel>

namespace quintaro::ui {

// A panel or picture that reacts to a click: a press and a release of the left
// button inside it, the way a desktop button counts a click. To a screen
// reader it is a button (or a link) with a press action that clicks it.
class TClickPanel : public QLabel {
    Q_OBJECT

public:
    explicit TClickPanel(QWidget* parent);

    // The one way a click comes about, from the mouse or a screen reader.
    void Click();

    QAccessible::Role AccessibleRole() const { return FRole; }
    void SetAccessibleRole(QAccessible::Role role) { FRole = role; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool FPressed = false;
    QAccessible::Role FRole = QAccessible::Button;
};

} // namespace quintaro::ui
