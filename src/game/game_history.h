// SPDX-License-Identifier: MIT
// The engine's undo and redo, as snapshots of the game before each step.
#pragma once

#include "game/game_step.h"
#include "game/result_list.h"
#include "game/spin_game.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <span>

namespace quintaro {

// A step that undo took back or redo brought back.
struct THistoryStep {
    // The slider's threshold just before the step, where the step was a reset: a reset moves
    // the slider, so taking it back puts the slider back there and bringing it back moves the
    // slider as the reset did. None for every other step, which left the slider alone.
    std::optional<int> ThresholdBeforeReset;
};

// Undo and redo for a game. Every operation keeps a snapshot of the game as
// it was before (a game is a plain value), so taking a step back restores the
// whole state and readout exactly, without running anything backwards.
class TGameHistory {
public:
    static constexpr std::size_t kDefaultLimit = 2000;

    explicit TGameHistory(std::size_t limit = kDefaultLimit);

    // The game's own operations, remembered. A new operation drops the steps
    // that could have been redone. A number off the wheel is refused with
    // false, changing and remembering nothing: this is where a number the
    // window hands over is checked, the one time.
    bool RecordSpin(TSpinGame& game, int number, int threshold);
    // The reset remembers the slider's threshold it found, for undo to put back.
    void Reset(TSpinGame& game, int thresholdBefore);

    // A judged list of results entered as one step, exactly as if each had been entered on its
    // own at this threshold; in a new game, the reset goes into the same step, which leaves the
    // slider where it is and so remembers no threshold. Returns false, changing and remembering
    // nothing, where the verdict cannot enter or the game's results are no longer those it was
    // judged against.
    bool EnterPaste(TSpinGame& game, const TPasteVerdict& verdict, int threshold);
    // A list given as numbers, judged by JudgeList against the game as it is and entered so.
    bool RecordSpins(TSpinGame& game, std::span<const int> numbers, int threshold,
                     bool newGame = false);

    // Each gives none, leaving the game alone, when there is nothing to do.
    std::optional<THistoryStep> Undo(TSpinGame& game);
    std::optional<THistoryStep> Redo(TSpinGame& game);

    // Every step taken from now on is told to the observer, or to none when it is null; the
    // observer must outlive the history or be taken away first.
    void Observe(TGameStepObserver* observer) { Observer = observer; }

    bool CanRedo() const { return !RedoSteps.empty(); }
    std::size_t UndoCount() const { return UndoSteps.size(); }
    std::size_t RedoCount() const { return RedoSteps.size(); }

private:
    // The game on the other side of a step, and what the step did to the slider.
    struct TKeptStep {
        TSpinGame Game;
        THistoryStep Step;
    };

    void Remember(TSpinGame before, THistoryStep step = {});
    std::optional<THistoryStep> Take(std::deque<TKeptStep>& from, std::deque<TKeptStep>& to,
                                     TSpinGame& game);
    void Tell(TGameStepKind kind, const TSpinGame& game, std::span<const int> numbers = {},
              int threshold = 0, bool newGame = false) const;
    static void Push(std::deque<TKeptStep>& steps, TKeptStep step, std::size_t limit);

    std::size_t Limit;
    std::deque<TKeptStep> UndoSteps;
    std::deque<TKeptStep> RedoSteps;
    TGameStepObserver* Observer = nullptr;
};

} // namespace quintaro
