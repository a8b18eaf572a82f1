// SPDX-License-Identifier: MIT
// A step of the game as it is taken, for whoever follows the game from outside (the journal).
#pragma once

#include <span>

namespace quintaro {

class TSpinGame;

enum class TGameStepKind { Spin, Reset, Paste, Undo, Redo };

// What one step did: the results it entered at which threshold (a spin's one, a paste's list, a
// paste into a new game with NewGame set) and the game it left.
struct TGameStep {
    TGameStepKind Kind = TGameStepKind::Spin;
    std::span<const int> Numbers;
    int Threshold = 0;
    bool NewGame = false;
    const TSpinGame& After;
};

// Told of every step the history takes, after it is taken; a step refused is never told.
class TGameStepObserver {
public:
    virtual ~TGameStepObserver() = default;
    virtual void Stepped(const TGameStep& step) = 0;

protected:
    TGameStepObserver() = default;
    TGameStepObserver(const TGameStepObserver&) = default;
    TGameStepObserver& operator=(const TGameStepObserver&) = default;
};

} // namespace quintaro
