// SPDX-License-Identifier: MIT
// The main window, TForm1: its controls, its handlers and its start-up.
#include "ui/Unit1.h"

#include "game/result_list.h"
#include "ui/board/board.h"
#include "ui/centring.h"
#include "ui/desktop/banner_file.h"
#include "ui/desktop/program_icon.h"
#include "ui/form_commands.h"
#include "ui/kit/click_panel.h"
#include "ui/kit/fonts.h"
#include "ui/paste/paste_dialog.h"
#include "ui/pictures/fitted_picture.h"
#include "ui/readout/readout_groups.h"
#include "ui/stats/statistics_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace quintaro::ui {

namespace {

constexpr int kClientWidth = 999;
constexpr int kClientHeight = 547;

} // namespace

TForm1::TForm1(TFormOptions options, QWidget* parent)
    : QMainWindow(parent), FOptions(std::move(options)), FHistory(FOptions.UndoLimit) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quintaro"));
    setWindowIcon(ProgramIcon());
    setFont(MakeFont(TFace::MsSansSerif, 11));
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // Two watch this window's keys: the board's table keys, made with the board, and the menu bar,
    // made after it. The one watching last sees a key first, so the menu bar sees every key, even
    // one the table keys then take: a digit typed with Alt held is not Alt pressed alone.
    FControls = BuildControls(client, FOptions.Website);
    DescribeBanner(*FControls.Image2, FBannerLink);
    FControls.Readout->Describe(FGame.Readout());
    BuildMenu();
    WireControls();
    WireKeys();
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void TForm1::WireControls() {
    connect(FControls.Panel1, &TBoardPanel::clicked, this, &TForm1::RecordTile); // tiles and keys
    connect(FControls.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(FControls.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(FControls.Readout, &TReadoutGroups::thresholdMoved, this, &TForm1::trbch);
    connect(FControls.Image2, &TClickPanel::clicked, this, &TForm1::Bnrcl);
}

// The board takes the focus, so that the table's keys work from the start and
// a click on any tile brings them back from a text box.
void TForm1::WireKeys() {
    FControls.Panel1->setToolTip(BoardKeysHint(Commands()));
    FControls.Panel1->setFocus();
    for (const TFormCommand& command : Commands()) {
        if ((command.Places & (kWindowKeys | kGameKeys)) != 0) {
            AddCommandAction(command);
        }
    }
    BuildBoardMenu();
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
    FControls.Readout->NarrowThreshold();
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

// The engine checks the number: one off the wheel is a step refused.
void TForm1::RecordTile(int number) {
    TakeStep([this, number] {
        return FHistory.RecordSpin(FGame, number, FControls.Readout->Threshold());
    });
}

void TForm1::Button3Click() {
    TakeStep([this] {
        FHistory.Reset(FGame);
        return true;
    });
    FControls.Readout->ResetThreshold();
}

void TForm1::Undo() {
    StepHistory(&TGameHistory::Undo);
}

void TForm1::Redo() {
    StepHistory(&TGameHistory::Redo);
}

// Nothing to take back, or to bring back, is a step not taken.
void TForm1::StepHistory(bool (TGameHistory::*step)(TSpinGame&)) {
    TakeStep([this, step] { return (FHistory.*step)(FGame); });
}

// Every step of the game goes this way: a half-typed number is dropped, the step is taken and the
// readout drawn once; a step refused leaves the game as it was, with a beep.
void TForm1::TakeStep(const std::function<bool()>& step) {
    FControls.Panel1->DropPending();
    if (!step()) {
        QApplication::beep();
        return;
    }
    ShowGame();
}

void TForm1::trbch(int position) {
    FControls.Readout->ShowThreshold(position);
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

void TForm1::PasteResults() {
    if (FPasteDialog != nullptr) {
        FPasteDialog->activateWindow();
        return;
    }
    FControls.Panel1->DropPending();
    auto* dialog = new TPasteDialog(this, QGuiApplication::clipboard()->text(), FGame.Results(),
                                    FPasteNewestFirst);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    FPasteDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int outcome) {
        FPasteDialog = nullptr; // closed, though deleted only later: a new paste opens anew
        FPasteNewestFirst = dialog->NewestFirst();
        if (outcome == QDialog::Accepted) {
            EnterPaste(dialog->Verdict());
        }
    });
    // Modal to this window without a loop of its own: the game goes on once
    // the dialog has closed.
    dialog->open();
}

void TForm1::EnterResults(std::span<const int> numbers, bool newGame) {
    EnterPaste(JudgeList(numbers, FGame.Results(), newGame));
}

// A verdict that cannot enter, or one judged for a game that has changed since, is a step
// refused: the game is as it was.
void TForm1::EnterPaste(const TPasteVerdict& verdict) {
    TakeStep([this, &verdict] {
        return FHistory.EnterPaste(FGame, verdict, FControls.Readout->Threshold());
    });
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
    FControls.Readout->Draw(FGame.Readout());
    FControls.Panel1->ShowHistory(QString::fromStdString(FGame.Readout().HistoryText));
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
