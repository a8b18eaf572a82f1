// SPDX-License-Identifier: MIT
// The main window's Tab order and the filters that keep Tab moving between its controls.
#pragma once

namespace quintaro::ui {

struct TFormControls;

// The keyboard's way round the window. Tab goes board, website button, reset
// button, the readout boxes left to right, the slider, and round again; a
// readout box lets Tab move on instead of typing it. The buttons run on Enter
// and Return as well as on Space, as a focused button does on every desktop.
void SetFocusOrder(const TFormControls& controls);

} // namespace quintaro::ui
