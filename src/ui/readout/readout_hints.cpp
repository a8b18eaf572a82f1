// SPDX-License-Identifier: MIT
// The readout groups' tooltips, set once as the groups are built.
#include "ui/readout/readout_hints.h"

#include "ui/kit/tool_tips.h"

#include <QGroupBox>

namespace quintaro::ui {

// On the groups rather than their boxes: the advisor's box is hidden for the
// first results and its picture stands there, and every part of a group
// without a tooltip of its own shows the group's.
void HintReadoutGroups(QGroupBox& statistics, QGroupBox& probability, QGroupBox& advisor) {
    statistics.setToolTip(WrappedTip(QString::fromUtf8(kStatisticsHint)));
    probability.setToolTip(WrappedTip(QString::fromUtf8(kProbabilityHint)));
    advisor.setToolTip(WrappedTip(QString::fromUtf8(kAdvisorHint)));
}

} // namespace quintaro::ui
