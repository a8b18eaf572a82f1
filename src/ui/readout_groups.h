#pragma once

class QWidget;

namespace quintaro::ui {

struct TFormControls;

// The three readout groups below the board: statistics with the percentage
// column, probability with the indicator bar, and the advisor with the
// threshold slider. Fills in their controls.
void BuildReadoutGroups(QWidget* client, TFormControls& controls);

// The advisor group's caption before start-up shows the threshold, and the
// label the threshold follows afterwards.
inline constexpr const char* kAdvisorCaption = "СОВЕТНИК";
inline constexpr const char* kAdvisorThresholdLabel = "СОВЕТНИК    ";

// The slider as built; start-up narrows it to kStartMaximum at kStartPosition.
inline constexpr int kThresholdMinimum = 51;
inline constexpr int kBuiltMaximum = 100;
inline constexpr int kBuiltPosition = 65;
inline constexpr int kStartMaximum = 66;
inline constexpr int kStartPosition = 60;
inline constexpr int kResetPosition = 65;

} // namespace quintaro::ui
