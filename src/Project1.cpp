// SPDX-License-Identifier: MIT
// The program's entry: one window, the event loop, and the end of the program
// when the window closes.
#include "ui/Unit1.h"
#include "ui/desktop/display_guard.h"
#include "ui/desktop/program_icon.h"
#include "ui/desktop/toolkit_language.h"
#include "ui/kit/accessible_guards.h"
#include "ui/kit/fonts.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace quintaro::ui;
    if (DisplayMissing()) {
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        return EXIT_FAILURE;
    }
    GuardDisplayStart();
    QApplication application(argc, argv);
    EndDisplayGuard();
    InstallToolkitTranslation(application);
    // Before any window is made: a screen reader may walk the program from its first window on.
    InstallAccessibleGuards();
    // The desktop matches the window to its entry, quintaro.desktop, by this
    // name, whatever the executable is called.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
    // The free stand-ins the Windows packages carry, where a designed face is missing.
    AddFontFolder(QDir(QCoreApplication::applicationDirPath())
                      .filePath(QString::fromLatin1(kFontFolderName)));
    TForm1 form(ProgramFormOptions());
    form.show();
    // Without a window manager nothing would give the window the keyboard.
    form.activateWindow();
    return QApplication::exec();
}
