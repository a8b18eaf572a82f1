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

// The table's keys, owned by the board they type on. They are watched on the
// board's window, so they come only once the focused control has let them
// pass: a button keeps Space and Enter, the slider its arrows and Space, and a
// text box or the menu bar every key (the window's paste and copy keys
// included, which it keeps from the window's shortcuts for them). One rule
// goes first: while a digit waits, the keys that enter it (Enter, Return,
// Space) are the table's whichever control of the window has the focus, but
// for a text box or the menu bar, so that a digit typed with the focus on a
// button is entered, not dropped by the button's press. Another window of the
// program hands over the keys its own controls leave (Take, Release). Each
// key is read once, here. It tells what to do through its signals and
// computes nothing of the game.
class TTableKeys : public QObject {
    Q_OBJECT

public:
    static constexpr int kNoPending = -1;

    // Owned by the board, watching the board's window, which is its window
    // from the start: the board is built inside it.
    explicit TTableKeys(QWidget* board);

    std::optional<int> Pending() const { return FEntry.Pending(); }
    // Drops a half-typed number: it was meant for the game as it stood.
    void Cancel();

    // A key press another window of the program left, read and acted on as if
    // typed on the board's window; what it was (TTableKey::None for no
    // table key) whether or not the focus there let it act.
    TTableKey Take(const QKeyEvent& press);
    // A key's release there: a key held down acts once wherever it is typed.
    void Release(const QKeyEvent& release);

signals:
    void pendingChanged(int number); // kNoPending once nothing waits
    void entered(int number);        // always a number of the wheel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TFocusWatch;

    struct TPress {
        TTableKey Key = TTableKey::None;
        bool Taken = false; // acted on, or a repeat of a key that was
    };

    bool AheadOfFocus(const QObject* receiver, const QEvent& event);
    bool ClaimsFromFocus(const QKeyEvent& press) const;
    TPress Press(const QKeyEvent& event);
    bool LeaveToTextBox(QKeyEvent& event) const;
    TNumberEntry::TStep Step(TKeyCommand command);
    void Apply(TNumberEntry::TStep step);

    QWidget* FWindow;
    TNumberEntry FEntry;
    TKeyRepeats FRepeats;
};

} // namespace quintaro::ui
