// SPDX-License-Identifier: MIT
#include "program_window.h"

#include "game/wheel_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace quintaro::bench {

void UseOffscreenUnlessNamed() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

std::unique_ptr<ui::TForm1> StartProgramWindow() {
    ui::TFormOptions options = ui::ProgramFormOptions();
    options.ReportError = [](QWidget*, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    // A journal the user keeps is theirs: the benchmarks neither continue it nor remember one.
    options.Settings = {};
    auto form = std::make_unique<ui::TForm1>(std::move(options));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        std::fprintf(stderr, "the window never came on the screen\n");
        return nullptr;
    }
    form->frm1act();
    QCoreApplication::processEvents();
    return form;
}

int RunWindowBenchmarks(int argc, char* argv[],
                        const std::function<void(ui::TForm1&)>& registerBenchmarks) {
    benchmark::Initialize(&argc, argv);
    UseOffscreenUnlessNamed();
    QApplication application(argc, argv);
    // Until the window is on the (offscreen) screen nothing it changes is painted.
    const std::unique_ptr<ui::TForm1> started = StartProgramWindow();
    if (started == nullptr) {
        return 1;
    }
    registerBenchmarks(*started);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

int NthResult(int n) {
    return (17 * n + 5) % kWheelSize;
}

} // namespace quintaro::bench
