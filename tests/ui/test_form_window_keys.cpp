// SPDX-License-Identifier: MIT
// The main window's command keys in the windows it opens: each key works in each window as in the
// main window, but where the focused control there has a use for it (a text box keeps paste and
// copy); and F2, F3 and F4 bring their window in front where it is behind another, and hide it
// only where it is the window in front.
#include "added_windows.h"
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/paste/paste_dialog.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// What a command key does, seen from the main window after it was typed.
enum class TEffect { Opens, Pastes, Copies, Undoes };

struct TCommandKey {
    const char* Name;
    QKeyCombination Key;
    TEffect Effect;
    const TAddedWindow* Opened = nullptr; // for TEffect::Opens
};

const std::array kCommandKeys{
    TCommandKey{"F2", QKeyCombination(Qt::Key_F2), TEffect::Opens, &kStatistics},
    TCommandKey{"F3", QKeyCombination(Qt::Key_F3), TEffect::Opens, &kSimulation},
    TCommandKey{"F4", QKeyCombination(Qt::Key_F4), TEffect::Opens, &kWheelCheck},
    TCommandKey{"Ctrl+V", QKeyCombination(Qt::ControlModifier, Qt::Key_V), TEffect::Pastes},
    TCommandKey{"Ctrl+C", QKeyCombination(Qt::ControlModifier, Qt::Key_C), TEffect::Copies},
    TCommandKey{"Ctrl+Z", kUndoKey, TEffect::Undoes},
};

// A text box in one of the windows, what is pasted into it and what it shows then (nullptr: as
// before, the box taking no text).
struct TTextBox {
    const TAddedWindow* Window;
    const char* Name;
    const char* Pasted;
    const char* PastedShows;
};

const TTextBox kBadEntries{&kWheelCheck, "BadList", "5 17", nullptr};
const TTextBox kSpins{&kSimulation, "SimulationSpins", "20000", "20000"};

QString BoxText(const QWidget& box) {
    if (const auto* list = qobject_cast<const QPlainTextEdit*>(&box)) {
        return list->toPlainText();
    }
    return box.findChild<QLineEdit*>()->text();
}

// Everything in the box selected, as the box copies it.
QString SelectAll(QWidget& box) {
    if (auto* list = qobject_cast<QPlainTextEdit*>(&box)) {
        list->selectAll();
        return list->toPlainText();
    }
    auto* line = box.findChild<QLineEdit*>();
    line->selectAll();
    return line->selectedText();
}

QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

} // namespace

Q_DECLARE_METATYPE(const TAddedWindow*)
Q_DECLARE_METATYPE(const TCommandKey*)
Q_DECLARE_METATYPE(const TTextBox*)

class TFormWindowKeysTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override { CHECKED(Activate(Form())); }

    static void Activate(QWidget& window) {
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    QWidget* Window(const TAddedWindow& added) const {
        return Control<QWidget>(Form(), added.Name);
    }

    // Opens the window by its key at the board; checks, so call it through CHECKED.
    void Open(const TAddedWindow& added) {
        Press(Form(), QKeyCombination(added.Key));
        QVERIFY(Window(added) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Window(added)));
        if (added.TakesFocus) {
            QTRY_COMPARE(QApplication::activeWindow(), Window(added));
        }
        if (auto* simulation = qobject_cast<ui::TSimulationWindow*>(Window(added))) {
            // Its first run is stopped: nothing here waits for its figures.
            QSignalSpy ended(simulation, &ui::TSimulationWindow::runEnded);
            simulation->Run().Cancel();
            QVERIFY(ended.wait(10'000));
        }
    }

    // The wheel check reads a list with an entry that is not a result, and lists it.
    void ListBadEntries() {
        auto* check = Control<ui::TWheelCheckWindow>(Form(), kWheelCheck.Name);
        QSignalSpy settled(check, &ui::TWheelCheckWindow::settled);
        Clipboard().setText(QStringLiteral("5 x 17"));
        check->TakeClipboard();
        QTRY_VERIFY(!settled.isEmpty() && !check->Busy());
        QVERIFY(Control<QPlainTextEdit>(*check, kBadEntries.Name)->isVisible());
    }

    // The window in front, with the focus on the control.
    void FocusIn(const TAddedWindow& added, const char* control) {
        CHECKED(Activate(*Window(added)));
        auto* focused = Control<QWidget>(*Window(added), control);
        QVERIFY(focused != nullptr);
        focused->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // In front where it took the focus on opening, on screen in any case.
    void ExpectInFront(const TAddedWindow& added) {
        QVERIFY(Window(added)->isVisible());
        QVERIFY(!Window(added)->isMinimized());
        if (added.TakesFocus) {
            QTRY_COMPARE(QApplication::activeWindow(), Window(added));
        }
    }

    void ExpectDone(const TCommandKey& command, const TAddedWindow& typedIn,
                    const TFormPlayer& player) {
        switch (command.Effect) {
        case TEffect::Opens:
            if (command.Opened->Key == typedIn.Key) {
                QVERIFY(!Window(typedIn)->isVisible()); // it was the window in front
            } else {
                CHECKED(ExpectInFront(*command.Opened));
            }
            return;
        case TEffect::Pastes:
            QVERIFY(Form().findChild<ui::TPasteDialog*>() != nullptr);
            return;
        case TEffect::Copies:
            QCOMPARE(Clipboard().text(), QStringLiteral("9 14"));
            return;
        case TEffect::Undoes:
            CHECKED(ExpectShows(Form(), player.States()[1].Readout()));
            return;
        }
    }

private slots:
    void everyCommandKeyButTheMenusIsEveryWindows();
    void commandKeysWorkInEveryWindow_data();
    void commandKeysWorkInEveryWindow();
    void aTextBoxKeepsPasteAndCopy_data();
    void aTextBoxKeepsPasteAndCopy();
    void keyBringsItsWindowInFrontAndHidesItThere_data();
    void keyBringsItsWindowInFrontAndHidesItThere();
};

// A command the table gives keys later works in every window with nothing more: each window
// carries each of the main window's command actions, but the menu bar's, which is its alone.
void TFormWindowKeysTest::everyCommandKeyButTheMenusIsEveryWindows() {
    for (const TAddedWindow& added : kAddedWindows) {
        CHECKED(Open(added));
        CHECKED(Activate(Form()));
    }
    for (QAction* action : Form().actions()) {
        const bool menus = action->objectName() == QStringLiteral("MenuAction");
        for (const TAddedWindow& added : kAddedWindows) {
            QCOMPARE(Window(added)->actions().contains(action), !menus);
        }
    }
}

void TFormWindowKeysTest::commandKeysWorkInEveryWindow_data() {
    QTest::addColumn<const TAddedWindow*>("typedIn");
    QTest::addColumn<const TCommandKey*>("command");
    for (const TAddedWindow& added : kAddedWindows) {
        for (const TCommandKey& command : kCommandKeys) {
            QTest::addRow("%s in %s", command.Name, added.Name) << &added << &command;
        }
    }
}

void TFormWindowKeysTest::commandKeysWorkInEveryWindow() {
    QFETCH(const TAddedWindow*, typedIn);
    QFETCH(const TCommandKey*, command);
    TFormPlayer player(Form());
    player.Play({9, 14});
    // The main window's focus in a text box of its own has no say in another window.
    Control<QWidget>(Form(), "Memo5")->setFocus(Qt::OtherFocusReason);
    CHECKED(Open(*typedIn));
    CHECKED(FocusIn(*typedIn, typedIn->Plain));
    Clipboard().setText(QStringLiteral("5 17"));
    Press(*Window(*typedIn), command->Key);
    CHECKED(ExpectDone(*command, *typedIn, player));
}

// The box's own paste and copy, not the game's: the game has results to copy, and a paste of
// results would open the paste dialog.
void TFormWindowKeysTest::aTextBoxKeepsPasteAndCopy_data() {
    QTest::addColumn<const TTextBox*>("box");
    QTest::newRow("the wheel check's bad entries, read only") << &kBadEntries;
    QTest::newRow("the advisor check's spins") << &kSpins;
}

void TFormWindowKeysTest::aTextBoxKeepsPasteAndCopy() {
    QFETCH(const TTextBox*, box);
    TFormPlayer player(Form());
    player.Play({9, 14});
    CHECKED(Open(*box->Window));
    if (box == &kBadEntries) {
        CHECKED(ListBadEntries());
    }
    CHECKED(FocusIn(*box->Window, box->Name));
    QWidget& window = *Window(*box->Window);
    const QString selected = SelectAll(*QApplication::focusWidget());
    QVERIFY(!selected.isEmpty());
    Clipboard().clear();
    Press(window, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    QCOMPARE(Clipboard().text(), selected);
    Clipboard().setText(QString::fromLatin1(box->Pasted));
    Press(window, QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    QVERIFY(Form().findChild<ui::TPasteDialog*>() == nullptr);
    QCOMPARE(BoxText(*QApplication::focusWidget()),
             box->PastedShows != nullptr ? QString::fromUtf8(box->PastedShows) : selected);
}

void TFormWindowKeysTest::keyBringsItsWindowInFrontAndHidesItThere_data() {
    QTest::addColumn<const TAddedWindow*>("added");
    QTest::addColumn<const TAddedWindow*>("other"); // the window put in front of it
    QTest::newRow("F2") << &kStatistics << &kWheelCheck;
    QTest::newRow("F3") << &kSimulation << &kStatistics;
    QTest::newRow("F4") << &kWheelCheck << &kSimulation;
}

void TFormWindowKeysTest::keyBringsItsWindowInFrontAndHidesItThere() {
    QFETCH(const TAddedWindow*, added);
    QFETCH(const TAddedWindow*, other);
    const QKeyCombination key(added->Key);
    CHECKED(Open(*added));
    CHECKED(Activate(Form()));
    Press(Form(), key); // open, but behind the main window
    CHECKED(ExpectInFront(*added));
    CHECKED(Open(*other));
    CHECKED(FocusIn(*other, other->Plain));
    Press(*Window(*other), key); // behind another of the program's windows
    CHECKED(ExpectInFront(*added));
    CHECKED(FocusIn(*added, added->Plain));
    Press(*Window(*added), key); // in front
    QVERIFY(!Window(*added)->isVisible());
    CHECKED(Activate(Form()));
    Press(Form(), key);
    CHECKED(ExpectInFront(*added));
    Window(*added)->showMinimized();
    Press(Form(), key);
    CHECKED(ExpectInFront(*added));
}

QUINTARO_TEST_MAIN(TFormWindowKeysTest)
#include "test_form_window_keys.moc"
