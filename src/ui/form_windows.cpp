// SPDX-License-Identifier: MIT
// The windows the main window opens beside itself: each made on first use, so start-up stays quick.
#include "ui/Unit1.h"

#include "ui/board/board.h"
#include "ui/guide/guide_window.h"
#include "ui/kit/own_window.h"
#include "ui/kit/window_keys.h"
#include "ui/kit/window_place.h"
#include "ui/readout/readout_groups.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QApplication>
#include <QScreen>

#include <array>
#include <functional>

namespace quintaro::ui {

namespace {

QRect GlobalRect(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

// The smallest size the window's contents take: its layout's, or more where the window sets a
// least width or height of its own (the paste dialog's width).
QSize LeastSize(const QWidget& window) {
    return window.minimumSizeHint().expandedTo(window.minimumSize());
}

// A window's key brings it in front where it is open behind another window or minimised, and
// hides it, as its close box does, only where it is the window in front.
void RaiseOrHide(QWidget& window, const std::function<void()>& open) {
    if (window.isVisible() && !window.isMinimized() && QApplication::activeWindow() == &window) {
        window.close();
        return;
    }
    if (window.isMinimized()) {
        window.showNormal();
    }
    open();
}

} // namespace

// The statistics and simulation windows, and the paste dialog, each watch this window for its
// hiding or its activation. They only watch and take no event from it, so whichever is made first,
// each sees every event it watches for.
void TForm1::ShowStatistics() {
    if (FStatistics == nullptr) {
        FStatistics = new TStatisticsWindow(this, FGame, FControls.Panel1->Keys());
        connect(FStatistics, &TStatisticsWindow::simulationRequested, this,
                &TForm1::ShowSimulation);
        Adopt(*FStatistics);
        OfferCommands(*FStatistics);
        TellJournal();
    }
    RaiseOrHide(*FStatistics, [this] { FStatistics->Open(); });
}

void TForm1::ShowSimulation() {
    if (FSimulation == nullptr) {
        FSimulation = new TSimulationWindow(this);
        Adopt(*FSimulation);
    }
    RaiseOrHide(*FSimulation, [this] { FSimulation->Open(FControls.Readout->Threshold()); });
}

void TForm1::ShowWheelCheck() {
    if (FWheelCheck == nullptr) {
        FWheelCheck = new TWheelCheckWindow(this, FGame);
        Adopt(*FWheelCheck);
        OfferCommands(*FWheelCheck);
        TellJournal();
    }
    RaiseOrHide(*FWheelCheck, [this] { FWheelCheck->Open(); });
}

// A window this one has just made: placed where it covers least of what the player reads here,
// then made a window of its own beside this one, working by this window's keys. Placed first: the
// desktop puts a window placed before it is made with its frame, title bar included, where it
// was placed.
void TForm1::Adopt(QWidget& window) {
    PlaceBesideThis(window);
    MakeOwnWindow(window);
    ShareKeys(window, FSharedKeys);
}

void TForm1::PlaceBesideThis(QWidget& window) const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    std::vector<QRect> open;
    for (const QWidget* other :
         std::array<const QWidget*, 4>{FStatistics, FSimulation, FWheelCheck, FGuide}) {
        if (other != nullptr && other != &window && other->isVisible() && !other->isMinimized()) {
            open.push_back(other->frameGeometry());
        }
    }
    std::vector<QRect> advice;
    for (const QWidget* part : FControls.Readout->AdviceParts()) {
        advice.push_back(GlobalRect(*part));
    }
    const QSize frame = FrameExtra(window);
    SetFrame(window, PlaceBeside({.Room = screen->availableGeometry(),
                                  .Owner = frameGeometry(),
                                  .Board = GlobalRect(*FControls.Panel1),
                                  .Advice = advice,
                                  .Open = open,
                                  .Wanted = window.size() + frame,
                                  .Least = LeastSize(window) + frame}));
}

// The guide is read, not followed: it needs nothing of the game.
void TForm1::ShowGuide() {
    if (FGuide == nullptr) {
        FGuide = new TGuideWindow(this);
        Adopt(*FGuide);
    }
    FGuide->Open();
}

} // namespace quintaro::ui
