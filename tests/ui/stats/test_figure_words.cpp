// SPDX-License-Identifier: MIT
// The words that explain the figures: each figure's usual range in Russian with its plural, and
// the scorecard's sentence for each verdict. (How each figure is written is number_text's test.)
#include "test_registry.h"

#include "ui/stats/figure_words.h"

#include <QTest>

using namespace quintaro;

// Checks the Russian wording functions from figure_words against fixed expected sentences: the
// legend for unusual marks after a given number of spins, the expectation sentence for each figure
// kind, and the scorecard's verdict sentence. The two data-driven slots take their rows from the
// matching _data functions through QFETCH. Each expectation row passes a figure kind, a low–high
// range and a spin count, and fixes the mean at 1.5, so only the wording, the range and the plural
// change between rows.
class TFigureWordsTest : public QObject {
    Q_OBJECT

private slots:
    void theLegendSaysHowOftenAFairWheelMarksANumber();
    void expectationsNameTheirFigureWithItsPlural_data();
    void expectationsNameTheirFigureWithItsPlural();
    void theSentenceGivesTheVerdict_data();
    void theSentenceGivesTheVerdict();
};

// 37 x P(X >= 4) for Binomial(40, 1/37) = 0.83: the legend never claims more
// than a fair wheel gives.
void TFigureWordsTest::theLegendSaysHowOftenAFairWheelMarksANumber() {
    // With no spins the legend is only the short phrase, with no average count.
    QCOMPARE(ui::UnusualLegendText(0), QString::fromUtf8("вне обычных пределов честного колеса"));
    QCOMPARE(ui::UnusualLegendText(40),
             QString::fromUtf8("вне обычных пределов; на честном колесе за 40 спинов таких "
                               "чисел в среднем 0,8 из 37"));
    // 21 ends in 1, so the singular "спин" follows it, where 40 takes "спинов".
    QCOMPARE(ui::UnusualLegendText(21),
             QString::fromUtf8("вне обычных пределов; на честном колесе за 21 спин таких "
                               "чисел в среднем 0,7 из 37"));
}

void TFigureWordsTest::expectationsNameTheirFigureWithItsPlural_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("spins");
    QTest::addColumn<QString>("words");
    // The kind goes into an int column, and the test slot casts it back to TFigureKind.
    const auto row = [](const char* name, TFigureKind kind, int low, int high, int spins,
                        const char* words) {
        QTest::newRow(name) << static_cast<int>(kind) << low << high << spins
                            << QString::fromUtf8(words);
    };
    row("hits, few", TFigureKind::Hits, 0, 3, 40,
        "На честном колесе за 40 спинов обычно 0–3 раза, в среднем 1,5.");
    // A range ending in 1 takes the singular "раз"; ending in 19 it takes "раз" as the plural
    // after numbers from 5 up.
    row("hits, one", TFigureKind::Hits, 0, 1, 1,
        "На честном колесе за 1 спин обычно 0–1 раз, в среднем 1,5.");
    row("hits, many", TFigureKind::Hits, 7, 19, 21,
        "На честном колесе за 21 спин обычно 7–19 раз, в среднем 1,5.");
    // When low equals high, the range is written as a single value, "0", not "0–0".
    row("hits, one value", TFigureKind::Hits, 0, 0, 0,
        "На честном колесе за 0 спинов обычно 0 раз, в среднем 1,5.");
    // With a low of 0 and a high below the spin count, a plain range is given; 22 takes "спина".
    row("since, seen", TFigureKind::SpinsSince, 0, 22, 40,
        "С последнего выпадения на честном колесе обычно проходит 0–22 спина.");
    // With 0–40 over 40 spins, every gap is usual, so the sentence names no range.
    row("since, any", TFigureKind::SpinsSince, 0, 40, 40,
        "На честном колесе обычен перерыв любой длины, вплоть до «не было» за 40 спинов.");
    // With a high equal to the spin count but a low above 0, only the lower bound is given, after
    // "не меньше" in the genitive: "2 спинов", "21 спина".
    row("since, long", TFigureKind::SpinsSince, 2, 40, 40,
        "С последнего выпадения на честном колесе обычно проходит не меньше 2 спинов, и «не было» "
        "за 40 спинов — тоже обычное дело.");
    row("since, long from twenty-one", TFigureKind::SpinsSince, 21, 40, 40,
        "С последнего выпадения на честном колесе обычно проходит не меньше 21 спина, и «не было» "
        "за 40 спинов — тоже обычное дело.");
    row("longest absence", TFigureKind::LongestAbsence, 2, 11, 40,
        "Самый долгий перерыв за 40 спинов на честном колесе обычно 2–11 спинов, в среднем 1,5.");
    row("current run", TFigureKind::CurrentRun, 0, 5, 10,
        "Серия сейчас на честном колесе обычно 0–5, в среднем 1,5.");
    row("longest run", TFigureKind::LongestRun, 3, 9, 90,
        "Самая длинная серия за 90 спинов на честном колесе обычно 3–9, в среднем 1,5.");
}

void TFigureWordsTest::expectationsNameTheirFigureWithItsPlural() {
    QFETCH(int, kind);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, spins);
    QFETCH(QString, words);
    // The brace list gives low, high and the mean of 1.5 that each row expects to see as "1,5".
    QCOMPARE(ui::ExpectationText(static_cast<TFigureKind>(kind), {low, high, 1.5}, spins), words);
}

// 29 even bets with 18 of 37 winning numbers expect 29 × (36/37 − 1) ≈ −0.78, shown as −0,8. The
// units are wins minus losses: 14 − 15 = −1, 20 − 9 = +11, and 8 − 21 = −13.
void TFigureWordsTest::theSentenceGivesTheVerdict_data() {
    QTest::addColumn<int>("bets");
    QTest::addColumn<int>("won");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("inside") << 29 << 14
                            << QString::fromUtf8(
                                   "Советы угадали 14 из 29 (48_%). Случайная ставка угадывает "
                                   "48,6_%: это в пределах случайности. Ожидаемый итог −0,8 ед., "
                                   "вышло −1.");
    // The share is cut, not rounded: 20/29 is 68.97 % and shows as 68 %, and 8/29 is 27.6 % and
    // shows as 27 %.
    QTest::newRow("above") << 29 << 20
                           << QString::fromUtf8(
                                  "Советы угадали 20 из 29 (68_%). Случайная ставка угадывает "
                                  "48,6_%: это больше, чем обычно даёт случайность; так бывает и "
                                  "на честном колесе, но не чаще чем в 2,5_% случаев. Ожидаемый "
                                  "итог −0,8 ед., вышло +11.");
    QTest::newRow("below") << 29 << 8
                           << QString::fromUtf8(
                                  "Советы угадали 8 из 29 (27_%). Случайная ставка угадывает "
                                  "48,6_%: это меньше, чем обычно даёт случайность; так бывает и "
                                  "на честном колесе, но не чаще чем в 2,5_% случаев. Ожидаемый "
                                  "итог −0,8 ед., вышло −13.");
    // With no bets, the sentence has no share, no verdict and no units.
    QTest::newRow("no bets") << 0 << 0
                             << QString::fromUtf8("Советов для проверки ещё не было: каждый совет "
                                                  "проверяет следующий результат игры.");
}

void TFigureWordsTest::theSentenceGivesTheVerdict() {
    QFETCH(int, bets);
    QFETCH(int, won);
    QFETCH(QString, sentence);
    // "_" stands for the no-break space, which would not show here.
    QCOMPARE(ui::ScoreSentence(ScoreRow(std::nullopt, {bets, won})),
             QString(sentence).replace(u'_', QChar(0x00A0)));
}

QUINTARO_TEST_MAIN(TFigureWordsTest)
#include "test_figure_words.moc"
