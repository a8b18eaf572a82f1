// SPDX-License-Identifier: MIT
// The paste dialog's words: the preview, the faults and the room left.
#pragma once

#include "game/result_list.h"

#include <QString>

#include <cstddef>

namespace quintaro::ui {

// What the paste dialog shows for the engine's verdict on a list: the preview of what OK would
// enter, why OK is disabled, and the list's problems. The engine judges the list; this only puts
// its verdict into words.
struct TPasteView {
    QString Preview;
    QString Reason;   // why OK is disabled; empty when it is not
    QString Problems; // one a line; empty when there are none
};

TPasteView ViewPaste(const TPasteVerdict& verdict);

// How much of a clipboard the dialog takes: two hundred times a full game
// written out, so that a huge clipboard can neither freeze the window nor
// fill the memory.
inline constexpr qsizetype kPasteHeadLength = 64 * 1024;
// No result is longer than four characters ("Зеро"): the head ends inside a
// token far longer than that.
inline constexpr qsizetype kLongestPastedToken = 256;

// The clipboard's head and how many of its characters were left out: at
// most kPasteHeadLength characters, ending inside the first token longer
// than kLongestPastedToken. The cut falls after a separator where there is
// one near, so that no number is cut in two, and never inside a character.
struct TPasteHead {
    QString Text;
    qsizetype LeftOut = 0;
};
TPasteHead HeadOfPaste(const QString& text);
// "Вставлено только начало буфера обмена: ещё 15 232 знака не вошли." or nothing.
QString LeftOutLine(qsizetype leftOut);

// The text as the engine's token reader folds it (game/result_tokens), for the box to show it as
// it is read: a full-width "３" as "3", which every font has, a no-break space as a space.
QString NormalisedPaste(const QString& text);

} // namespace quintaro::ui
