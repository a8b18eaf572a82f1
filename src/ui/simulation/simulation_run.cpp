// SPDX-License-Identifier: MIT
// The run's thread hands its figures back through a queued call: they reach the window in its
// own thread, or nowhere once the run has been destroyed.
#include "ui/simulation/simulation_run.h"

#include "ui/simulation/background_priority.h"

#include <QMetaObject>

namespace quintaro::ui {

TSimulationRun::TSimulationRun(QObject* parent) : QObject(parent) {}

TSimulationRun::~TSimulationRun() {
    if (FThread.joinable()) {
        FProgress->CancelRequested = true;
        FThread.join();
    }
}

void TSimulationRun::Start(const TSimulationSettings& settings) {
    if (Running() || !IsValid(settings)) {
        return;
    }
    FSpins = settings.Spins;
    FProgress = std::make_unique<TSimulationProgress>();
    FThread = std::thread([this, settings, threads = FThreads, progress = FProgress.get()] {
        const std::optional<TSimulationFigures> figures =
            RunSimulation(settings, threads, *progress, LowerThisThreadsPriority);
        QMetaObject::invokeMethod(
            this, [this, figures] { End(figures); }, Qt::QueuedConnection);
    });
}

void TSimulationRun::Cancel() {
    if (Running()) {
        FProgress->CancelRequested = true;
    }
}

double TSimulationRun::Done() const {
    if (!FProgress || FSpins == 0) {
        return 0;
    }
    return static_cast<double>(FProgress->SpinsDone) / static_cast<double>(FSpins);
}

void TSimulationRun::End(const std::optional<TSimulationFigures>& figures) {
    FThread.join();
    if (figures) {
        emit finished(*figures);
    } else {
        emit cancelled();
    }
}

} // namespace quintaro::ui
