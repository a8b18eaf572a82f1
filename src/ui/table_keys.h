#pragma once

#include "game/number_entry.h"

#include <QObject>

#include <optional>

class QKeyEvent;
class QWidget;

namespace quintaro::ui {

// One line on the board's tooltip: all a player needs to play from the keyboard.
inline constexpr char kTableKeysHint[] =
    "Клавиши: 0–36, Enter — ввод · Esc — сброс набора · Ctrl+Z — отмена · Ctrl+Y — повтор";

// What a key does at the table.
enum class TTableKey { None, Digit, Confirm, Cancel, Backspace, Undo, Redo };

struct TKeyCommand {
    TTableKey Key = TTableKey::None;
    int Digit = -1; // for TTableKey::Digit
};

// Digits from the main keys or the keypad, Enter, Return or Space to confirm,
// Escape, Backspace, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y; anything else is None.
TKeyCommand ReadTableKey(const QKeyEvent& event);

// Whether the widget is, or stands inside, a box that takes typed text.
bool InTextBox(const QWidget* widget);

// The window's keys: it looks at every key any widget of the window receives
// and takes the table's keys, unless the focus is in a text box, which keeps
// every key of its own (its own undo included). It tells what to do through
// its signals and computes nothing of the game.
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
    void undoRequested();
    void redoRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(const QKeyEvent& event);
    TNumberEntry::TStep Step(TKeyCommand command);
    void Apply(TNumberEntry::TStep step);

    QWidget* FWindow;
    TNumberEntry FEntry;
};

} // namespace quintaro::ui
