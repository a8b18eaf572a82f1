// SPDX-License-Identifier: MIT
// The progress bar of a long job in the added windows: its length and a whole percentage while the
// job runs, empty and without a figure while nothing does.
#pragma once

class QProgressBar;
class QWidget;

namespace quintaro::ui {

// A bar idle from the start, named for a screen reader.
QProgressBar* MakeProgressBar(QWidget* parent, const char* objectName, const char* spokenName);

// The share done, from 0 to 1: the bar's length and "52 %".
void ShowProgress(QProgressBar& bar, double share);
// Nothing runs: an empty bar with no "0 %" in it.
void ShowIdle(QProgressBar& bar);

} // namespace quintaro::ui
