// SPDX-License-Identifier: MIT
// The statistics window explains its figures: the "Советы" scorecard follows the game through
// clicks, pastes, undo, redo and resets in both scopes; every figure's tooltip and description
// gives what a fair wheel gives; a figure outside that is marked; the main window's readout groups
// say how to read them.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/readout/readout_hints.h"
#include "ui/stats/advice_table.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/numbers_board.h"
#include "ui/stats/statistics_window.h"
#include "ui/stats/wheel_view.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

const QKeyCombination kRedoKey{Qt::ControlModifier, Qt::Key_Y};

// A row of the scorecard as shown: bets, won, share, range, units, expected units.
using TRowCells = QStringList;

TRowCells RowOf(const ui::TAdviceTable& advice, int row) {
    TRowCells cells;
    for (int column = 0; column < advice.Table().columnCount(); ++column) {
        cells.append(advice.Table().item(row, column)->text());
    }
    return cells;
}

constexpr int kBlackRow = 0;
constexpr int kHighRow = 5;
constexpr int kTotalRow = 6;

// A tooltip read as one sentence: it shows its words in short lines.
// "_" stands for the no-break space, which would not show here.
QString Nbsp(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

QString Unwrapped(const QString& tip) {
    return QString(tip).replace(u'\n', u' ');
}

QString Description(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Description);
}

// The numbers 0-36 other than 17, in turn, for filling a game around it.
std::vector<int> Others(std::size_t count) {
    std::vector<int> numbers;
    for (int next = 0; numbers.size() < count; next = (next + 1) % 37) {
        if (next != 17) {
            numbers.push_back(next);
        }
    }
    return numbers;
}

} // namespace

class TAdviceTableTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        Form().ShowStatistics();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    }
    ui::TStatisticsWindow& Window() const {
        return *Control<ui::TStatisticsWindow>(Form(), "StatisticsWindow");
    }
    ui::TAdviceTable& Advice() const { return Window().Advice(); }
    void SetThreshold(int threshold) { Control<QSlider>(Form(), "TrackBar1")->setValue(threshold); }
    void Paste(const std::vector<int>& numbers, bool newGame = false) {
        Form().EnterResults(numbers, newGame);
    }

private slots:
    void followsClicksPastesUndoRedoAndResets();
    void sinceStartSumsTheGamesOfTheRun();
    void numberHintGivesWhatAFairWheelGives();
    void figuresOutsideTheirRangeAreMarked();
    void readoutGroupsSayHowToReadThem();
    void keptPicturesFollowTheFigures();
};

// 12 then 17 at 51: black and odd won, 19-36 lost, worked out in the engine's tests.
void TAdviceTableTest::followsClicksPastesUndoRedoAndResets() {
    SetThreshold(51);
    TFormPlayer player(Form());
    player.Play({12, 17});
    const TRowCells total{QStringLiteral("3"),   QStringLiteral("2"),  Nbsp("66_%"),
                          Nbsp("0–3 (0–100_%)"), QStringLiteral("+1"), QString::fromUtf8("−0,1")};
    QCOMPARE(RowOf(Advice(), kTotalRow), total);
    QCOMPARE(RowOf(Advice(), kBlackRow).mid(0, 3),
             (QStringList{QStringLiteral("1"), QStringLiteral("1"), Nbsp("100_%")}));
    QCOMPARE(Advice().Sentence().text(),
             Nbsp("Советы угадали 2 из 3 (66_%). Случайная ставка угадывает 48,6_%: "
                  "это в пределах случайности. Ожидаемый итог −0,1 ед., вышло +1."));
    Paste({5}); // 19-36, advised after 17, loses on 5
    QCOMPARE(RowOf(Advice(), kHighRow).mid(0, 2),
             (QStringList{QStringLiteral("2"), QStringLiteral("0")}));
    Press(Form(), kUndoKey);
    QCOMPARE(RowOf(Advice(), kTotalRow), total);
    Press(Form(), kRedoKey);
    QCOMPARE(RowOf(Advice(), kTotalRow).mid(0, 2),
             (QStringList{QStringLiteral("4"), QStringLiteral("2")}));
    Form().Button3Click();
    QCOMPARE(RowOf(Advice(), kTotalRow).mid(0, 3),
             (QStringList{QStringLiteral("0"), QStringLiteral("0"), QString::fromUtf8("—")}));
    QVERIFY(Advice().Sentence().text().startsWith(
        QString::fromUtf8("Советов для проверки ещё не было")));
    Press(Form(), kUndoKey); // the reset taken back hands the game's bets back
    QCOMPARE(RowOf(Advice(), kTotalRow).mid(0, 2),
             (QStringList{QStringLiteral("4"), QStringLiteral("2")}));
}

void TAdviceTableTest::sinceStartSumsTheGamesOfTheRun() {
    SetThreshold(51);
    Paste({12, 17});
    Paste({12, 0}, true); // a new game: black, odd and 19-36 all lose on zero
    QCOMPARE(Advice().Scope(), ui::TAdviceTable::TScope::ThisGame);
    QCOMPARE(RowOf(Advice(), kTotalRow).mid(0, 2),
             (QStringList{QStringLiteral("3"), QStringLiteral("0")}));
    auto* sinceStart = Control<QRadioButton>(Window(), "StatsAdviceSinceStart");
    sinceStart->setFocus();
    QTest::keyClick(sinceStart, Qt::Key_Space);
    QCOMPARE(Advice().Scope(), ui::TAdviceTable::TScope::SinceStart);
    QCOMPARE(RowOf(Advice(), kTotalRow).mid(0, 2),
             (QStringList{QStringLiteral("6"), QStringLiteral("2")}));
    QCOMPARE(RowOf(Advice(), kBlackRow).mid(0, 2),
             (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    // The scope stays chosen as the game goes on.
    Paste({7});
    QCOMPARE(Advice().Scope(), ui::TAdviceTable::TScope::SinceStart);
}

// 17 twice, 32 others, 17, five others: 3 hits in 40 spins, the last 5 spins ago.
void TAdviceTableTest::numberHintGivesWhatAFairWheelGives() {
    std::vector<int> game{17, 17};
    const std::vector<int> others = Others(37);
    game.insert(game.end(), others.begin(), others.begin() + 32);
    game.push_back(17);
    game.insert(game.end(), others.begin() + 32, others.end());
    Paste(game);
    const ui::TNumberCell& cell = Window().Board().Cell(17);
    const QString hint = QString::fromUtf8(
        "17, чёрное: 3 раза, 5 спинов назад. На честном колесе за 40 спинов обычно 0–3 раза, "
        "в среднем 1,1. На честном колесе обычен перерыв любой длины, вплоть до «не было» за 40 "
        "спинов.");
    QCOMPARE(cell.Hint(), hint);
    QCOMPARE(Description(const_cast<ui::TNumberCell*>(&cell)), hint);
    // Shown as the tooltip when the toolkit asks for one.
    const QPoint inside(cell.width() / 2, cell.height() / 2);
    QHelpEvent help(QEvent::ToolTip, inside, cell.mapToGlobal(inside));
    QApplication::sendEvent(const_cast<ui::TNumberCell*>(&cell), &help);
    QTRY_COMPARE(Unwrapped(QToolTip::text()), hint);
    QToolTip::hideText();
    QVERIFY(!cell.Marks().Unusual);
    // A new game of as many results, without 17, tells of the new game.
    Paste(Others(40), true);
    QVERIFY(cell.Hint().startsWith(
        QString::fromUtf8("17, чёрное: не было. На честном колесе за 40 спинов")));
}

// Ten 17s in ten spins: a fair wheel gives a number at most twice in ten
// (P(X <= 2) = 99.7 %), and a dozen at least once (P(X = 0) = 2.0 %).
void TAdviceTableTest::figuresOutsideTheirRangeAreMarked() {
    Paste(std::vector<int>(10, 17));
    for (int number = 0; number <= 36; ++number) {
        QCOMPARE(Window().Board().Cell(number).Marks().Unusual, number == 17);
    }
    const auto* dozens = Control<ui::TFigureTable>(Window(), "StatsDozens");
    const QString outside = QString::fromUtf8("Это вне обычных пределов.");
    QVERIFY(Unwrapped(dozens->item(0, 0)->toolTip()).endsWith(outside)); // 1-12, not seen
    QVERIFY(Unwrapped(dozens->item(1, 0)->toolTip()).endsWith(outside)); // 13-24, every time
    QVERIFY(dozens->item(0, 0)->background().style() != Qt::NoBrush);
    QCOMPARE(dozens->item(0, 0)->data(Qt::AccessibleDescriptionRole).toString(),
             Unwrapped(dozens->item(0, 0)->toolTip()));
    // The fair share is no count and is never marked.
    QVERIFY(Unwrapped(dozens->item(0, 2)->toolTip()).endsWith(QString::fromUtf8("12 из 37.")));
    QCOMPARE(dozens->item(0, 2)->background().style(), Qt::NoBrush);
    // Black's current run, the second row of the runs: a fair wheel rarely
    // gives more than five blacks in a row.
    QCOMPARE(Unwrapped(Control<ui::TFigureTable>(Window(), "StatsRuns")->item(1, 0)->toolTip()),
             QString::fromUtf8("Чёрное, сейчас: 10. Серия сейчас на честном колесе обычно 0–5, "
                               "в среднем 0,9. Это вне обычных пределов."));
    Form().Button3Click(); // a new game marks nothing
    QVERIFY(!Window().Board().Cell(17).Marks().Unusual);
    QCOMPARE(dozens->item(0, 0)->background().style(), Qt::NoBrush);
}

void TAdviceTableTest::readoutGroupsSayHowToReadThem() {
    // A screen reader is told each hint as written, the tooltip shows it in short lines.
    for (const auto& [name, hint] :
         {std::pair{"GroupBox1", ui::kProbabilityHint}, std::pair{"GroupBox2", ui::kStatisticsHint},
          std::pair{"GroupBox3", ui::kAdvisorHint}}) {
        auto* group = Control<QGroupBox>(Form(), name);
        QCOMPARE(Description(group), QString::fromUtf8(hint));
        QCOMPARE(Unwrapped(group->toolTip()), QString::fromUtf8(hint));
    }
    // The slider keeps its own.
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->toolTip(),
             QStringLiteral("БОЛЬШЕ ПРОГНОЗОВ <---> ВЫШЕ ТОЧНОСТЬ"));
}

// The numbers, the wheel and the tables' cells are painted again from kept
// pictures until their figures change: a picture never outlives its figures.
void TAdviceTableTest::keptPicturesFollowTheFigures() {
    auto& cell = const_cast<ui::TNumberCell&>(Window().Board().Cell(17));
    auto& wheel = const_cast<ui::TWheelView&>(Window().Wheel());
    const QImage cellBefore = cell.grab().toImage();
    const QImage wheelBefore = wheel.grab().toImage();
    QCOMPARE(cell.grab().toImage(), cellBefore); // the kept picture, unchanged
    Paste({17});
    const QImage cellSeen = cell.grab().toImage();
    QVERIFY(cellSeen != cellBefore);
    QVERIFY(wheel.grab().toImage() != wheelBefore);
    Paste({5}); // 17 is now one spin ago
    QVERIFY(cell.grab().toImage() != cellSeen);
    Press(Form(), kUndoKey);
    QCOMPARE(cell.grab().toImage(), cellSeen);
    // A table's cells likewise, and its selection.
    auto* dozens = Control<ui::TFigureTable>(Window(), "StatsDozens");
    const QImage tableBefore = dozens->grab().toImage();
    QCOMPARE(dozens->grab().toImage(), tableBefore);
    Paste({3}); // the first dozen
    const QImage tableAfter = dozens->grab().toImage();
    QVERIFY(tableAfter != tableBefore);
    dozens->setCurrentCell(1, 1);
    QVERIFY(dozens->grab().toImage() != tableAfter);
}

QUINTARO_TEST_MAIN(TAdviceTableTest)
#include "test_advice_table.moc"
