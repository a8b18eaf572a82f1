// SPDX-License-Identifier: MIT
//
// The program's own window and start-up, run from an installed program's folder: copied there
// and started through a launcher link as the program is. It reports every error the start-up
// reports (a banner picture that cannot be opened among them) and leaves with 1; otherwise it
// clicks the banner and prints what the click would open, so that the caller sees the banner
// link was read from beside the program.
#include "ui/Unit1.h"

#include <QApplication>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace quintaro::ui;
    QApplication application(argc, argv);
    TFormOptions options = ProgramFormOptions();
    bool failed = false;
    options.ReportError = [&failed](QWidget*, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        failed = true;
    };
    QUrl opened;
    options.OpenLink = [&opened](const QUrl& url) {
        opened = url;
        return true;
    };
    TForm1 form(std::move(options));
    form.show();
    form.frm1act();
    form.Bnrcl();
    std::printf("%s\n", qPrintable(opened.toString()));
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
