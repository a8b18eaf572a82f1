// SPDX-License-Identifier: MIT
// The three readout groups below the board and their controls.
#pragma once

#include "game/game_readout.h"

#include <QRect>
#include <QSize>

class QGroupBox;
class QLabel;
class QSlider;
class QTextEdit;
class QWidget;

namespace quintaro::ui {

// The controls of the three readout groups below the board, all owned by the
// client area. A new readout box is a field here, built in readout_groups.cpp
// and drawn in readout_drawing.cpp.
struct TReadoutControls {
    QGroupBox* GroupBox1 = nullptr; // the probability group
    QGroupBox* GroupBox2 = nullptr; // the statistics group
    QGroupBox* GroupBox3 = nullptr; // the advisor group; its caption shows the threshold
    QTextEdit* Memo4 = nullptr;     // the probability lines
    QTextEdit* Memo5 = nullptr;     // the statistics lines
    QTextEdit* Memo6 = nullptr;     // the advice, shown from the eighth result on
    QTextEdit* Memo9 = nullptr;     // the percentage column beside the statistics
    QLabel* Panel39 = nullptr;      // the indicator bar under the probabilities
    QLabel* Panel40 = nullptr;      // the advice indicator, a square inside the bar
    QLabel* Image3 = nullptr;       // the placeholder picture while the advice is hidden
    QSlider* TrackBar1 = nullptr;   // the threshold slider
};

// Statistics with the percentage column, probability with the indicator bar,
// and the advisor with the threshold slider, placed on client.
TReadoutControls BuildReadoutGroups(QWidget* client);

// Where the indicator stands inside its bar: free near the left, or docked at
// either end over the bar's full height.
QRect IndicatorGeometry(TIndicatorPlacement placement, QSize bar);

// Start-up's slider: narrowed from the built range to the one the game is played on.
void NarrowThresholdSlider(const TReadoutControls& controls);
// A reset's slider: back at the built position, the range left as it is.
void ResetThresholdSlider(const TReadoutControls& controls);

// The advisor group's caption until start-up shows the threshold in it.
inline constexpr const char* kAdvisorCaption = "СОВЕТНИК";

} // namespace quintaro::ui
