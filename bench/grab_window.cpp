// SPDX-License-Identifier: MIT
// Pictures of what the window shows, to prove a change leaves the screen as it was: the started
// window, the window after twelve results, and the same window resized. Saved as PNG files of
// QWidget::grab(), offscreen, and compared pixel for pixel with an earlier set.
//
//   grab_window save FOLDER            writes started.png, twelve.png and resized.png
//   grab_window compare OLD NEW        exits with 1 and names every picture that differs
#include "form_fixture.h"
#include "program_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using quintaro::test::ClickTile;
using quintaro::ui::TForm1;

constexpr std::array kStates{"started", "twelve", "resized"};
constexpr int kResults = 12;
// Larger than the window was built, in both directions: only the background follows.
constexpr QSize kResizedTo(1200, 700);

bool Save(TForm1& form, const QDir& folder, const char* state) {
    QCoreApplication::processEvents();
    const QString file = folder.filePath(QString::fromLatin1(state) + QStringLiteral(".png"));
    if (!form.grab().save(file, "PNG")) {
        std::fprintf(stderr, "grab_window: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

int SaveGrabs(const QString& folderName) {
    QDir folder(folderName);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "grab_window: cannot make %s\n", qPrintable(folderName));
        return EXIT_FAILURE;
    }
    const std::unique_ptr<TForm1> started = quintaro::bench::StartProgramWindow();
    if (started == nullptr) {
        return EXIT_FAILURE;
    }
    TForm1& form = *started;
    bool saved = Save(form, folder, kStates[0]);
    for (int n = 0; n < kResults; ++n) {
        ClickTile(form, quintaro::bench::NthResult(n));
    }
    saved = Save(form, folder, kStates[1]) && saved;
    form.resize(kResizedTo);
    saved = Save(form, folder, kStates[2]) && saved;
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Pixels, not bytes: the same picture may be written differently by another PNG encoder.
bool SamePicture(const QString& oldFile, const QString& newFile) {
    const QImage before(oldFile);
    const QImage after(newFile);
    if (before.isNull() || after.isNull()) {
        std::fprintf(stderr, "grab_window: cannot read %s or %s\n", qPrintable(oldFile),
                     qPrintable(newFile));
        return false;
    }
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        std::printf("%s: size %dx%d, was %dx%d\n", qPrintable(newFile), b.width(), b.height(),
                    a.width(), a.height());
        return false;
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    if (differing != 0) {
        std::printf("%s: %ld pixels differ\n", qPrintable(newFile), differing);
        return false;
    }
    std::printf("%s: identical\n", qPrintable(newFile));
    return true;
}

int CompareGrabs(const QString& oldFolder, const QString& newFolder) {
    bool same = true;
    for (const char* state : kStates) {
        const QString file = QString::fromLatin1(state) + QStringLiteral(".png");
        same = SamePicture(QDir(oldFolder).filePath(file), QDir(newFolder).filePath(file)) && same;
    }
    return same ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Usage() {
    std::fprintf(stderr, "usage: grab_window save FOLDER | grab_window compare OLD NEW\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    quintaro::bench::UseOffscreenUnlessNamed();
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("save")) {
        return SaveGrabs(arguments[2]);
    }
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("compare")) {
        return CompareGrabs(arguments[2], arguments[3]);
    }
    return Usage();
}
