// SPDX-License-Identifier: MIT
// The engine's undo and redo, as snapshots of the game before each step.
#include "game/game_history.h"

#include "game/wheel_table.h"

#include <algorithm>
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
    Tell(TGameStepKind::Spin, game, std::span(&number, 1), threshold);
    return true;
}

void TGameHistory::Reset(TSpinGame& game) {
    TSpinGame before = game;
    game.Reset();
    Remember(std::move(before));
    Tell(TGameStepKind::Reset, game);
}

bool TGameHistory::EnterPaste(TSpinGame& game, const TPasteVerdict& verdict, int threshold) {
    if (!verdict.CanEnter() || !(game.Results() == verdict.JudgedGame())) {
        return false;
    }
    TSpinGame before = game;
    if (verdict.NewGame()) {
        game.Reset();
    }
    // The verdict has checked every number: each is looked up, not checked again.
    for (const int number : verdict.List().Numbers) {
        game.RecordSpin(WheelTable()[static_cast<std::size_t>(number)], threshold);
    }
    Remember(std::move(before));
    Tell(TGameStepKind::Paste, game, verdict.List().Numbers, threshold, verdict.NewGame());
    return true;
}

bool TGameHistory::RecordSpins(TSpinGame& game, std::span<const int> numbers, int threshold,
                               bool newGame) {
    return EnterPaste(game, JudgeList(numbers, game.Results(), newGame), threshold);
}

bool TGameHistory::Undo(TSpinGame& game) {
    if (!Step(UndoSteps, RedoSteps, game)) {
        return false;
    }
    Tell(TGameStepKind::Undo, game);
    return true;
}

bool TGameHistory::Redo(TSpinGame& game) {
    if (!Step(RedoSteps, UndoSteps, game)) {
        return false;
    }
    Tell(TGameStepKind::Redo, game);
    return true;
}

void TGameHistory::Tell(TGameStepKind kind, const TSpinGame& game, std::span<const int> numbers,
                        int threshold, bool newGame) const {
    if (Observer != nullptr) {
        Observer->Stepped({kind, numbers, threshold, newGame, game});
    }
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
