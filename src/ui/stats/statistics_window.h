// SPDX-License-Identifier: MIT
// The statistics window: its parts, its keys and when it draws.
#pragma once

#include "game/spin_game.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace quintaro::ui {

class TAdviceTable;
class TFigureTable;
class TNumbersBoard;
class TResultsLine;
class TTableKeys;
class TWheelView;

// "Подробная статистика": the game's figures in detail, in a window of the
// program beside the main window. It opens without taking the focus, so typing
// goes on at the board, and hands the keys its controls leave to the board's
// table keys. It draws the game only while it is on screen; Esc or its close
// box hides it.
class TStatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the main window, whose board the keys are.
    TStatisticsWindow(QWidget* owner, const TSpinGame& game, TTableKeys& keys);

    // Shows the window where it was last, or brings it in front, without
    // taking the focus.
    void Open();
    // The game changed: drawn again if on screen.
    void Follow();

    const TNumbersBoard& Board() const { return *FBoard; }
    const TWheelView& Wheel() const { return *FWheel; }
    TAdviceTable& Advice() const { return *FAdvice; }

signals:
    void drawn(); // once for each time the window is drawn again
    // Its button asks for the advisor's check on a simulated wheel.
    void simulationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    QBoxLayout* BuildTables(QWidget* content);
    void BuildResults(QWidget* content, QVBoxLayout& column);
    void Draw();
    void Reflow();
    bool HandToBoard(const QKeyEvent& press);

    const TSpinGame& FGame;
    TTableKeys& FKeys;
    QScrollArea* FScroll = nullptr;
    std::vector<QBoxLayout*> FFlowingRows; // side by side when wide, stacked when narrow
    TNumbersBoard* FBoard = nullptr;
    TWheelView* FWheel = nullptr;
    std::vector<TFigureTable*> FSetTables;
    TFigureTable* FRunTable = nullptr;
    TAdviceTable* FAdvice = nullptr;
    QBoxLayout* FTablesRow = nullptr;
    QLabel* FResultsCaption = nullptr;
    TResultsLine* FResults = nullptr;
    std::optional<QPoint> FPlace; // where it was when last hidden
};

} // namespace quintaro::ui
