// SPDX-License-Identifier: MIT
// One run of the advisor's simulation at a time, off the window's thread, its end handed back to
// the window's thread.
#pragma once

#include "game/advisor_simulation.h"

#include <QObject>

#include <memory>
#include <thread>

namespace quintaro::ui {

// Runs the engine's simulation on a thread of its own, which spreads the chunks over the given
// number of threads (every core by default). The window's thread only starts it, reads its
// progress and takes its figures: nothing of the main window's game is shared.
class TSimulationRun : public QObject {
    Q_OBJECT

public:
    explicit TSimulationRun(QObject* parent);
    // Stops a run still going and waits for it: nothing outlives the window.
    ~TSimulationRun() override;

    void SetThreads(int threads) { FThreads = threads; }
    // Starts a run unless one is going; the settings must be valid.
    void Start(const TSimulationSettings& settings);
    // Asks the run to stop; it ends with cancelled() soon after.
    void Cancel();

    bool Running() const { return FThread.joinable(); }
    // The share of the run's spins done, 0 to 1.
    double Done() const;

signals:
    void finished(const quintaro::TSimulationFigures& figures);
    void cancelled();

private:
    void End(const std::optional<TSimulationFigures>& figures);

    int FThreads = AllCores();
    std::int64_t FSpins = 0;
    std::unique_ptr<TSimulationProgress> FProgress;
    std::thread FThread;
};

} // namespace quintaro::ui
