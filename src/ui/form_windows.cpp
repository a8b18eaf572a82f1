// SPDX-License-Identifier: MIT
// The windows the main window opens beside itself: each made on first use, so start-up stays quick.
#include "ui/Unit1.h"

#include "ui/board/board.h"
#include "ui/guide/guide_window.h"
#include "ui/readout/readout_groups.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

namespace quintaro::ui {

// The statistics and simulation windows, and the paste dialog, each watch this window for its
// hiding or its activation. They only watch and take no event from it, so whichever is made first,
// each sees every event it watches for.
void TForm1::ShowStatistics() {
    if (FStatistics == nullptr) {
        FStatistics =
            new TStatisticsWindow(this, FGame, *FControls.Panel1, FControls.Panel1->Keys());
        connect(FStatistics, &TStatisticsWindow::simulationRequested, this,
                &TForm1::ShowSimulation);
        OfferCommands(*FStatistics);
        TellJournal();
    }
    FStatistics->Toggle();
}

void TForm1::ShowSimulation() {
    if (FSimulation == nullptr) {
        FSimulation = new TSimulationWindow(this);
    }
    FSimulation->Open(FControls.Readout->Threshold());
}

void TForm1::ShowWheelCheck() {
    if (FWheelCheck == nullptr) {
        FWheelCheck = new TWheelCheckWindow(this, FGame);
        OfferCommands(*FWheelCheck);
        TellJournal();
    }
    FWheelCheck->Open();
}

// The guide is read, not followed: it needs nothing of the game.
void TForm1::ShowGuide() {
    if (FGuide == nullptr) {
        FGuide = new TGuideWindow(this, *FControls.Panel1);
    }
    FGuide->Open();
}

} // namespace quintaro::ui
