// SPDX-License-Identifier: MIT
// "Советы": the advice's scorecard against chance, for this game, since the program started, or
// over the whole journal kept.
#pragma once

#include "game/advice_score.h"
#include "journal/journal_follower.h"

#include <QWidget>

#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QRadioButton;

namespace quintaro::ui {

class TFigureTable;

class TAdviceTable : public QWidget {
public:
    enum class TScope { ThisGame, SinceStart, Journal };

    explicit TAdviceTable(QWidget* parent);

    // The game's scorecard, shown in the chosen scope.
    void Show(const TAdviceScore& score);
    void SetScope(TScope scope);
    TScope Scope() const;
    // The journal the third scope judges, followed as it grows; without one the scope is
    // unavailable, and chosen, it falls back to this game.
    void FollowJournal(std::optional<TJournalSource> source);

    const TFigureTable& Table() const { return *FTable; }
    const QLabel& Sentence() const { return *FSentence; }

private:
    QHBoxLayout* BuildScopes();
    void Draw();
    TBetTallies ScopeTallies() const;
    void HintRow(int row, const TScoreRow& figures);

    TAdviceScore FScore;
    TFigureTable* FTable = nullptr;
    QLabel* FSentence = nullptr;
    QRadioButton* FThisGame = nullptr;
    QRadioButton* FSinceStart = nullptr;
    QRadioButton* FWholeJournal = nullptr;
    std::unique_ptr<TJournalFollower> FJournal;
};

} // namespace quintaro::ui
