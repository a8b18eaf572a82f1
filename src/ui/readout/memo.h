// SPDX-License-Identifier: MIT
// A readout text box, as the readout groups use it.
#pragma once

#include <QColor>
#include <QRect>

#include <string>
#include <vector>

class QTextEdit;
class QWidget;

namespace quintaro::ui {

// A readout text box: plain text in its parent's font, black on the given
// background, no scroll bars. The user may type into it; the next readout
// replaces whatever is there.
QTextEdit* BuildMemo(QWidget* parent, const char* name, const QRect& geometry, const QColor& base);

// Replaces the box's text with the lines, one a line, and shows the first.
// Lines stand one character height apart, without the font's extra leading,
// so that the eight statistics lines fit their box and the percentages stand
// level with their tallies.
void ShowMemoLines(QTextEdit& memo, const std::vector<std::string>& lines);

} // namespace quintaro::ui
