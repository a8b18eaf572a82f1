// SPDX-License-Identifier: MIT
// The main window's command keys in the program's other windows, where a text box keeps its own.
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace quintaro::ui {

// The main window's actions whose keys work in every window of the program, and those of their
// keys that a text box with the focus keeps as its own (the game's paste and copy among them).
struct TCommandKeys {
    QList<QAction*> Actions;
    QList<QKeySequence> TextBoxKeys;
};

// Gives the window the actions, so that their keys run them there as in the main window: the
// toolkit runs an action's keys in every window it has been added to. A key of TextBoxKeys typed
// in a control that keeps its keys reaches that control instead, before the shortcut sees it.
void ShareKeys(QWidget& window, const TCommandKeys& keys);

} // namespace quintaro::ui
