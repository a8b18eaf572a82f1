// SPDX-License-Identifier: MIT
// One result entered through the real window, offscreen: a click on a tile, delivered as the
// toolkit delivers it, runs the engine's cycle and draws the readout into the controls. Beside it
// the engine's cycle alone, the click with the paint of the controls it changed, and the click
// with the statistics window open, which then draws the whole game again; and a paste of a
// whole game's list, entered as one step and drawn once. The plain click runs first, before
// the statistics window exists, and again after it has been hidden. Then the statistics
// window opened for the first time and painted, the click with a journal kept, and the paste
// dialog opened on a huge clipboard.
#include "form_fixture.h"
#include "program_window.h"

#include "game/spin_game.h"
#include "game/wheel_table.h"
#include "ui/Unit1.h"
#include "ui/board/board.h"
#include "ui/journal/journal_keeper.h"
#include "ui/stats/statistics_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using quintaro::TSpinGame;
using quintaro::test::ClickTile;
using quintaro::ui::TForm1;

constexpr int kThreshold = 60;
// Games are reset before the move limit would end the program.
constexpr int kMovesBeforeReset = 80;

// Runs one result per iteration; every kMovesBeforeReset results the game starts again, untimed.
void RunResults(benchmark::State& state, const std::function<void(int)>& enter,
                const std::function<void()>& reset) {
    int move = 0;
    for (auto _ : state) {
        enter(quintaro::bench::NthResult(move));
        if (++move == kMovesBeforeReset) {
            state.PauseTiming();
            reset();
            move = 0;
            state.ResumeTiming();
        }
    }
}

// The controls a result changes: the four readout boxes, the indicator bar with its square, and
// the history line.
std::vector<QWidget*> ReadoutControls(const TForm1& form) {
    std::vector<QWidget*> controls;
    for (const char* name : {"Memo4", "Memo5", "Memo6", "Memo9", "Panel39", "StatusBar1"}) {
        controls.push_back(form.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    return controls;
}

void PaintInto(QImage& canvas, const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (control->isVisible()) {
            control->render(&canvas);
        }
    }
}

void RecordSpinAlone(benchmark::State& state) {
    TSpinGame game;
    RunResults(
        state, [&game](int number) { game.RecordSpin(number, kThreshold); },
        [&game] { game.Reset(); });
}

void ClickTiles(benchmark::State& state, TForm1& form) {
    RunResults(
        state, [&form](int number) { ClickTile(form, number); }, [&form] { form.Button3Click(); });
}

// The click, then the controls that show the readout painted, as the next paint of the window
// paints them (into an image here, so nothing is flushed to a screen).
void ClickTilesAndPaintReadout(benchmark::State& state, TForm1& form) {
    const std::vector<QWidget*> readout = ReadoutControls(form);
    QImage canvas(form.size(), QImage::Format_RGB32);
    const auto clickAndPaint = [&](int number) {
        ClickTile(form, number);
        PaintInto(canvas, readout);
    };
    RunResults(state, clickAndPaint, [&form] { form.Button3Click(); });
}

// A full game's results pasted into a new game: entered as one step, the readout drawn once and
// painted. The game is reset, untimed, before each paste.
void PasteFullGame(benchmark::State& state, TForm1& form) {
    std::vector<int> list;
    for (int move = 0; move < quintaro::kMoveLimit; ++move) {
        list.push_back(quintaro::bench::NthResult(move));
    }
    const std::vector<QWidget*> readout = ReadoutControls(form);
    QImage canvas(form.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form.EnterResults(list, false);
        PaintInto(canvas, readout);
        state.PauseTiming();
        form.Button3Click();
        state.ResumeTiming();
    }
}

quintaro::ui::TStatisticsWindow& StatisticsWindow(TForm1& form) {
    form.ShowStatistics();
    return *form.findChild<quintaro::ui::TStatisticsWindow*>(QStringLiteral("StatisticsWindow"));
}

// The click with the statistics window on screen, its redraw included, and the next paint of it.
void ClickTilesWithStatisticsOpen(benchmark::State& state, TForm1& form) {
    quintaro::ui::TStatisticsWindow& statistics = StatisticsWindow(form);
    QImage canvas(statistics.size(), QImage::Format_RGB32);
    const auto clickAndPaint = [&](int number) {
        ClickTile(form, number);
        statistics.render(&canvas);
    };
    RunResults(state, clickAndPaint, [&form] { form.Button3Click(); });
    statistics.hide();
}

// The click with the statistics window on screen, without painting it: what the click itself
// costs the window.
void ClickTilesWithStatisticsOpenUnpainted(benchmark::State& state, TForm1& form) {
    quintaro::ui::TStatisticsWindow& statistics = StatisticsWindow(form);
    ClickTiles(state, form);
    statistics.hide();
}

// The statistics window painted whole, as when it comes back on screen, after forty results:
// every number, the wheel, the tables and the scorecard.
void RepaintStatistics(benchmark::State& state, TForm1& form) {
    quintaro::ui::TStatisticsWindow& statistics = StatisticsWindow(form);
    for (int move = 0; move < 40; ++move) {
        ClickTile(form, quintaro::bench::NthResult(move));
    }
    QImage canvas(statistics.size() * statistics.devicePixelRatio(), QImage::Format_RGB32);
    canvas.setDevicePixelRatio(statistics.devicePixelRatio());
    statistics.render(&canvas); // the fonts' and glyphs' first use, not timed
    for (auto _ : state) {
        statistics.render(&canvas);
    }
    statistics.hide();
    form.Button3Click();
}

// A window made, shown and painted for the first time, as F2 makes it once (its placement, a
// function of a few rectangles, left out): each iteration opens a new one on a game of 60 results.
void OpenStatisticsFirstTime(benchmark::State& state, TForm1& form) {
    TSpinGame game;
    for (int move = 0; move < 60; ++move) {
        game.RecordSpin(quintaro::bench::NthResult(move), kThreshold);
    }
    auto& board = *form.findChild<quintaro::ui::TBoardPanel*>(QStringLiteral("Panel1"));
    for (auto _ : state) {
        auto window = std::make_unique<quintaro::ui::TStatisticsWindow>(&form, game, board.Keys());
        window->Open();
        QImage canvas(window->size(), QImage::Format_RGB32);
        window->render(&canvas);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The click with a journal kept: the window's thread queues the step's line, the writer's thread
// writes and flushes it. The journal goes in a temporary folder, removed afterwards.
void ClickTilesWithJournal(benchmark::State& state, TForm1& form) {
    const QTemporaryDir folder;
    if (!form.Journal().TurnOn(
            {folder.filePath(QStringLiteral("journal.csv")), QStringLiteral("Стол 1")})) {
        state.SkipWithError("the journal cannot be kept");
        return;
    }
    ClickTiles(state, form);
    form.Journal().WaitWritten();
    form.Journal().TurnOff();
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The paste dialog opened on a clipboard of state.range(0) MiB, one endless token or numbers
// with blanks (state.range(1)): from the paste key's slot to the dialog on screen. The peak
// memory over the program's before the first run is reported.
void PasteHugeClipboard(benchmark::State& state, TForm1& form) {
    const qsizetype length = state.range(0) * 1024 * 1024;
    const QString clipboard = state.range(1) == 0 ? QStringLiteral("7").repeated(length)
                                                  : QStringLiteral("17 ").repeated(length / 3);
    QGuiApplication::clipboard()->setText(clipboard);
    const long before = PeakResidentKiB();
    for (auto _ : state) {
        form.PasteResults();
        QCoreApplication::processEvents();
        state.PauseTiming();
        for (QDialog* dialog : form.findChildren<QDialog*>()) {
            dialog->reject();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakResidentKiB() - before);
    QGuiApplication::clipboard()->clear();
}

void RegisterBenchmarks(TForm1& form) {
    benchmark::RegisterBenchmark("RecordSpinAlone", RecordSpinAlone);
    benchmark::RegisterBenchmark("ClickTile",
                                 [&form](benchmark::State& state) { ClickTiles(state, form); });
    benchmark::RegisterBenchmark("ClickTileAndPaintReadout", [&form](benchmark::State& state) {
        ClickTilesAndPaintReadout(state, form);
    });
    benchmark::RegisterBenchmark("PasteFullGameAndPaintReadout",
                                 [&form](benchmark::State& state) { PasteFullGame(state, form); });
    benchmark::RegisterBenchmark("ClickTileWithStatisticsOpen", [&form](benchmark::State& state) {
        ClickTilesWithStatisticsOpenUnpainted(state, form);
    });
    benchmark::RegisterBenchmark(
        "ClickTileWithStatisticsOpenAndPainted",
        [&form](benchmark::State& state) { ClickTilesWithStatisticsOpen(state, form); });
    benchmark::RegisterBenchmark(
        "RepaintStatistics", [&form](benchmark::State& state) { RepaintStatistics(state, form); });
    benchmark::RegisterBenchmark("ClickTileWithStatisticsHidden",
                                 [&form](benchmark::State& state) { ClickTiles(state, form); });
    benchmark::RegisterBenchmark("ClickTileWithJournal", [&form](benchmark::State& state) {
        ClickTilesWithJournal(state, form);
    });
    benchmark::RegisterBenchmark("OpenStatisticsFirstTime", [&form](benchmark::State& state) {
        OpenStatisticsFirstTime(state, form);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "PasteHugeClipboard", [&form](benchmark::State& state) { PasteHugeClipboard(state, form); })
        ->ArgsProduct({{5, 100}, {0, 1}})
        ->ArgNames({"MiB", "separators"})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

} // namespace

int main(int argc, char* argv[]) {
    return quintaro::bench::RunWindowBenchmarks(argc, argv, RegisterBenchmarks);
}
