// SPDX-License-Identifier: MIT
// The floor the program's start-up is measured against: the toolkit alone, putting a main window
// of the program's size on the screen, with a menu bar of two items and one line of text, and
// leaving once it is drawn. Text on both sides puts the toolkit's own font set-up (fontconfig's
// start, the font list, one face opened) into the floor too, so that what the program takes
// beyond the floor is the program's own.
#include "run_until_drawn.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The program's window with its menu bar, as it opens on a desktop with the free fonts.
constexpr int kWindowWidth = 999;
constexpr int kWindowHeight = 565;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QString::fromUtf8("&Помощь"));
    window.menuBar()->addAction(QString::fromUtf8("В&ыход"));
    auto* line = new QLabel(QString::fromUtf8("СБРОС"), &window);
    line->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(line);
    window.resize(kWindowWidth, kWindowHeight);
    return quintaro::bench::RunUntilDrawn(window, [] {});
}
