// SPDX-License-Identifier: MIT
// Keys and clicks as a person gives them, through the desktop, so that the window manager takes
// part as it does for a person: on Windows through SendInput; on an X server through its XTest
// extension (xdotool), on the toolkit's X platform and under Wine alike, since Wine's SendInput
// goes to Wine alone: the window manager never raises the window clicked, nor gives the focus to
// the window a key opened.
#pragma once

#include <QKeyCombination>
#include <QPoint>
#include <QString>

class QWidget;

namespace quintaro::test {

// What keeps the desktop's own keys and clicks from being given here, empty when nothing does.
QString DesktopInputMissing();

// Whether the click's window takes it: one that a modal dialog blocks gets no click on Windows.
enum class TClicked { Taken, Blocked };

// A left click on the control at a point of its own; false where the desktop did not take it (or,
// on Windows, did not deliver a click taken) within some seconds; one on a blocked window is given
// a second to come. What it does comes in the desktop's time: wait for that.
bool DesktopClick(const QWidget& control, QPoint at, TClicked clicked = TClicked::Taken);

// One key typed, with Ctrl where it has it, to the window the desktop has given the focus (F1 to
// F12, Esc, Return and the letters), as a person's: the window manager gives the focus to a
// window the key opens. False as for a click.
bool DesktopKey(QKeyCombination key);

// One key typed to the window the program has the focus in: under Wine through Wine's own input,
// which reaches that window whatever window the X server has focused. After a click Wine and the
// window manager hand the X server's focus over between them, now and then late or not at all,
// and a key through the X server then reaches no window. Elsewhere as DesktopKey.
bool FocusedWindowKey(QKeyCombination key);

// Whether the program runs under Wine rather than on Windows itself.
bool UnderWine();

} // namespace quintaro::test
