// SPDX-License-Identifier: MIT
// A game saved by the player as a journal of its own: the header, a start line and its results.
#pragma once

#include <string>

namespace quintaro {

class TSpinGame;

// The game's results as a journal holds a game it found already under way: read back by the
// journal's reader and the wheel check as this game, oldest first.
std::string SavedGameJournal(const TSpinGame& game, const std::string& table,
                             const std::string& time);

} // namespace quintaro
