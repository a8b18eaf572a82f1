// SPDX-License-Identifier: MIT
// "Проверка советника": the advisor tried on a simulated fair wheel, in a window of its own beside
// the main window.
#pragma once

#include "game/advisor_simulation.h"

#include <QElapsedTimer>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace quintaro::ui {

class TSettingBox;
class TSimulationChart;
class TSimulationRun;

// The settings of a run (spins, game length, run number), the run itself with its progress and
// Cancel, and the last complete run's figures: a table per threshold, a chart and one sentence. The
// run goes on other threads, so this window and the main window stay free to use; closing the
// window stops it.
class TSimulationWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the main window, which the window opens beside.
    explicit TSimulationWindow(QWidget* owner);

    // Shows the window where it was last and gives it the focus; the first time, a run starts
    // with the settings as they stand. The bankroll is shown at the main window's threshold, the
    // slider's position, the first time and whenever the slider has moved since.
    void Open(int sliderThreshold);

    TSimulationSettings Settings() const;
    const std::optional<TSimulationFigures>& Figures() const { return FFigures; }
    TSimulationRun& Run() { return *FRun; }

signals:
    void runEnded(); // a run finished or was cancelled

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* BuildSettings();
    QLayout* BuildProgress();
    QLayout* BuildResults();
    QWidget* BuildTable();
    TSettingBox* AddSetting(QBoxLayout* row, const char* caption, const char* name, int low,
                            int high, int value);
    void ShowNotes();

    void StartRun();
    void CancelRun();
    void Finish(const TSimulationFigures& figures);
    void Abandon();
    void FollowRun();
    void SetRunning(bool running);
    void FollowCurveThreshold(int threshold);

    TSimulationRun* FRun = nullptr;
    std::optional<TSimulationFigures> FFigures;
    bool FOpened = false;
    QElapsedTimer FClock;
    QTimer* FTicker = nullptr;

    std::optional<int> FSliderThreshold; // as the last opening found it
    TSettingBox* FSpins = nullptr;
    TSettingBox* FGameLength = nullptr;
    TSettingBox* FRunNumber = nullptr;
    TSettingBox* FCurveThreshold = nullptr;
    QLabel* FSettingNotes = nullptr;
    QLabel* FCurveNote = nullptr;
    QPushButton* FStart = nullptr;
    QPushButton* FCancel = nullptr;
    QProgressBar* FProgress = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FCaption = nullptr;
    QTableWidget* FTable = nullptr;
    TSimulationChart* FChart = nullptr;
    QLabel* FSentence = nullptr;
};

} // namespace quintaro::ui
