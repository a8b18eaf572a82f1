#pragma once

#include "game/wheel_table.h"

#include <QString>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QTextEdit;
class QPushButton;
class QSlider;
class QStatusBar;
class QWidget;

namespace quintaro::ui {

class TClickPanel;

// The controls the window wires and draws into, all owned by the client area.
struct TFormControls {
    QLabel* Image1 = nullptr;
    TClickPanel* Image2 = nullptr;
    QFrame* Panel1 = nullptr;
    std::array<TClickPanel*, kWheelSize> Tiles{}; // indexed by the number
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QTextEdit* Memo4 = nullptr;
    QTextEdit* Memo5 = nullptr;
    QTextEdit* Memo6 = nullptr;
    QTextEdit* Memo9 = nullptr;
    QLabel* Panel39 = nullptr;
    QLabel* Panel40 = nullptr;
    QLabel* Image3 = nullptr;
    QSlider* TrackBar1 = nullptr;
};

// Builds every control of the window's client area, back to front; the
// website address is Button2's caption.
TFormControls BuildControls(QWidget* client, const QString& website);

} // namespace quintaro::ui
