// SPDX-License-Identifier: MIT
// The readout groups' tooltips, set once as the groups are built.
#include "ui/readout/readout_hints.h"

#include "ui/kit/tool_tips.h"

#include <QGroupBox>

namespace quintaro::ui {

namespace {

// The tooltip in short lines; a screen reader, which would take the tooltip for the group's
// description, is told the hint as it is written.
void Hint(QGroupBox& group, const char* hint) {
    const QString words = QString::fromUtf8(hint);
    group.setToolTip(WrappedTip(words));
    group.setAccessibleDescription(words);
}

} // namespace

// On the groups rather than their boxes: the advisor's box is hidden for the
// first results and its picture stands there, and every part of a group
// without a tooltip of its own shows the group's.
void HintReadoutGroups(QGroupBox& statistics, QGroupBox& probability, QGroupBox& advisor) {
    Hint(statistics, kStatisticsHint);
    Hint(probability, kProbabilityHint);
    Hint(advisor, kAdvisorHint);
}

} // namespace quintaro::ui
