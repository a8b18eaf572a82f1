// SPDX-License-Identifier: MIT
// The program's own start-up, measured: the same window with the same pictures, options and
// start-up sequence as the program, leaving once the start-up has run and the window is drawn.
// It prints nothing, unless the start-up reports an error: then it says what and exits with 1,
// so that a run that went wrong is not taken for a fast one.
#include "run_until_drawn.h"

#include "ui/Unit1.h"
#include "ui/desktop/display_guard.h"
#include "ui/desktop/toolkit_language.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace quintaro::ui;
    GuardDisplayStart();
    QApplication application(argc, argv);
    EndDisplayGuard();
    InstallToolkitTranslation(application);
    TFormOptions options = ProgramFormOptions();
    bool failed = false;
    options.ReportError = [&failed](QWidget*, const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        failed = true;
    };
    TForm1 form(std::move(options));
    const int status = quintaro::bench::RunUntilDrawn(form, [&form] { form.frm1act(); });
    return failed ? EXIT_FAILURE : status;
}
