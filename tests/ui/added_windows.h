// SPDX-License-Identifier: MIT
#pragma once

// The windows the main window opens, as the tests open and work them.
#include <Qt>

#include <array>

namespace quintaro::test {

// Its key, its name, whether it takes the focus when it opens, and a control in it that has no
// use for any of the program's keys.
struct TAddedWindow {
    Qt::Key Key;
    const char* Name;
    bool TakesFocus;
    const char* Plain;
};

inline constexpr TAddedWindow kStatistics{Qt::Key_F2, "StatisticsWindow", false, "StatsDozens"};
inline constexpr TAddedWindow kSimulation{Qt::Key_F3, "SimulationWindow", true, "SimulationTable"};
inline constexpr TAddedWindow kWheelCheck{Qt::Key_F4, "WheelCheckWindow", true, "ClearButton"};
inline constexpr std::array kAddedWindows{kStatistics, kSimulation, kWheelCheck};

} // namespace quintaro::test
