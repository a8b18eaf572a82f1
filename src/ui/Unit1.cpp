// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "game/result_list.h"
#include "ui/accessible_names.h"
#include "ui/banner_file.h"
#include "ui/board_menu.h"
#include "ui/centring.h"
#include "ui/click_panel.h"
#include "ui/fitted_picture.h"
#include "ui/focus_order.h"
#include "ui/fonts.h"
#include "ui/menu_bar.h"
#include "ui/paste_dialog.h"
#include "ui/program_icon.h"
#include "ui/readout_drawing.h"
#include "ui/stats/statistics_window.h"
#include "ui/table_keys.h"
#include "ui/tile_mark.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>

#include <array>
#include <stdexcept>
#include <utility>

namespace quintaro::ui {

namespace {

constexpr int kClientWidth = 999;
constexpr int kClientHeight = 547;

// Start-up narrows the slider to 51-66 at 60; a reset puts it back at 65.
constexpr int kStartMaximum = 66;
constexpr int kStartPosition = 60;
constexpr int kResetPosition = 65;
// The advisor group's caption once the threshold follows it.
constexpr const char* kAdvisorThresholdLabel = "СОВЕТНИК    ";

struct TMenuCommand {
    const char* Name;
    const char* Caption;
    void (TForm1::*Handler)();
};

constexpr std::array kMenuCommands{
    TMenuCommand{"N3", "&Помощь", &TForm1::N3Click}, // help
    TMenuCommand{"N4", "В&ыход", &TForm1::N4Click},  // exit
};

// The desktop's keys for a standard command, and any the program adds, each
// once: a key bound twice in a window would run neither command.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& more) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : more) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

} // namespace

TForm1::TForm1(TFormOptions options, QWidget* parent)
    : QMainWindow(parent), FOptions(std::move(options)), FHistory(FOptions.UndoLimit) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quintaro"));
    setWindowIcon(ProgramIcon());
    setFont(MakeFont(TFace::MsSansSerif, 11));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    FControls = BuildControls(client, FOptions.Website);
    NameControls(FControls);
    DescribeBanner(*FControls.Image2, FBannerLink);
    DescribeReadout(FGame.Readout(), FControls);
    BuildMenu();
    WireControls();
    WireKeys();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TForm1::BuildMenu() {
    // The two commands stand in the menu bar itself, without submenus.
    FMenuBar = new TMenuBar(this);
    FMenuBar->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(FMenuBar);
    for (const TMenuCommand& command : kMenuCommands) {
        QAction* action = FMenuBar->addAction(QString::fromUtf8(command.Caption));
        action->setObjectName(QString::fromLatin1(command.Name));
        connect(action, &QAction::triggered, this, command.Handler);
    }
}

void TForm1::WireControls() {
    for (TClickPanel* tile : FControls.Tiles) {
        const int number = tile->property("number").toInt();
        connect(tile, &TClickPanel::clicked, this, [this, number] { RecordTile(number); });
    }
    connect(FControls.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(FControls.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(FControls.Readout.TrackBar1, &QSlider::valueChanged, this, &TForm1::trbch);
    connect(FControls.Image2, &TClickPanel::clicked, this, &TForm1::Bnrcl);
}

// The board takes the focus, so that the table's keys work from the start and
// a click on any tile brings them back from a text box.
void TForm1::WireKeys() {
    FKeys = new TTableKeys(this);
    FTileMark = new TTileMark(FControls.Panel1);
    new TFocusCue(FControls.Panel1);
    SetFocusOrder(FControls);
    FControls.Panel1->setToolTip(TableKeysHint());
    FControls.Panel1->setFocus();
    connect(FKeys, &TTableKeys::entered, this, &TForm1::RecordTile);
    connect(FKeys, &TTableKeys::pendingChanged, this, &TForm1::MarkPending);
    // Window actions: a text box claims its own undo and redo keys first.
    AddGameAction("UndoAction", KeysOf(QKeySequence::Undo, {}), &TForm1::Undo);
    AddGameAction("RedoAction", KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y)}),
                  &TForm1::Redo);
    connect(AddWindowAction("MenuAction", {QKeySequence(Qt::Key_F10)}), &QAction::triggered,
            FMenuBar, &TMenuBar::OpenFromKeyboard);
    connect(AddWindowAction("StatisticsAction", {QKeySequence(Qt::Key_F2)}), &QAction::triggered,
            this, &TForm1::ShowStatistics);
    connect(AddWindowAction("WheelCheckAction", {QKeySequence(Qt::Key_F4)}), &QAction::triggered,
            this, &TForm1::ShowWheelCheck);
    // Text boxes keep their own copy and paste, as they keep their undo.
    AddGameAction("PasteAction", KeysOf(QKeySequence::Paste, {}), &TForm1::PasteResults);
    AddGameAction("CopyAction", KeysOf(QKeySequence::Copy, {}), &TForm1::CopyResults);
    BuildBoardMenu();
}

void TForm1::BuildBoardMenu() {
    FBoardMenu = new TBoardMenu(FControls.Panel1);
    const struct {
        const char* Name;
        const char* Caption;
        QList<QKeySequence> Keys;
        void (TForm1::*Handler)();
    } entries[] = {
        {"StatisticsEntry",
         "Подробная статистика",
         {QKeySequence(Qt::Key_F2)},
         &TForm1::ShowStatistics},
        {"PasteEntry", "Вставить результаты…", KeysOf(QKeySequence::Paste, {}),
         &TForm1::PasteResults},
        {"CopyEntry", "Копировать результаты", KeysOf(QKeySequence::Copy, {}),
         &TForm1::CopyResults},
        {"WheelCheckEntry",
         "Проверка колеса…",
         {QKeySequence(Qt::Key_F4)},
         &TForm1::ShowWheelCheck},
    };
    for (const auto& entry : entries) {
        connect(FBoardMenu->AddEntry(entry.Name, entry.Caption, entry.Keys), &QAction::triggered,
                this, entry.Handler);
    }
}

QAction* TForm1::AddWindowAction(const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    addAction(action);
    return action;
}

void TForm1::AddGameAction(const char* name, const QList<QKeySequence>& keys,
                           void (TForm1::*handler)()) {
    connect(AddWindowAction(name, keys), &QAction::triggered, this, [this, handler] {
        // A key a text box left alone is still not the game's.
        if (!KeepsItsKeys(focusWidget())) {
            (this->*handler)();
        }
    });
}

void TForm1::MarkPending(int number) {
    if (IsWheelNumber(number)) {
        FTileMark->Mark(*FControls.Tiles[static_cast<std::size_t>(number)]);
    } else {
        FTileMark->hide();
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The desktop activates the window again whenever it gets the focus back;
    // only the first activation starts the program up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        frm1act();
    }
}

// Queued rather than run here: the window is only being shown, and start-up
// moves it and may open an error box over it.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!FStartUpDone && !FStartUpQueued) {
        FStartUpQueued = true;
        QMetaObject::invokeMethod(this, &TForm1::frm1act, Qt::QueuedConnection);
    }
}

void TForm1::frm1act() {
    if (FStartUpDone) {
        return;
    }
    FStartUpDone = true;
    CentreOnScreen();
    FBannerLink = ReadBannerLink(ProgramFile(kBannerLinkFileName));
    DescribeBanner(*FControls.Image2, FBannerLink);
    FGame.ZeroCounters();
    if (!LoadBanner()) {
        return;
    }
    FControls.Readout.TrackBar1->setMaximum(kStartMaximum);
    FControls.Readout.TrackBar1->setValue(kStartPosition);
}

void TForm1::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The primary screen need not stand at the desktop's origin.
    move(screen->geometry().topLeft() + CentredTopLeft(screen->size(), frameGeometry().size()));
}

// False when the banner file cannot be opened: start-up ends there.
bool TForm1::LoadBanner() {
    const TBannerLoad load =
        LoadBannerFile(ProgramFile(kBannerFileName), ShownSize(*FControls.Image2));
    if (load.Status == TBannerStatus::Loaded) {
        FControls.Image2->setPixmap(QPixmap::fromImage(load.Picture));
        return true;
    }
    // Either way the built-in banner stays.
    ShowPendingPicture(*FControls.Image2);
    if (FOptions.ReportError) {
        FOptions.ReportError(this, load.Message);
    }
    return load.Status != TBannerStatus::CannotOpen;
}

QString TForm1::ProgramFile(const char* name) const {
    return QDir::cleanPath(
        QDir(FOptions.ProgramFolder).absoluteFilePath(QString::fromLatin1(name)));
}

void TForm1::RecordTile(int number) {
    if (!IsWheelNumber(number)) {
        return; // typed keys come here too, and the engine's throw must not leave a slot
    }
    FKeys->Cancel(); // a result clicked drops a half-typed one
    FHistory.RecordSpin(FGame, number, FControls.Readout.TrackBar1->value());
    ShowGame();
}

void TForm1::Button3Click() {
    FKeys->Cancel();
    FHistory.Reset(FGame);
    DrawReadout();
    FControls.Readout.TrackBar1->setValue(kResetPosition);
}

void TForm1::Undo() {
    StepHistory(&TGameHistory::Undo);
}

void TForm1::Redo() {
    StepHistory(&TGameHistory::Redo);
}

void TForm1::StepHistory(bool (TGameHistory::*step)(TSpinGame&)) {
    FKeys->Cancel();
    if (!(FHistory.*step)(FGame)) {
        QApplication::beep(); // nothing to take back, or to bring back
        return;
    }
    ShowGame();
}

void TForm1::trbch(int position) {
    FControls.Readout.GroupBox3->setTitle(QString::fromUtf8(kAdvisorThresholdLabel) +
                                          QString::number(position));
}

void TForm1::Button2Click() {
    OpenLink(FOptions.OpenLink, FOptions.Website, FOptions.ProgramFolder);
}

void TForm1::N3Click() {
    OpenLink(FOptions.OpenLink, FOptions.Website + QString::fromLatin1(kHelpPath),
             FOptions.ProgramFolder);
}

void TForm1::N4Click() {
    close();
}

void TForm1::Bnrcl() {
    OpenLink(FOptions.OpenLink, FBannerLink, FOptions.ProgramFolder);
}

void TForm1::ShowStatistics() {
    if (FStatistics == nullptr) {
        FStatistics = new TStatisticsWindow(this, FGame);
    }
    FStatistics->Toggle();
}

void TForm1::ShowWheelCheck() {
    if (FWheelCheck == nullptr) {
        FWheelCheck = new TWheelCheckWindow(this, FGame);
    }
    FWheelCheck->Open();
}

void TForm1::PasteResults() {
    if (FPasteDialog != nullptr) {
        FPasteDialog->activateWindow();
        return;
    }
    FKeys->Cancel();
    auto* dialog = new TPasteDialog(this, QGuiApplication::clipboard()->text(),
                                    FGame.Results().Size(), FPasteNewestFirst);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    FPasteDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int outcome) {
        FPasteDialog = nullptr; // closed, though deleted only later: a new paste opens anew
        FPasteNewestFirst = dialog->NewestFirst();
        if (outcome == QDialog::Accepted) {
            EnterResults(dialog->Numbers(), dialog->NewGame());
        }
    });
    // Modal to this window without a loop of its own: the game goes on once
    // the dialog has closed.
    dialog->open();
}

void TForm1::EnterResults(std::span<const int> numbers, bool newGame) {
    FKeys->Cancel();
    try {
        FHistory.RecordSpins(FGame, numbers, FControls.Readout.TrackBar1->value(), newGame);
    } catch (const std::logic_error&) {
        QApplication::beep(); // not results, or too many: the game is as it was
        return;
    }
    ShowGame();
}

// An empty game leaves the clipboard alone: there is nothing to take away.
void TForm1::CopyResults() {
    if (FGame.Results().Empty()) {
        QApplication::beep();
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultListText(FGame.Results())));
}

void TForm1::DrawReadout() {
    ui::DrawReadout(FGame.Readout(), FControls);
    DescribeReadout(FGame.Readout(), FControls);
    // Every operation of the game passes here, so the statistics follow them all.
    if (FStatistics != nullptr) {
        FStatistics->Follow();
    }
}

// The readout after a result, or after a step back or forth: the game that
// has passed its move limit ends the program.
void TForm1::ShowGame() {
    DrawReadout();
    if (FGame.Readout().CloseRequested) {
        close();
    }
}

} // namespace quintaro::ui
