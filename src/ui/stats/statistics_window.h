// SPDX-License-Identifier: MIT
#pragma once

#include "game/spin_game.h"

#include <QPoint>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace quintaro::ui {

class TAdviceTable;
class TFigureTable;
class TNumbersBoard;
class TWheelView;

// "Подробная статистика": the game's figures in detail, in a window of the
// main window's own. It opens without taking the focus, so typing goes on at
// the board, and hands the table's keys typed in it to the main window. It
// draws the game only while it is on screen; Esc or its close box hides it.
class TStatisticsWindow : public QWidget {
    Q_OBJECT

public:
    // The owner is the main window: the window stays above it, closes with it
    // and gets the table's keys typed here.
    TStatisticsWindow(QWidget* owner, const TSpinGame& game);

    // Shows the window where it was last, beside its owner the first time,
    // without taking the focus.
    void Open();
    // The game changed: drawn again if on screen.
    void Follow();

    const TNumbersBoard& Board() const { return *FBoard; }
    const TWheelView& Wheel() const { return *FWheel; }
    TAdviceTable& Advice() const { return *FAdvice; }

signals:
    void drawn(); // once for each time the window is drawn again

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildContent();
    QVBoxLayout* BuildAdviceColumn();
    void Draw();
    void PlaceBesideOwner();
    bool HandToOwner(const QKeyEvent& event);

    const TSpinGame& FGame;
    TNumbersBoard* FBoard = nullptr;
    TWheelView* FWheel = nullptr;
    std::vector<TFigureTable*> FSetTables;
    TFigureTable* FRunTable = nullptr;
    TAdviceTable* FAdvice = nullptr;
    QLabel* FResultsCaption = nullptr;
    QLabel* FResults = nullptr;
    std::optional<QPoint> FPlace; // where it was when last hidden
};

} // namespace quintaro::ui
