// SPDX-License-Identifier: MIT
// The main window's commands, one row each (the table is TForm1's, in form_command_table.cpp): the
// window's actions, the menu bar's items, the board's menu and the board tooltip's key list are all
// made from it.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

namespace quintaro::ui {

class TForm1;

// Where a command is offered; a row may stand in several places.
enum TCommandPlace : unsigned {
    // Keys work in every window of the program, the windows it opens as well as the main one.
    kWindowKeys = 1u << 0, // its keys run it wherever the focus is in the window
    kGameKeys = 1u << 1,   // the same, but a text box with the focus keeps its own keys
    kMenuBar = 1u << 2,    // an item of the menu bar, under EntryName
    kBoardMenu = 1u << 3,  // an entry of the board's menu, under EntryName, showing the keys
    // With kWindowKeys: its keys work in the main window alone.
    kMainWindowOnly = 1u << 4,
    kOtherWindows = 1u << 5, // an entry of the statistics window's and the wheel check's menus
};

struct TFormCommand {
    const char* ActionName = nullptr; // the window action holding the keys, "PasteAction"
    const char* EntryName = nullptr;  // its menu bar item or board menu entry, "PasteEntry"
    const char* Caption = nullptr;    // the item's or entry's caption, UTF-8
    QList<QKeySequence> Keys;
    // How the board's tooltip lists it, "Ctrl+V" and "вставка": the key shown, where it is not
    // the first of Keys as the desktop writes it, and the words. Every row with keys has words.
    const char* HintKey = nullptr;
    const char* HintWords = nullptr;
    void (TForm1::*Handler)() = nullptr;
    unsigned Places = 0;
};

// The desktop's keys for a standard command, and any the program adds, each once: a key bound
// twice in a window would run neither command.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& more);

// The board's tooltip: the table's own keys, then each command's key and words, two a line.
QString BoardKeysHint(const std::vector<TFormCommand>& commands);

} // namespace quintaro::ui
