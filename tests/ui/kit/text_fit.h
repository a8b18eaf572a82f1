// SPDX-License-Identifier: MIT
// Whether a window shows each of its texts whole: every label, button, group box title, header
// section and table cell is measured with its font against the room its control gives it, the
// way the toolkit lays it out (wrapped where the control wraps), and every tooltip line against
// the length a tooltip's line may have. Any window's test can call it, at every size it tries.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace quintaro::test {

// One line for each text the window's visible controls cut off or elide, as
// "PasteReason (QLabel): «OK недоступна: …» needs 310 × 45, has 300 × 30". Every page of a tab
// widget is looked at; the page on show stays the one shown.
QStringList CutTexts(QWidget& window);

// One line for each tooltip line of the window's controls, cells and header sections that is
// longer than a tooltip line may be (rich text, which the tooltip wraps itself, passes).
QStringList LongTipLines(QWidget& window);

// The sizes a window is tried at, each inside the available area of its screen: its least size,
// the size it has now, the narrowest and the lowest at full height and width, sizes people
// give windows up to a full 1920 × 1080, and the whole available area.
QList<QSize> TrialSizes(const QWidget& window);

// Resizes the window to each trial size and checks that no text is cut off there; `state` says
// what the window shows, for the failure's message. Call it through CHECKED.
void ExpectWholeTexts(QWidget& window, const QString& state);

} // namespace quintaro::test
