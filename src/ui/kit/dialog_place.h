// SPDX-License-Identifier: MIT
// Where a dialog of the added features opens: where its owner window says, by the same rule the
// added windows open by, so that it keeps clear of the board where the screen has room. A dialog
// whose owner says nothing opens where the toolkit puts it, centred on its owner.
#pragma once

#include <functional>

class QWidget;

namespace quintaro::ui {

// How owner places a dialog of its own: given the dialog at its opening size, it moves it.
void SetDialogPlace(QWidget& owner, std::function<void(QWidget& dialog)> place);

// Sizes the dialog to its contents and has the nearest owner with a place for dialogs place it;
// call it before the dialog is shown.
void PlaceDialog(QWidget& dialog);

} // namespace quintaro::ui
