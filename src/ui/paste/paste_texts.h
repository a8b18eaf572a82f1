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
    QString Problems; // one a line; empty when there are none
    bool CanEnter = false;
    bool OffersNewGame = false; // the list does not fit the game as it stands
    bool NewGameFits = false;   // it would fit a new game
    bool IntoNewGame = false;   // the new game is chosen, and the list fits it
};

// The view of list for a game of gameSize results, entered into that game or,
// with newGame, into a new one.
TPasteView ViewPaste(const TResultList& list, std::size_t gameSize, bool newGame);

} // namespace quintaro::ui
