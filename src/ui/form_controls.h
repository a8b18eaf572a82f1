// SPDX-License-Identifier: MIT
// The main window's controls, built back to front into its client area, and their Tab chain.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace quintaro::ui {

class TBoardPanel;
class TClickPanel;
class TReadoutGroups;

// The window's parts, all owned by the client area; the board and the readout groups own their
// own controls. Only the window itself holds them.
struct TFormControls {
    QLabel* Image1 = nullptr;      // the background picture, the only control that follows the size
    TClickPanel* Image2 = nullptr; // the banner; a click opens the banner link
    TBoardPanel* Panel1 = nullptr; // the number board, which takes typed results
    QPushButton* Button2 = nullptr;    // the website link, captioned with the address
    QPushButton* Button3 = nullptr;    // the reset button
    TReadoutGroups* Readout = nullptr; // the three readout groups and the slider
};

// Builds every control of the window's client area, back to front; the
// website address is Button2's caption. Tab goes board, website button, reset
// button, the readout boxes left to right, the slider, and round again. The buttons take the
// focus from Tab, not from a click, and run on Enter and Return as well as on Space, as a focused
// button does on every desktop.
TFormControls BuildControls(QWidget* client, const QString& website);

// The banner's description for a screen reader: where a click on it leads.
void DescribeBanner(TClickPanel& banner, const QString& link);

} // namespace quintaro::ui
