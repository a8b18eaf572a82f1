// SPDX-License-Identifier: MIT
// A control's description for a screen reader, told to the reader whenever it changes.
#pragma once

#include <QString>

class QWidget;

namespace quintaro::ui {

// Sets the description and, when it changed, tells a screen reader; the same text again is
// neither set nor told, so a reader hears only what is new.
void DescribeForReader(QWidget& widget, const QString& description);

} // namespace quintaro::ui
