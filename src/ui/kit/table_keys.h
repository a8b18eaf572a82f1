// SPDX-License-Identifier: MIT
// The table's keys (digits, Enter, Esc) as the board reads them, wherever they are typed.
#pragma once

#include "game/number_entry.h"
#include "ui/kit/key_repeats.h"

#include <QObject>

#include <array>
#include <optional>

class QKeyEvent;
class QWidget;

namespace quintaro::ui {

// The table's own keys as the board's tooltip lists them, before the window's commands.
inline constexpr std::array<const char*, 2> kTableKeysHints{"0–36, Enter — ввод",
                                                            "Esc — сброс набора"};

// What a key does at the table.
enum class TTableKey { None, Digit, Confirm, Cancel, Backspace };

struct TKeyCommand {
    TTableKey Key = TTableKey::None;
    int Digit = -1; // for TTableKey::Digit
};

// Digits from the main keys or the keypad, Enter, Return or Space to confirm,
// Escape and Backspace; anything else is None.
TKeyCommand ReadTableKey(const QKeyEvent& event);

// Whether the widget is, or stands inside, a control that keeps every key
// given to it: a box that takes typed text, or the menu bar while it is
// worked from the keyboard.
bool KeepsItsKeys(const QWidget* widget);

// The table's keys. They are watched on the window alone, so they come only
// once the focused control has let them pass: a button keeps Space and Enter,
// the slider its arrows, and a text box or the menu bar every key (the
// window's paste and copy keys included, which it keeps from the window's
// shortcuts for them). It tells what to do through its signals and computes
// nothing of the game.
class TTableKeys : public QObject {
    Q_OBJECT

public:
    static constexpr int kNoPending = -1;

    explicit TTableKeys(QWidget* window); // owned by the window

    std::optional<int> Pending() const { return FEntry.Pending(); }
    // Drops a half-typed number: it was meant for the game as it stood.
    void Cancel();

signals:
    void pendingChanged(int number); // kNoPending once nothing waits
    void entered(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Press(const QKeyEvent& event);
    bool LeaveToTextBox(QKeyEvent& event) const;
    TNumberEntry::TStep Step(TKeyCommand command);
    void Apply(TNumberEntry::TStep step);

    QWidget* FWindow;
    TNumberEntry FEntry;
    TKeyRepeats FRepeats;
};

} // namespace quintaro::ui
