// SPDX-License-Identifier: MIT
// The paste dialog's words: the preview, the faults and the room left.
#pragma once

#include "game/result_list.h"

#include <QString>

#include <cstddef>

namespace quintaro::ui {

// What the paste dialog shows for a list read from its text: the preview of
// what OK would enter, the list's problems, and which of its choices stand.
// The engine judges the list; this only puts its verdict into words.
struct TPasteView {
    QString Preview;
    QString Reason;   // why OK is disabled; empty when it is not
    QString Problems; // one a line; empty when there are none
    bool CanEnter = false;
    bool OffersNewGame = false; // the list does not fit the game as it stands
    bool NewGameFits = false;   // it would fit a new game
    bool IntoNewGame = false;   // the new game is chosen, and the list fits it
};

// The view of list for a game of gameSize results, entered into that game or,
// with newGame, into a new one.
TPasteView ViewPaste(const TResultList& list, std::size_t gameSize, bool newGame);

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
// "Вставлено только начало: ещё 5 242 880 знаков пропущено." or nothing.
QString LeftOutLine(qsizetype leftOut);

// The text as the list reader takes it: compatibility forms folded (a
// full-width "３" is a "3", a no-break space a space) and every other
// decimal digit turned into its ASCII one.
QString NormalisedPaste(const QString& text);

} // namespace quintaro::ui
