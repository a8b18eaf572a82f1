// SPDX-License-Identifier: MIT
// Long tooltips broken into short lines, as every added window shows them.
#include "ui/kit/tool_tips.h"

namespace quintaro::ui {

QString WrappedTip(const QString& tip) {
    QString wrapped = tip;
    qsizetype lineStart = 0;
    qsizetype lastSpace = -1;
    for (qsizetype at = 0; at < wrapped.size(); ++at) {
        if (wrapped[at] == u'\n') {
            lineStart = at + 1;
            lastSpace = -1;
            continue;
        }
        if (wrapped[at] == u' ') {
            lastSpace = at;
        }
        // The line has grown past its length: it ends at its last space, where there is one.
        if (at - lineStart >= kTipLineLength && lastSpace > lineStart) {
            wrapped[lastSpace] = u'\n';
            lineStart = lastSpace + 1;
            lastSpace = -1;
        }
    }
    return wrapped;
}

} // namespace quintaro::ui
