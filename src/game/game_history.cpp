// SPDX-License-Identifier: MIT
// The engine's undo and redo, as snapshots of the game before each step.
#include "game/game_history.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quintaro {

TGameHistory::TGameHistory(std::size_t limit) : Limit(std::max<std::size_t>(limit, 1)) {}

bool TGameHistory::RecordSpin(TSpinGame& game, int number, int threshold) {
    const TWheelEntry* entry = FindWheelEntry(number);
    if (entry == nullptr) {
        return false;
    }
    TSpinGame before = game;
    game.RecordSpin(*entry, threshold);
    Remember(std::move(before));
    return true;
}

void TGameHistory::Reset(TSpinGame& game) {
    TSpinGame before = game;
    game.Reset();
    Remember(std::move(before));
}

void TGameHistory::RecordSpins(TSpinGame& game, std::span<const int> numbers, int threshold,
                               bool newGame) {
    for (const int number : numbers) {
        WheelEntry(number); // throws before anything is entered
    }
    const std::size_t kept = newGame ? 0 : game.Results().Size();
    if (kept + numbers.size() > TGameResults::kCapacity) {
        throw std::length_error("the list would take the game past its move limit");
    }
    if (numbers.empty()) {
        return;
    }
    TSpinGame before = game;
    if (newGame) {
        game.Reset();
    }
    for (const int number : numbers) {
        game.RecordSpin(number, threshold);
    }
    Remember(std::move(before));
}

bool TGameHistory::Undo(TSpinGame& game) {
    return Step(UndoSteps, RedoSteps, game);
}

bool TGameHistory::Redo(TSpinGame& game) {
    return Step(RedoSteps, UndoSteps, game);
}

// Moves the game one step: the current state goes onto the opposite stack and
// the newest state of the source stack becomes the game.
bool TGameHistory::Step(std::deque<TSpinGame>& from, std::deque<TSpinGame>& to, TSpinGame& game) {
    if (from.empty()) {
        return false;
    }
    Push(to, std::move(game), Limit);
    game = std::move(from.back());
    from.pop_back();
    return true;
}

void TGameHistory::Remember(TSpinGame before) {
    RedoSteps.clear();
    Push(UndoSteps, std::move(before), Limit);
}

void TGameHistory::Push(std::deque<TSpinGame>& steps, TSpinGame game, std::size_t limit) {
    steps.push_back(std::move(game));
    // The oldest steps go first, so memory stays bounded over a long session.
    while (steps.size() > limit) {
        steps.pop_front();
    }
}

} // namespace quintaro
