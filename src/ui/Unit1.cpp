// SPDX-License-Identifier: MIT
// The main window, TForm1: its controls, its handlers and the one path of a game step. Its
// start-up, clipboard, commands and the windows it opens stand in the form_*.cpp files beside it.
#include "ui/Unit1.h"

#include "ui/board/board.h"
#include "ui/desktop/program_icon.h"
#include "ui/journal/journal_keeper.h"
#include "ui/kit/click_panel.h"
#include "ui/kit/dialog_place.h"
#include "ui/kit/fonts.h"
#include "ui/readout/readout_groups.h"
#include "ui/stats/statistics_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>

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
    MakeJournal();
    // The added features' dialogs open by the added windows' rule, clear of the board.
    SetDialogPlace(*this, [this](QWidget& dialog) { PlaceBesideThis(dialog); });
    // The window's layout gives the menu bar the height it takes at the window's width, which in
    // Windows' own style is a row more than its size hint: the client area keeps its height.
    const int menuHeight = menuBar()->heightForWidth(kClientWidth);
    resize(kClientWidth,
           kClientHeight + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
}

void TForm1::WireControls() {
    connect(FControls.Panel1, &TBoardPanel::clicked, this, &TForm1::RecordTile); // tiles and keys
    connect(FControls.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(FControls.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(FControls.Readout, &TReadoutGroups::thresholdMoved, this, &TForm1::trbch);
    connect(FControls.Image2, &TClickPanel::clicked, this, &TForm1::Bnrcl);
}

// The engine checks the number: one off the wheel is a step refused.
void TForm1::RecordTile(int number) {
    TakeStep([this, number] {
        return FHistory.RecordSpin(FGame, number, FControls.Readout->Threshold());
    });
}

void TForm1::Button3Click() {
    const int thresholdBefore = FControls.Readout->Threshold();
    TakeStep([this, thresholdBefore] {
        FHistory.Reset(FGame, thresholdBefore);
        return true;
    });
    FControls.Readout->ResetThreshold();
}

void TForm1::Undo() {
    const std::optional<THistoryStep> step = StepHistory(&TGameHistory::Undo);
    if (step && step->ThresholdBeforeReset) {
        FControls.Readout->RestoreThreshold(*step->ThresholdBeforeReset);
    }
}

void TForm1::Redo() {
    const std::optional<THistoryStep> step = StepHistory(&TGameHistory::Redo);
    if (step && step->ThresholdBeforeReset) {
        FControls.Readout->ResetThreshold(); // as the reset itself did
    }
}

// Nothing to take back, or to bring back, is a step not taken.
std::optional<THistoryStep> TForm1::StepHistory(THistoryMove direction) {
    std::optional<THistoryStep> taken;
    TakeStep([this, direction, &taken] {
        taken = (FHistory.*direction)(FGame);
        return taken.has_value();
    });
    return taken;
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

void TForm1::N4Click() {
    close();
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
