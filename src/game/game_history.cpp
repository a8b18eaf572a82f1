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

void TGameHistory::Reset(TSpinGame& game, int thresholdBefore) {
    TSpinGame before = game;
    game.Reset();
    Remember(std::move(before), {thresholdBefore});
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

std::optional<THistoryStep> TGameHistory::Undo(TSpinGame& game) {
    const std::optional<THistoryStep> step = Take(UndoSteps, RedoSteps, game);
    if (step) {
        Tell(TGameStepKind::Undo, game);
    }
    return step;
}

std::optional<THistoryStep> TGameHistory::Redo(TSpinGame& game) {
    const std::optional<THistoryStep> step = Take(RedoSteps, UndoSteps, game);
    if (step) {
        Tell(TGameStepKind::Redo, game);
    }
    return step;
}

void TGameHistory::Tell(TGameStepKind kind, const TSpinGame& game, std::span<const int> numbers,
                        int threshold, bool newGame) const {
    if (Observer != nullptr) {
        Observer->Stepped({kind, numbers, threshold, newGame, game});
    }
}

// Moves the game one step: the newest kept game of the source stack becomes the game, and the
// current one goes onto the opposite stack with the same step, which is the same reset, or not,
// seen from its other side.
std::optional<THistoryStep> TGameHistory::Take(std::deque<TKeptStep>& from,
                                               std::deque<TKeptStep>& to, TSpinGame& game) {
    if (from.empty()) {
        return std::nullopt;
    }
    TKeptStep kept = std::move(from.back());
    from.pop_back();
    const THistoryStep step = kept.Step;
    Push(to, {std::move(game), step}, Limit);
    game = std::move(kept.Game);
    return step;
}

void TGameHistory::Remember(TSpinGame before, THistoryStep step) {
    RedoSteps.clear();
    Push(UndoSteps, {std::move(before), step}, Limit);
}

void TGameHistory::Push(std::deque<TKeptStep>& steps, TKeptStep step, std::size_t limit) {
    steps.push_back(std::move(step));
    // The oldest steps go first, so memory stays bounded over a long session.
    while (steps.size() > limit) {
        steps.pop_front();
    }
}

} // namespace quintaro
