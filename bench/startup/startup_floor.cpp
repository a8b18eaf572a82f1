// SPDX-License-Identifier: MIT
// The floor the program's start-up is measured against: the toolkit alone, putting one empty main
// window of the program's size on the screen and leaving once it is drawn.
#include "run_until_drawn.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// The program's window with its menu bar, as it opens on a desktop with the free fonts.
constexpr int kWindowWidth = 999;
constexpr int kWindowHeight = 565;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(kWindowWidth, kWindowHeight);
    return quintaro::bench::RunUntilDrawn(window, [] {});
}
