// SPDX-License-Identifier: MIT
// The main window's command keys in another window of the program.
#include "ui/kit/window_keys.h"

#include "ui/kit/table_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace quintaro::ui {

namespace {

// Claims a text box's keys on its behalf: a box claims its own editing keys before the window's
// shortcuts see them, but not every one (a read-only box claims none, Shift+Insert goes by).
class TTextBoxKeys : public QObject {
public:
    TTextBoxKeys(QWidget& window, QList<QKeySequence> keys)
        : QObject(&window), FWindow(window), FKeys(std::move(keys)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &FWindow || event->type() != QEvent::ShortcutOverride ||
            !KeepsItsKeys(FWindow.focusWidget())) {
            return false;
        }
        auto& press = static_cast<QKeyEvent&>(*event);
        // The keypad's Insert is Insert too.
        const QKeySequence typed(
            QKeyCombination(press.modifiers() & ~Qt::KeypadModifier, Qt::Key(press.key())));
        if (!std::ranges::any_of(FKeys,
                                 [&typed](const QKeySequence& key) { return key == typed; })) {
            return false;
        }
        press.accept();
        return true;
    }

private:
    QWidget& FWindow;
    QList<QKeySequence> FKeys;
};

} // namespace

void ShareKeys(QWidget& window, const TCommandKeys& keys) {
    window.addActions(keys.Actions);
    new TTextBoxKeys(window, keys.TextBoxKeys);
}

} // namespace quintaro::ui
