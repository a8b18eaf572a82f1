// SPDX-License-Identifier: MIT
// "Советы": the advice's scorecard against chance, for this game or since the program started.
#pragma once

#include "game/advice_score.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QRadioButton;

namespace quintaro::ui {

class TFigureTable;

class TAdviceTable : public QWidget {
public:
    enum class TScope { ThisGame, SinceStart };

    explicit TAdviceTable(QWidget* parent);

    // The game's scorecard, shown in the chosen scope.
    void Show(const TAdviceScore& score);
    void SetScope(TScope scope);
    TScope Scope() const;

    const TFigureTable& Table() const { return *FTable; }
    const QLabel& Sentence() const { return *FSentence; }

private:
    QHBoxLayout* BuildScopes();
    void Draw();
    void HintRow(int row, const TScoreRow& figures);

    TAdviceScore FScore;
    TFigureTable* FTable = nullptr;
    QLabel* FSentence = nullptr;
    QRadioButton* FThisGame = nullptr;
    QRadioButton* FSinceStart = nullptr;
};

} // namespace quintaro::ui
