// SPDX-License-Identifier: MIT
// The display record the engine fills and the window draws: texts, indicator and advisor state.
#pragma once

#include <string>
#include <vector>

namespace quintaro {

enum class TIndicatorColour { Silver, Black, Red };

// Free: the indicator stands at its own place near the left of its bar; docked: it fills the
// bar's height at that end. Where that is in pixels is the window's.
enum class TIndicatorPlacement { Free, DockedLeft, DockedRight };

// Everything the window shows of a game, one field per display element, each
// named after the control that shows it. Texts are UTF-8.
struct TGameReadout {
    std::vector<std::string> ProbabilityLines;                   // Memo4
    std::vector<std::string> AdvisorLines;                       // Memo6
    bool AdvisorVisible = false;                                 // Memo6 shown
    bool AdvisorHighlighted = false;                             // Memo6 yellow instead of white
    TIndicatorColour IndicatorColour = TIndicatorColour::Silver; // Panel40
    std::string IndicatorCaption;                                // Panel40
    TIndicatorPlacement IndicatorPlacement = TIndicatorPlacement::Free; // Panel40 in Panel39
    std::string IndicatorBarText;                                       // Panel39
    std::vector<std::string> StatisticsLines;                           // Memo5
    std::vector<std::string> PercentLines;                              // Memo9
    bool PercentVisible = false;                                        // Memo9 shown
    std::string HistoryText;                                            // StatusBar1
    bool CloseRequested = false; // the window closes, ending the program

    bool operator==(const TGameReadout&) const = default;
};

} // namespace quintaro
