// SPDX-License-Identifier: MIT
// The main window's controls, built back to front into its client area.
#pragma once

#include "game/wheel_table.h"
#include "ui/readout/readout_groups.h"

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

namespace quintaro::ui {

class TBoardPanel;
class TClickPanel;

// The controls the window wires and draws into, all owned by the client area.
struct TFormControls {
    QLabel* Image1 = nullptr;      // the background picture, the only control that follows the size
    TClickPanel* Image2 = nullptr; // the banner; a click opens the banner link
    TBoardPanel* Panel1 = nullptr; // the number board, which takes typed results
    std::array<TClickPanel*, kWheelSize> Tiles{}; // indexed by the number
    QStatusBar* StatusBar1 = nullptr;             // the history line along the board's bottom
    QPushButton* Button2 = nullptr;               // the website link, captioned with the address
    QPushButton* Button3 = nullptr;               // the reset button
    TReadoutControls Readout;                     // the three readout groups and the slider
};

// Builds every control of the window's client area, back to front; the
// website address is Button2's caption.
TFormControls BuildControls(QWidget* client, const QString& website);

} // namespace quintaro::ui
