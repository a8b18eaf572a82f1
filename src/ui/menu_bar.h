// SPDX-License-Identifier: MIT
// The main window's menu bar and its keyboard walk.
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

    // The items' letters are underlined only while Alt is held or the menu
    // bar is worked from the keyboard.
    bool ShowsLetters() const { return FAltHeld || hasFocus(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QAction* CommandFor(const QKeyEvent& event) const;
    void Leave();
    void WatchAlt(const QEvent& event);
    void ShowLetters(bool altHeld);
    void LightItem();

    QPointer<QWidget> FFocusBefore;
    bool FAltHeld = false;   // Alt down, and nothing else pressed since
    bool FOpenAtAlt = false; // whether the menu bar had the keys when Alt went down
};

} // namespace quintaro::ui
