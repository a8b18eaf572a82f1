// SPDX-License-Identifier: MIT
// A long session through the real window, offscreen: 100,000 operations of every kind the player
// has (tiles clicked, results typed, undo and redo, slider moves, resets), with the resident
// memory sampled as it goes. Once the undo history holds its 2000 steps, memory must stay level.
//
//   soak_window [OPERATIONS]          (default 100000)
//
// Prints one line a sample: operations so far, resident memory, its peak so far, and the time
// the operations since the last sample took.
#include "form_fixture.h"
#include "keyboard.h"
#include "program_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace quintaro::test;
using quintaro::bench::NthResult;
using quintaro::ui::TForm1;

constexpr long kDefaultOperations = 100000;
// A game is reset well before the move limit would end the program.
constexpr int kMovesBeforeReset = 75;
constexpr int kThresholdLow = 51;
constexpr int kThresholdSteps = 16; // 51 ... 66
const QKeyCombination kRedoKey{Qt::ControlModifier, Qt::Key_Y};

// One field of /proc/self/status, in kibibytes.
long StatusKib(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// The operations in a fixed round of ten: six tiles clicked, one result typed, an undo and its
// redo, one slider move. Every kMovesBeforeReset results, the reset button instead of a click.
class TSoak {
public:
    explicit TSoak(TForm1& form) : FForm(form) {}

    void Operate(long operation) {
        const int step = int(operation % 10);
        if (step < 7 && FMoves == kMovesBeforeReset) {
            QTest::mouseClick(Control<QPushButton>(FForm, "Button3"), Qt::LeftButton);
            FMoves = 0;
        } else if (step < 6) {
            ClickTile(FForm, NthResult(int(operation)));
            ++FMoves;
        } else if (step == 6) {
            Type(FForm, KeysFor(NthResult(int(operation / 10))));
            ++FMoves;
        } else if (step == 7) {
            Press(FForm, kUndoKey);
        } else if (step == 8) {
            Press(FForm, kRedoKey);
        } else {
            SetThreshold(FForm, kThresholdLow + int(operation / 10 % kThresholdSteps));
        }
    }

private:
    TForm1& FForm;
    int FMoves = 0;
};

bool SampleAt(long done) {
    return done <= 10000 ? done % 1000 == 0 : done % 10000 == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    quintaro::bench::UseOffscreenUnlessNamed();
    QApplication application(argc, argv);
    const long operations = argc > 1 ? std::atol(argv[1]) : kDefaultOperations;
    const std::unique_ptr<TForm1> form = quintaro::bench::StartProgramWindow();
    if (form == nullptr || operations <= 0) {
        return EXIT_FAILURE;
    }
    std::printf("%10s %12s %12s %10s\n", "operations", "RSS (KiB)", "peak (KiB)", "time (ms)");
    std::printf("%10d %12ld %12ld %10s\n", 0, StatusKib("VmRSS"), StatusKib("VmHWM"), "-");
    TSoak soak(*form);
    QElapsedTimer lap;
    lap.start();
    for (long done = 1; done <= operations; ++done) {
        soak.Operate(done - 1);
        if (!form->isVisible()) {
            std::fprintf(stderr, "soak_window: the window closed after %ld operations\n", done);
            return EXIT_FAILURE;
        }
        if (SampleAt(done) || done == operations) {
            QCoreApplication::processEvents();
            std::printf("%10ld %12ld %12ld %10lld\n", done, StatusKib("VmRSS"), StatusKib("VmHWM"),
                        lap.restart());
            std::fflush(stdout);
        }
    }
    return EXIT_SUCCESS;
}
