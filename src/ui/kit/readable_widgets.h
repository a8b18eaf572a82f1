// SPDX-License-Identifier: MIT
// Pieces the added windows share so that a screen reader and the keyboard reach everything they
// show: roles for the window's own widget classes, and text lines the focus can stop on.
#pragma once

#include <QAccessible>

class QLabel;
class QMetaObject;
class QWidget;

namespace quintaro::ui {

// Gives every widget of the class the role, where the toolkit would make it a "client" or a
// "filler" (a window a reader does not announce, a drawing it does not name).
void SetAccessibleRole(const QMetaObject& widgetClass, QAccessible::Role role);

// Makes a label a wrapped line of text that Tab stops on and the keyboard can select from, so a
// reader reaches it as it reaches a control.
void MakeReadable(QLabel& label, const char* name);
// A new label made so.
QLabel* ReadableLabel(QWidget* parent, const char* name);

} // namespace quintaro::ui
