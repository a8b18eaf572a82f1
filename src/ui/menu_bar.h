#pragma once

#include <QMenuBar>
#include <QPointer>

namespace quintaro::ui {

// The window's menu bar, whose items are commands without submenus. From the
// keyboard (Alt, F10 or an item's Alt+letter) it works as a desktop menu bar
// does: the first item lit, the arrows move, Return, Enter or Space runs the
// lit item, its underlined letter runs it, Esc leaves, and the focus goes
// back where it was.
class TMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit TMenuBar(QWidget* window);

    // F10: the first item lit and the keys taken, as after Alt.
    void OpenFromKeyboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* CommandFor(const QKeyEvent& event) const;
    void Leave();

    QPointer<QWidget> FFocusBefore;
};

} // namespace quintaro::ui
