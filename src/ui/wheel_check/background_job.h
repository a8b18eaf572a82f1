// SPDX-License-Identifier: MIT
// One long computation of the wheel check on a thread of its own, with its progress and Cancel,
// whose result the window takes once it is done: the window polls, so nothing crosses threads
// but the progress counters and the finished result.
#pragma once

#include "wheel_check/sector_scan.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace quintaro::ui {

template <class TResult> class TBackgroundJob {
public:
    ~TBackgroundJob() { Cancel(); }

    // Runs work on its thread; a job still running is cancelled and waited for first.
    void Start(std::function<TResult(TCheckProgress&)> work) {
        Cancel();
        FThread = std::jthread();
        FProgress.Done = 0;
        FProgress.Total = 0;
        FProgress.Cancelled = false;
        FResult.reset();
        FFinished = false;
        FRunning = true;
        FThread = std::jthread([this, work = std::move(work)] {
            FResult = work(FProgress);
            FFinished.store(true, std::memory_order_release);
        });
    }

    bool Running() const { return FRunning; }
    // The share done, from 0 to 1.
    double Share() const {
        const std::uint64_t total = FProgress.Total;
        return total == 0 ? 0.0 : static_cast<double>(FProgress.Done) / static_cast<double>(total);
    }
    // The result once the work has finished, taken once; nothing before.
    std::optional<TResult> Take() {
        if (!FRunning || !FFinished.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        FThread.join();
        FRunning = false;
        return std::move(FResult);
    }
    // Asks the work to stop at its next step; it still finishes, cancelled, and is taken.
    void RequestCancel() { FProgress.Cancelled = true; }
    // Stops the work and waits for it: nothing is left to take.
    void Cancel() {
        FProgress.Cancelled = true;
        if (FThread.joinable()) {
            FThread.join();
        }
        FRunning = false;
    }

private:
    TCheckProgress FProgress;
    std::optional<TResult> FResult;
    std::atomic<bool> FFinished{false};
    bool FRunning = false;
    std::jthread FThread;
};

} // namespace quintaro::ui
