// SPDX-License-Identifier: MIT
// The frames of the advisor check window and a click on the main window, while a run takes every
// core and with no run: what a user waits for while the simulation goes.
#include "form_fixture.h"
#include "program_window.h"

#include "ui/Unit1.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using quintaro::ui::TForm1;
using quintaro::ui::TSimulationWindow;

TSimulationWindow& OpenedWindow(TForm1& form) {
    form.ShowSimulation();
    auto* window = form.findChild<TSimulationWindow*>(QStringLiteral("SimulationWindow"));
    QSignalSpy ended(window, &TSimulationWindow::runEnded);
    ended.wait(60'000); // the first opening's run
    return *window;
}

// A run long enough to outlast the benchmark, started as a user starts it; or none.
void StartLongRun(TSimulationWindow& window, bool running) {
    if (running) {
        window.findChild<QSpinBox*>(QStringLiteral("SimulationSpins"))->setValue(100'000'000);
        window.findChild<QPushButton*>(QStringLiteral("SimulationStart"))->click();
    }
}

void StopRun(TSimulationWindow& window) {
    QSignalSpy ended(&window, &TSimulationWindow::runEnded);
    if (window.Run().Running()) {
        window.Run().Cancel();
        ended.wait(60'000);
    }
}

// One whole frame of the window, its progress read and everything drawn, as a repaint does.
void RegisterFrames(TSimulationWindow& window) {
    for (const bool running : {false, true}) {
        benchmark::RegisterBenchmark(running ? "SimulationFrameDuringRun" : "SimulationFrameIdle",
                                     [&window, running](benchmark::State& state) {
                                         StartLongRun(window, running);
                                         for (auto _ : state) {
                                             QApplication::processEvents();
                                             benchmark::DoNotOptimize(window.grab());
                                         }
                                         StopRun(window);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// A result clicked into the main window's game.
void RegisterClicks(TForm1& form, TSimulationWindow& window) {
    for (const bool running : {false, true}) {
        benchmark::RegisterBenchmark(running ? "ClickTileDuringRun" : "ClickTileNoRun",
                                     [&form, &window, running](benchmark::State& state) {
                                         StartLongRun(window, running);
                                         int move = 0;
                                         for (auto _ : state) {
                                             quintaro::test::ClickTile(
                                                 form, quintaro::bench::NthResult(move));
                                             if (++move == 80) {
                                                 state.PauseTiming();
                                                 form.Button3Click();
                                                 move = 0;
                                                 state.ResumeTiming();
                                             }
                                         }
                                         StopRun(window);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return quintaro::bench::RunWindowBenchmarks(argc, argv, [](TForm1& form) {
        TSimulationWindow& window = OpenedWindow(form);
        RegisterFrames(window);
        RegisterClicks(form, window);
    });
}
