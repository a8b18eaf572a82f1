// SPDX-License-Identifier: MIT
// The main window's Tab order and the filters that keep Tab moving between its controls.
#include "ui/focus_order.h"

#include "ui/board/board.h"
#include "ui/form_controls.h"

#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>

#include <array>

namespace quintaro::ui {

void SetFocusOrder(const TFormControls& controls) {
    // StrongFocus lets the board take focus by Tab and by click.
    controls.Panel1->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* button : {controls.Button2, controls.Button3}) {
        // An auto-default button also runs on Enter and Return while it has the focus.
        button->setAutoDefault(true);
    }
    const std::array<QTextEdit*, 4> boxes{controls.Readout.Memo5, controls.Readout.Memo9,
                                          controls.Readout.Memo4, controls.Readout.Memo6};
    for (QTextEdit* box : boxes) {
        // Tab then moves the focus on instead of typing a tab character.
        box->setTabChangesFocus(true);
    }
    const std::array<QWidget*, 8> chain{
        controls.Panel1, controls.Button2, controls.Button3, boxes[0],
        boxes[1],        boxes[2],         boxes[3],         controls.Readout.TrackBar1};
    // Each step links the widget before to the one after: the eight widgets make seven links, from
    // Panel1 to TrackBar1.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

} // namespace quintaro::ui
