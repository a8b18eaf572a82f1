// SPDX-License-Identifier: MIT
// The main window's command table, and the actions, menu bar items and board menu entries made from
// it.
#include "ui/Unit1.h"

#include "ui/board/board.h"
#include "ui/form_commands.h"
#include "ui/kit/table_keys.h"
#include "ui/kit/tool_tips.h"
#include "ui/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QList>

namespace quintaro::ui {

namespace {

// Every command of the window, one row each, in the order the tooltip lists them and the menus
// show them. A new command is a row here.
QList<QKeySequence> Key(Qt::Key key) {
    return {QKeySequence(key)};
}

// Text boxes keep their own undo, redo, copy and paste: those are the game's keys only.
std::vector<TFormCommand> BuildCommands() {
    const QList<QKeySequence> undo = KeysOf(QKeySequence::Undo, {});
    const QList<QKeySequence> redo =
        KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const QList<QKeySequence> paste = KeysOf(QKeySequence::Paste, {});
    const QList<QKeySequence> copy = KeysOf(QKeySequence::Copy, {});
    const QList<QKeySequence> help = KeysOf(QKeySequence::HelpContents, {});
    // clang-format off
    return {
        {"UndoAction", nullptr, nullptr, undo, nullptr, "отмена", &TForm1::Undo, kGameKeys},
        {"RedoAction", nullptr, nullptr, redo, "Ctrl+Y", "повтор", &TForm1::Redo, kGameKeys},
        // The menu bar it opens is the main window's alone.
        {"MenuAction", nullptr, nullptr, Key(Qt::Key_F10), nullptr, "строка меню",
         &TForm1::OpenMenu, kWindowKeys | kMainWindowOnly},
        {"StatisticsAction", "StatisticsEntry", "Подробная статистика", Key(Qt::Key_F2), nullptr,
         "статистика", &TForm1::ShowStatistics, kWindowKeys | kBoardMenu},
        // The board's menu opens itself (Menu, Shift+F10): listed only.
        {nullptr, nullptr, nullptr, {}, "Shift+F10", "меню поля", nullptr, 0},
        {"PasteAction", "PasteEntry", "Вставить результаты…", paste, nullptr, "вставка",
         &TForm1::PasteResults, kGameKeys | kBoardMenu},
        {"CopyAction", "CopyEntry", "Копировать результаты", copy, nullptr, "копия",
         &TForm1::CopyResults, kGameKeys | kBoardMenu},
        {"SimulationAction", "SimulationEntry", "Проверка советника", Key(Qt::Key_F3), nullptr,
         "проверка советника", &TForm1::ShowSimulation, kWindowKeys | kBoardMenu},
        {"WheelCheckAction", "WheelCheckEntry", "Проверка колеса…", Key(Qt::Key_F4), nullptr,
         "проверка колеса", &TForm1::ShowWheelCheck, kWindowKeys | kBoardMenu},
        {nullptr, "JournalEntry", "Вести журнал…", {}, nullptr, nullptr, &TForm1::KeepJournal,
         kBoardMenu | kOtherWindows},
        {nullptr, "StopJournalEntry", "Остановить журнал", {}, nullptr, nullptr,
         &TForm1::StopJournal, kBoardMenu | kOtherWindows},
        {nullptr, "SaveGameEntry", "Сохранить игру…", {}, nullptr, nullptr, &TForm1::SaveGame,
         kBoardMenu | kOtherWindows},
        {"GuideAction", "GuideEntry", "Справка", help, nullptr, "справка", &TForm1::ShowGuide,
         kWindowKeys | kBoardMenu},
        // The menu bar's two commands stand in the bar itself, without submenus.
        {nullptr, "N3", "&Помощь", {}, nullptr, nullptr, &TForm1::N3Click, kMenuBar}, // help
        {nullptr, "N4", "В&ыход", {}, nullptr, nullptr, &TForm1::N4Click, kMenuBar},  // exit
    };
    // clang-format on
}

} // namespace

const std::vector<TFormCommand>& TForm1::Commands() {
    static const std::vector<TFormCommand> commands = BuildCommands();
    return commands;
}

// The board takes the focus, so that the table's keys work from the start and
// a click on any tile brings them back from a text box.
void TForm1::WireKeys() {
    FControls.Panel1->setToolTip(WrappedTip(BoardKeysHint(Commands())));
    FControls.Panel1->setFocus();
    for (const TFormCommand& command : Commands()) {
        if ((command.Places & (kWindowKeys | kGameKeys)) != 0) {
            AddCommandAction(command);
        }
    }
    BuildBoardMenu();
}

void TForm1::BuildMenu() {
    FMenuBar = new TMenuBar(this);
    FMenuBar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(FMenuBar);
    for (const TFormCommand& command : Commands()) {
        if ((command.Places & kMenuBar) != 0) {
            QAction* action = FMenuBar->addAction(QString::fromUtf8(command.Caption));
            action->setObjectName(QString::fromLatin1(command.EntryName));
            connect(action, &QAction::triggered, this, command.Handler);
        }
    }
}

void TForm1::BuildBoardMenu() {
    for (const TFormCommand& command : Commands()) {
        if ((command.Places & kBoardMenu) != 0) {
            connect(
                FControls.Panel1->AddMenuEntry(command.EntryName, command.Caption, command.Keys),
                &QAction::triggered, this, command.Handler);
        }
    }
}

// The windows beside this one offer the game's own commands in their context menu (a right click,
// Menu or Shift+F10), each run on this window's game.
void TForm1::OfferCommands(QWidget& window) {
    for (const TFormCommand& command : Commands()) {
        if ((command.Places & kOtherWindows) != 0) {
            auto* action = new QAction(QString::fromUtf8(command.Caption), &window);
            action->setObjectName(QString::fromLatin1(command.EntryName));
            connect(action, &QAction::triggered, this, command.Handler);
            window.addAction(action);
        }
    }
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TForm1::AddCommandAction(const TFormCommand& command) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(command.ActionName));
    action->setShortcuts(command.Keys);
    addAction(action);
    if ((command.Places & kMainWindowOnly) == 0) {
        FSharedKeys.Actions << action;
    }
    if ((command.Places & kWindowKeys) != 0) {
        connect(action, &QAction::triggered, this, command.Handler);
        return;
    }
    FSharedKeys.TextBoxKeys << command.Keys;
    connect(action, &QAction::triggered, this, [this, handler = command.Handler] {
        // A key a text box left alone is still not the game's, in whichever window it was typed.
        if (!KeepsItsKeys(QApplication::focusWidget())) {
            (this->*handler)();
        }
    });
}

void TForm1::OpenMenu() {
    FMenuBar->OpenFromKeyboard();
}

} // namespace quintaro::ui
