// SPDX-License-Identifier: MIT
// Whether there is a display to show a window on, asked before the toolkit starts.
#include "ui/desktop/display_guard.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace quintaro::ui {

namespace {

QStringList& HeldMessages() {
    static QStringList messages;
    return messages;
}

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

void StartupHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        // The held messages only repeat, at length, what this line says.
        std::fprintf(stderr, "%s\n", kNoDisplayLine);
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages().append(message);
}

} // namespace

bool DisplayNamed() {
    return Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("QT_QPA_PLATFORM");
}

bool DisplayMissing() {
    return kDisplayIsNamed && !DisplayNamed();
}

void GuardDisplayStart() {
    if (kDisplayIsNamed) {
        qInstallMessageHandler(StartupHandler);
    }
}

void EndDisplayGuard() {
    if (!kDisplayIsNamed) {
        return;
    }
    qInstallMessageHandler(nullptr);
    for (const QString& message : HeldMessages()) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    HeldMessages().clear();
}

} // namespace quintaro::ui
