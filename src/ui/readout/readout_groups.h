// SPDX-License-Identifier: MIT
// The three readout groups below the board: their controls, their drawing and their slider.
#pragma once

#include "game/game_readout.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <array>

class QGroupBox;
class QLabel;
class QSlider;
class QTextEdit;
class QWidget;

namespace quintaro::ui {

// The statistics group with its percentage column, the probability group with the indicator
// bar, and the advisor group with the threshold slider: every control of theirs, built on the
// client area under its fixed name and owned by it. The groups stand side by side straight on
// the client area, with no widget of their own round them, so that every control keeps its
// place, its parent and its place in a screen reader's tree; this object only holds them and
// goes with the client area.
//
// A new readout box is a field here, built in readout_groups.cpp and drawn in
// readout_drawing.cpp.
class TReadoutGroups : public QObject {
    Q_OBJECT

public:
    explicit TReadoutGroups(QWidget* client);

    // Every field of the readout in its control, and its changing parts that have no text of
    // their own put into their controls' descriptions, each change told to a screen reader. The
    // window calls it after each operation of the game, so the screen never holds part of one
    // readout and part of another. The history line is the board's.
    void Draw(const TGameReadout& readout);
    // The descriptions alone, for the readout the window opens with before anything is drawn.
    void Describe(const TGameReadout& readout);

    // The slider's position: the threshold a new result is judged at.
    int Threshold() const;
    // Start-up's slider: narrowed from the built range to the one the game is played on.
    void NarrowThreshold();
    // A reset's slider: back at the built position, the range left as it is.
    void ResetThreshold();
    // A reset taken back: the slider where the reset found it, its caption following as after
    // any move (and left as it is where the slider already stands there).
    void RestoreThreshold(int position);
    // The advisor group's caption with the threshold in it.
    void ShowThreshold(int position);

    // The readout's stops for Tab, left to right: the text boxes, which let Tab move on instead
    // of typing it, then the slider.
    std::array<QWidget*, 5> TabChain() const;

    // Where the advice stands: the advisor group and the indicator bar, with the indicator in it.
    // The windows opened beside the main window keep them free, after the board.
    std::array<const QWidget*, 2> AdviceParts() const;

signals:
    // The user, or start-up or a reset, moved the slider.
    void thresholdMoved(int position);

private:
    void BuildStatisticsGroup(QWidget* client);
    void BuildProbabilityGroup(QWidget* client);
    void BuildIndicatorBar();
    void BuildAdvisorGroup(QWidget* client);
    void NameForReader();

    QGroupBox* FGroupBox1 = nullptr; // the probability group
    QGroupBox* FGroupBox2 = nullptr; // the statistics group
    QGroupBox* FGroupBox3 = nullptr; // the advisor group; its caption shows the threshold
    QTextEdit* FMemo4 = nullptr;     // the probability lines
    QTextEdit* FMemo5 = nullptr;     // the statistics lines
    QTextEdit* FMemo6 = nullptr;     // the advice, shown from the eighth result on
    QTextEdit* FMemo9 = nullptr;     // the percentage column beside the statistics
    QLabel* FPanel39 = nullptr;      // the indicator bar under the probabilities
    QLabel* FPanel40 = nullptr;      // the advice indicator, a square inside the bar
    QLabel* FImage3 = nullptr;       // the placeholder picture while the advice is hidden
    QSlider* FTrackBar1 = nullptr;   // the threshold slider
};

// Where the indicator stands inside its bar: free near the left, or docked at
// either end over the bar's full height.
QRect IndicatorGeometry(TIndicatorPlacement placement, QSize bar);

// The indicator's advice in words: the colour, the rings (even or odd) and
// the side (1-18 or 19-36) it shows, or that it shows none.
QString IndicatorDescription(const TGameReadout& readout);

// The advisor group's caption until start-up shows the threshold in it.
inline constexpr const char* kAdvisorCaption = "СОВЕТНИК";

} // namespace quintaro::ui
