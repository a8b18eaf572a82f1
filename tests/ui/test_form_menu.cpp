// SPDX-License-Identifier: MIT
// The board's context menu: it opens by a right click on the board, by the
// Menu key and Shift+F10 with the focus on the board, is worked from the
// keyboard, names its entries and their keys, and Esc gives the focus back.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/paste/paste_dialog.h"
#include "ui/stats/statistics_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <functional>

using namespace quintaro;
using namespace quintaro::test;

namespace {

using TOpening = std::function<void(ui::TForm1&)>;

// A right click where the desktop sends one: on the window, so that the toolkit makes the
// context menu request itself.
void RightClick(ui::TForm1& form, const QWidget& on) {
    // The point is mapped from the target's centre into the form's coordinates and clicked on the
    // form's QWindow. on must therefore be a descendant of form.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      on.mapTo(&form, on.rect().center()));
}

// The form must own a QMenu named BoardMenu; the pointer is dereferenced without a check.
QMenu& BoardMenu(const QWidget& form) {
    return *form.findChild<QMenu*>(QStringLiteral("BoardMenu"));
}

QWidget* Board(const QWidget& form) {
    return Control<QWidget>(form, "Panel1");
}

} // namespace

// Declaring the metatype lets a std::function be a QTest data column, so each row carries its own
// way of opening the menu.
Q_DECLARE_METATYPE(TOpening)

class TFormMenuTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void opensOnTheBoardAndEscClosesIt_data();
    void opensOnTheBoardAndEscClosesIt();
    void keysAwayFromTheBoardLeaveItShut();
    void entriesAreNamedWithTheirKeys();
    void entriesActFromTheKeyboard();
};

// There are two mouse openings and two keyboard ones. Only the keyboard rows expect the first
// entry to be active when the menu appears.
void TFormMenuTest::opensOnTheBoardAndEscClosesIt_data() {
    QTest::addColumn<TOpening>("open");
    QTest::addColumn<bool>("fromKeys"); // the first entry is lit
    QTest::newRow("right click on a tile")
        << TOpening([](ui::TForm1& form) { RightClick(form, Tile(form, 17)); }) << false;
    QTest::newRow("right click on the history line") << TOpening([](ui::TForm1& form) {
        RightClick(form, *Control<QWidget>(form, "StatusBar1"));
    }) << false;
    QTest::newRow("Menu key") << TOpening([](ui::TForm1& form) {
        Press(form, QKeyCombination(Qt::Key_Menu));
    }) << true;
    QTest::newRow("Shift+F10") << TOpening([](ui::TForm1& form) {
        Press(form, QKeyCombination(Qt::ShiftModifier, Qt::Key_F10));
    }) << true;
}

void TFormMenuTest::opensOnTheBoardAndEscClosesIt() {
    // The open column holds the row's way of bringing up the menu; fromKeys tells whether that way
    // is from the keyboard.
    QFETCH(TOpening, open);
    QFETCH(bool, fromKeys);
    TFormPlayer game(Form());
    game.Enter(5);
    open(Form());
    QMenu& menu = BoardMenu(Form());
    // QTRY_VERIFY polls because the menu may come up only after queued events. A plain check right
    // after open() could see it still shut.
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.activeAction() == menu.actions().constFirst(), fromKeys);
    QTest::keyClick(&menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu.isVisible());
    // After Esc the focus must return to the board widget itself, not to a tile or the window.
    QCOMPARE(QApplication::focusWidget(), Board(Form()));
    // A right click on a tile is no click: nothing was entered.
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
}

void TFormMenuTest::keysAwayFromTheBoardLeaveItShut() {
    // Both keys are sent while Memo5 has the focus, so the board menu must stay shut for either
    // one.
    Control<QTextEdit>(Form(), "Memo5")->setFocus();
    Press(Form(), QKeyCombination(Qt::Key_Menu));
    Press(Form(), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10));
    QVERIFY(!BoardMenu(Form()).isVisible());
}

// The caption and key lists are built in the menu's action order. Both the order and the texts are
// compared, as is the name a screen reader announces for the menu.
void TFormMenuTest::entriesAreNamedWithTheirKeys() {
    QMenu& menu = BoardMenu(Form());
    QCOMPARE(menu.accessibleName(), QStringLiteral("Меню игрового поля"));
    QStringList captions;
    QStringList keys;
    for (const QAction* action : menu.actions()) {
        captions << action->text();
        // shortcut() gives only the primary key sequence. toString() on an empty one gives an
        // empty string, which the key list expects for entries without a key.
        keys << action->shortcut().toString();
    }
    QCOMPARE(
        captions,
        (QStringList{QStringLiteral("Подробная статистика"), QStringLiteral("Вставить результаты…"),
                     QStringLiteral("Копировать результаты"), QStringLiteral("Проверка советника"),
                     QStringLiteral("Проверка колеса…"), QStringLiteral("Вести журнал…"),
                     QStringLiteral("Остановить журнал"), QStringLiteral("Сохранить игру…"),
                     QStringLiteral("Справка")}));
    QCOMPARE(keys,
             (QStringList{QStringLiteral("F2"), QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+C"),
                          QStringLiteral("F3"), QStringLiteral("F4"), QString(), QString(),
                          QString(), QStringLiteral("F1")}));
    // The menu's accessible interface must expose one MenuItem child for each action, with the
    // same caption, so a reader hears what is on screen.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&menu);
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->childCount(), captions.size());
    for (int entry = 0; entry < spoken->childCount(); ++entry) {
        QCOMPARE(spoken->child(entry)->text(QAccessible::Name), captions[entry]);
        QCOMPARE(spoken->child(entry)->role(), QAccessible::MenuItem);
    }
}

// Down to the entry and Return, as a keyboard user works it.
void TFormMenuTest::entriesActFromTheKeyboard() {
    // The results 9, 0 and 26 are entered first. The copy entry must later put them on the
    // clipboard as "9 0 26", and the paste dialog must read them back.
    ClickTiles(Form(), {9, 0, 26});
    QMenu& menu = BoardMenu(Form());
    Press(Form(), QKeyCombination(Qt::Key_Menu));
    QTRY_VERIFY(menu.isVisible());
    // Return acts on the first entry, the statistics entry, because a keyboard opening leaves it
    // lit.
    QTest::keyClick(&menu, Qt::Key_Return); // the first entry is lit
    QTRY_VERIFY(!menu.isVisible());
    const auto* statistics =
        Form().findChild<ui::TStatisticsWindow*>(QStringLiteral("StatisticsWindow"));
    QVERIFY(statistics != nullptr);
    QVERIFY(statistics->isVisible());
    Press(Form(), QKeyCombination(Qt::Key_Menu));
    QTRY_VERIFY(menu.isVisible());
    // The clipboard is emptied so the text compared below can only come from the copy entry.
    QGuiApplication::clipboard()->clear();
    // Two Downs from the lit first entry reach the third one, the copy entry in the caption list.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9 0 26"));
    Press(Form(), QKeyCombination(Qt::Key_Menu));
    QTRY_VERIFY(menu.isVisible());
    // One Down reaches the second entry, the paste entry. The clipboard still holds what the copy
    // step put there, so the dialog's numbers must be 9, 0 and 26.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    // The dialog may be created only after events are processed, so its appearance is polled
    // before it is looked up again.
    QTRY_VERIFY(Form().findChild<ui::TPasteDialog*>(QStringLiteral("PasteDialog")) != nullptr);
    const auto* dialog = Form().findChild<ui::TPasteDialog*>(QStringLiteral("PasteDialog"));
    QCOMPARE(dialog->Numbers(), (std::vector<int>{9, 0, 26}));
}

QUINTARO_TEST_MAIN(TFormMenuTest)
#include "test_form_menu.moc"
