#include "game/game_history.h"

#include <algorithm>
#include <utility>

namespace quintaro {

TGameHistory::TGameHistory(std::size_t limit) : Limit(std::max<std::size_t>(limit, 1)) {}

void TGameHistory::RecordSpin(TSpinGame& game, int number, int threshold) {
    TSpinGame before = game;
    game.RecordSpin(number, threshold); // throws before changing anything
    Remember(std::move(before));
}

void TGameHistory::Reset(TSpinGame& game) {
    TSpinGame before = game;
    game.Reset();
    Remember(std::move(before));
}

bool TGameHistory::Undo(TSpinGame& game) {
    if (UndoSteps.empty()) {
        return false;
    }
    Push(RedoSteps, std::move(game), Limit);
    game = std::move(UndoSteps.back());
    UndoSteps.pop_back();
    return true;
}

bool TGameHistory::Redo(TSpinGame& game) {
    if (RedoSteps.empty()) {
        return false;
    }
    Push(UndoSteps, std::move(game), Limit);
    game = std::move(RedoSteps.back());
    RedoSteps.pop_back();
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
