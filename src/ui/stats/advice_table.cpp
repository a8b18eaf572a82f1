// SPDX-License-Identifier: MIT
// The "Советы" table, its scope switch and its sentence.
#include "ui/stats/advice_table.h"

#include "ui/kit/table_names.h"
#include "ui/kit/tool_tips.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/figure_words.h"
#include "ui/stats/stats_texts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace quintaro::ui {

namespace {

// One column of the advice table: its header caption, its header tooltip, and the function that
// turns one score row into that column's cell text.
struct TScoreColumn {
    const char* Caption;
    const char* Hint; // what the column counts, in its header's tooltip
    QString (*Text)(const TScoreRow&);
};

// The array's order is the table's column order. ColumnCaptions builds the headers from it,
// BuildScoreTable reads each header's hint from it by column index, and Draw fills each row's
// cells from it, so a column is added or moved here as a whole.
const std::array kScoreColumns{
    TScoreColumn{"Ставок",
                 "Советы, которые уже проверил следующий результат: ставка в 1 ед. каждый.",
                 [](const TScoreRow& row) { return GroupedNumber(row.Bets); }},
    TScoreColumn{"Угадано", "Ставки, выигранные следующим результатом; зеро проигрывает все.",
                 [](const TScoreRow& row) { return GroupedNumber(row.Won); }},
    TScoreColumn{"Доля", "Доля угаданных ставок. Случайная ставка угадывает 18 из 37, 48,6\u00A0%.",
                 [](const TScoreRow& row) {
                     // A row with no bets yet shows a dash instead of a share percentage.
                     return row.Bets > 0 ? SharePercentText(row.WonPercent)
                                         : QString::fromUtf8("—");
                 }},
    TScoreColumn{"Обычно\n(95\u00A0%)",
                 "Сколько угадала бы случайная ставка в 95\u00A0% случаев при стольких ставках, "
                 "и доля от ставок.",
                 ScoreRangeText},
    TScoreColumn{"Итог,\nед.", "Выигранные ставки минус проигранные, по 1 ед. на ставку.",
                 [](const TScoreRow& row) { return SignedNumber(row.Units); }},
    TScoreColumn{"Ожид.,\nед.", "Ожидаемый итог на честном колесе: минус 1/37 ед. на ставку.",
                 [](const TScoreRow& row) { return DecimalText(row.ExpectedUnits); }},
};

// The sides in TSide order, named as the readout's tallies name them.
constexpr std::array kSideTallies{TTally::Black, TTally::Red, TTally::Even,
                                  TTally::Odd,   TTally::Low, TTally::High};

// Seven row names: the six sides in kSideTallies order, then the total. Draw fills the rows by
// index from ScoreTable and takes the sentence from its last row, so this order must match the
// order of ScoreTable's rows.
QStringList RowNames() {
    QStringList names;
    for (const TTally side : kSideTallies) {
        names.append(SideName(side));
    }
    names.append(QString::fromUtf8("Всего"));
    return names;
}

QStringList ColumnCaptions() {
    QStringList captions;
    for (const TScoreColumn& column : kScoreColumns) {
        captions.append(QString::fromUtf8(column.Caption));
    }
    return captions;
}

QRadioButton* ScopeButton(QWidget* parent, const char* caption, const char* name) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The header tooltips are indexed into kScoreColumns by column number, which holds because the
// table's columns were made from ColumnCaptions over the same array.
TFigureTable* BuildScoreTable(QWidget* parent, const QString& name) {
    auto* table = new TFigureTable(parent, name, ColumnCaptions(), RowNames());
    table->setObjectName(QStringLiteral("StatsAdviceTable"));
    for (int column = 0; column < table->columnCount(); ++column) {
        table->horizontalHeaderItem(column)->setToolTip(
            WrappedTip(QString::fromUtf8(kScoreColumns[static_cast<std::size_t>(column)].Hint)));
    }
    return table;
}

} // namespace

// The scope buttons are built before FTable exists. The closing Draw fills the table from the
// default FScore under the "this game" scope.
TAdviceTable::TAdviceTable(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatsAdvice"));
    setAccessibleName(QString::fromUtf8("Советы"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(BuildScopes());
    FTable = BuildScoreTable(this, accessibleName());
    layout->addWidget(FTable);
    FSentence = new QLabel(this);
    FSentence->setObjectName(QStringLiteral("StatsAdviceSentence"));
    FSentence->setWordWrap(true);
    FSentence->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FSentence->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(FSentence);
    Draw();
}

// This game, since the start or the whole journal, as radio buttons: Tab reaches the chosen
// one and the arrows move between them.
QHBoxLayout* TAdviceTable::BuildScopes() {
    auto* scopes = new QHBoxLayout;
    FThisGame = ScopeButton(this, "Эта игра", "StatsAdviceThisGame");
    FSinceStart = ScopeButton(this, "С начала работы", "StatsAdviceSinceStart");
    FWholeJournal = ScopeButton(this, "Весь журнал", "StatsAdviceJournal");
    // The whole-journal scope stays disabled until FollowJournal is given a source.
    FWholeJournal->setEnabled(false);
    FWholeJournal->setToolTip(WrappedTip(
        QString::fromUtf8("Все игры журнала, который ведётся: по порогам, записанным в журнале")));
    auto* group = new QButtonGroup(this);
    // The button is checked before it joins the group and before the toggle is connected, so no
    // Draw runs while FTable is still null.
    FThisGame->setChecked(true);
    for (QRadioButton* scope : {FThisGame, FSinceStart, FWholeJournal}) {
        group->addButton(scope);
        scopes->addWidget(scope);
    }
    scopes->addStretch();
    // buttonToggled fires both for the button that is unchecked and for the one that is checked.
    // Acting only on the checked one draws once per change of scope.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            Draw();
        }
    });
    return scopes;
}

// Every cell of a row tells the row's figures against chance in words.
void TAdviceTable::HintRow(int row, const TScoreRow& figures) {
    QString sentence = ScoreSentence(figures);
    sentence[0] = sentence[0].toLower(); // after the row's name and a colon
    const QString hint = FTable->verticalHeaderItem(row)->text() + QStringLiteral(": ") + sentence;
    for (int column = 0; column < FTable->columnCount(); ++column) {
        QTableWidgetItem* cell = FTable->item(row, column);
        // The description role doubles as the record of the last hint, so rows whose words did not
        // change keep their tooltips untouched after a result.
        if (cell->data(Qt::AccessibleDescriptionRole).toString() != hint) {
            cell->setToolTip(WrappedTip(hint));
            cell->setData(Qt::AccessibleDescriptionRole, hint);
        }
    }
}

void TAdviceTable::Show(const TAdviceScore& score) {
    FScore = score;
    Draw();
}

// Checking a button reaches Draw through the group's toggle connection. Checking the button that
// is already chosen emits nothing and draws nothing.
void TAdviceTable::SetScope(TScope scope) {
    (scope == TScope::ThisGame     ? FThisGame
     : scope == TScope::SinceStart ? FSinceStart
                                   : FWholeJournal)
        ->setChecked(true);
}

// "This game" is the answer whenever neither of the other two buttons is checked.
TAdviceTable::TScope TAdviceTable::Scope() const {
    return FSinceStart->isChecked()     ? TScope::SinceStart
           : FWholeJournal->isChecked() ? TScope::Journal
                                        : TScope::ThisGame;
}

// Any earlier follower is replaced. Without a source the journal button is disabled, and if it was
// chosen the choice moves to this game, which draws once through the toggle before the final Draw.
void TAdviceTable::FollowJournal(std::optional<TJournalSource> source) {
    FJournal = source ? std::make_unique<TJournalFollower>(std::move(*source)) : nullptr;
    FWholeJournal->setEnabled(FJournal != nullptr);
    if (FJournal == nullptr && FWholeJournal->isChecked()) {
        FThisGame->setChecked(true);
    }
    Draw();
}

// The journal is read on from where it was left: only what it gained since the last result.
TBetTallies TAdviceTable::ScopeTallies() const {
    // ThisGame breaks out to the return below the switch, which also takes any value outside the
    // enum.
    switch (Scope()) {
    case TScope::SinceStart:
        return FScore.SinceStart();
    case TScope::Journal:
        return FJournal->AdviceTallies();
    case TScope::ThisGame:
        break;
    }
    return FScore.ThisGame();
}

void TAdviceTable::Draw() {
    const TScoreTable rows = ScoreTable(ScopeTallies());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        QStringList cells;
        for (const TScoreColumn& column : kScoreColumns) {
            cells.append(column.Text(rows[row]));
        }
        FTable->SetRow(static_cast<int>(row), cells);
        HintRow(static_cast<int>(row), rows[row]);
    }
    // A follower over its size limit gets a notice instead of a sentence. The limit is shifted
    // right by 20 to give whole megabytes, so a limit of 67,108,864 would read 64.
    const QString sentence =
        Scope() == TScope::Journal && FJournal->TooLarge()
            ? QString::fromUtf8("Журнал больше %1 МБ: здесь его советы не считаются.")
                  .arg(GroupedNumber(
                      static_cast<std::int64_t>(TJournalFollower::kLargestFollowed >> 20)))
            : ScoreSentence(rows.back());
    // The label's accessible name is kept equal to its text and is set only when the text changes.
    if (FSentence->text() != sentence) {
        FSentence->setText(sentence);
        FSentence->setAccessibleName(sentence);
    }
}

} // namespace quintaro::ui
