// The program's entry: one window, the event loop, and the end of the program
// when the window closes.
#include "ui/Unit1.h"
#include "ui/display_guard.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace quintaro::ui;
    if (!DisplayNamed()) {
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        return EXIT_FAILURE;
    }
    GuardDisplayStart();
    QApplication application(argc, argv);
    EndDisplayGuard();
    TForm1 form(ProgramFormOptions());
    form.show();
    // Without a window manager nothing would make the window active, and the
    // start-up sequence waits for its first activation.
    form.activateWindow();
    return QApplication::exec();
}
