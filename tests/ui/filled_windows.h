// SPDX-License-Identifier: MIT
#pragma once

// What the tests fill the added windows with, as a player fills them: a long game, a file read in
// the wheel check through its own path, and the paste dialog a paste opened.
#include "ui/paste/paste_dialog.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QByteArray>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <vector>

namespace quintaro::test {

// Sixty results with numbers seen often and numbers not seen, long waits and long runs: every
// table of the statistics window shows its longest figures.
inline std::vector<int> LongGame() {
    std::vector<int> game;
    for (int spin = 0; spin < 60; ++spin) {
        game.push_back(spin % 5 == 0 ? 17 : (spin * 11) % 30 + 1);
    }
    return game;
}

// The bytes written to the file at path and read in the wheel check as Open… reads a file, waited
// for until it is read and checked (or waits for the player's choice). Checks, so call it
// through CHECKED.
inline void ReadInWheelCheck(ui::TWheelCheckWindow& window, const QString& path,
                             const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    window.TakeFile(path);
    QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !window.Busy(), 60'000);
}

// The paste dialog on show, of those the window has made.
inline ui::TPasteDialog* ShownPaste(const QWidget& form) {
    for (ui::TPasteDialog* dialog : form.findChildren<ui::TPasteDialog*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace quintaro::test
