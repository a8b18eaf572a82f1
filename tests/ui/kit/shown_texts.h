// SPDX-License-Identifier: MIT
// Every text a window shows a player or tells a screen reader, gathered for the tests that read
// them all (how figures are written, the table's words, the grammar): the window's title; each
// control's text, caption or title, tooltip, status tip and what's-this; its accessible name and
// description as a reader is told them; a table's or list's cells in every role a player or a
// reader meets (shown, tooltip, accessible text and description) and its header sections; a tab's
// text and tooltip; a combo box's items; a text box's or browser's text and placeholder; a
// progress bar's text; a spin box's value, prefix, suffix and special-value text; the texts of a
// control's actions. What a control draws itself (a chart's labels) only its accessible texts say.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace quintaro::test {

struct TShownText {
    QString Text;  // as the player sees it: rich text as its text, a mnemonic's & left out
    QString Where; // "PasteReason (QLabel): text"
    bool PlayersOwn = false; // the text of a box the player edits: his words, not the program's
};

// Every text of the window and of each control in it a player can reach: shown, or on a page of
// a tab or stack not shown now. A control hidden, or inside one hidden, is left out, and so is
// every window of its own inside it (a dialog it owns, a popup).
QList<TShownText> ShownTexts(const QWidget& window);

// What a control shows of a caption with a mnemonic: "&&" is an ampersand, "&" underlines the
// next letter.
QString WithoutMnemonic(const QString& text);

} // namespace quintaro::test
