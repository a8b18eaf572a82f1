// SPDX-License-Identifier: MIT
// The advisor check's words: its numbers as a Russian reader writes them, and its one sentence for
// a fair run, a run with a threshold outside its interval and a run with nothing judged.
#include "test_registry.h"

#include "ui/simulation/simulation_texts.h"

#include <QTest>

using namespace quintaro;

namespace {

const QString kNbsp(QChar(0x00A0));

// A run whose thresholds all won the given bets out of the given number.
TSimulationFigures FiguresOf(std::int64_t spins, std::int64_t bets, std::int64_t won) {
    TSimulationFigures figures;
    figures.Settings.Spins = spins;
    figures.Thresholds.fill({bets, won});
    return figures;
}

} // namespace

Q_DECLARE_METATYPE(quintaro::TSimulationFigures)

class TSimulationTextsTest : public QObject {
    Q_OBJECT

private slots:
    void numbersInWords_data();
    void numbersInWords();
    void sentenceSaysWhatTheRunShows_data();
    void sentenceSaysWhatTheRunShows();
};

void TSimulationTextsTest::numbersInWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const QString& text, const char* expected) {
        QTest::newRow(name) << text << QString::fromUtf8(expected).replace(QLatin1Char('_'), kNbsp);
    };
    row("a share", ui::PercentText(18.0 / 37), "48,65_%");
    row("1 spin", ui::SpinCount(1), "1 спин");
    row("22 spins", ui::SpinCount(22), "22 спина");
    row("a million spins", ui::SpinCount(1'000'000), "1_000_000 спинов");
    row("a million and one", ui::SpinCount(1'000'001), "1_000_001 спин");
    row("a million and eleven", ui::SpinCount(1'000'011), "1_000_011 спинов");
    row("caption", ui::RunCaption({20'000, 13, 42}), "20_000 спинов, игры по 13 спинов, зерно 42");
    // After "по" a count ending in one is dative, as "по 1 спину" and "по 21 спину" are said.
    row("caption, one", ui::RunCaption({20'000, 1, 42}),
        "20_000 спинов, игры по 1 спину, зерно 42");
    row("caption, twenty-one", ui::RunCaption({20'000, 21, 42}),
        "20_000 спинов, игры по 21 спину, зерно 42");
    row("caption, eleven", ui::RunCaption({20'000, 11, 42}),
        "20_000 спинов, игры по 11 спинов, зерно 42");
    row("caption, two", ui::RunCaption({20'000, 2, 42}),
        "20_000 спинов, игры по 2 спина, зерно 42");
    row("cells", ui::ThresholdCells(FiguresOf(10'000, 2'000, 1'000), 51).join(QLatin1Char('|')),
        "2000|20,0|50,00 (47,81–52,19)|0,00");
    row("no bets", ui::ThresholdCells(FiguresOf(10'000, 0, 0), 66).join(QLatin1Char('|')),
        "0|0,0|–|–");
    // After "после" the genitive: "после 20 001 спина", "после 20 002 спинов".
    row("chart after 20 001 spins", ui::ChartDescription(FiguresOf(20'001, 1'000, 500), 51),
        "Доля выигранных ставок по порогам от 51 до 66 с 95_% интервалами и линией 48,65_% (18 "
        "из 37). Банк при пороге 51: 0 ед. после 20_001 спина, ожидаемое −27 ед.");
    row("chart after 20 002 spins",
        ui::ChartDescription(FiguresOf(20'002, 1'000, 500), 51).section(QStringLiteral(": "), 1),
        "0 ед. после 20_002 спинов, ожидаемое −27 ед.");
}

void TSimulationTextsTest::numbersInWords() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TSimulationTextsTest::sentenceSaysWhatTheRunShows_data() {
    QTest::addColumn<TSimulationFigures>("figures");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const TSimulationFigures& figures, const char* text) {
        QTest::newRow(name) << figures << QString::fromUtf8(text).replace(QLatin1Char('_'), kNbsp);
    };
    row("fair at every threshold", FiguresOf(1'000'000, 1'000'000, 486'000),
        "За 1_000_000 спинов советы угадали 48,60_% при любом пороге — столько же, сколько "
        "случайная ставка. Ожидаемый итог −2,7 ед. на 100 ставок.");
    // Shares a few millionths apart that every row of the table writes as 48,65: the sentence
    // quotes that one value, not a range the table does not show.
    TSimulationFigures alike = FiguresOf(100'000'000, 40'000'000, 19'460'000);
    alike.Thresholds[0] = {40'000'000, 19'458'400};
    alike.Thresholds[15] = {40'000'000, 19'461'600};
    row("every row rounds alike", alike,
        "За 100_000_000 спинов советы угадали 48,65_% при любом пороге — столько же, сколько "
        "случайная ставка. Ожидаемый итог −2,7 ед. на 100 ставок.");
    TSimulationFigures spread = FiguresOf(1'000'000, 1'000'000, 486'000);
    spread.Thresholds[7] = {1'000'000, 489'000};
    spread.Thresholds[15] = {1'000'000, 483'000};
    row("two thresholds outside", spread,
        "За 1_000_000 спинов советы угадали от 48,30 до 48,90_%; случайная ставка угадывает "
        "48,65_%, и при порогах 58, 66 95_% интервал её не накрывает — так случайно бывает "
        "примерно раз из двадцати. Ожидаемый итог −2,7 ед. на 100 ставок.");
    row("nothing judged", FiguresOf(10'000, 0, 0),
        "За 10_000 спинов ни одна ставка не проверена: совет на последний спин игры не с чем "
        "сравнить.");
}

void TSimulationTextsTest::sentenceSaysWhatTheRunShows() {
    QFETCH(TSimulationFigures, figures);
    QFETCH(QString, expected);
    QCOMPARE(ui::RunSentence(figures), expected);
}

QUINTARO_TEST_GUILESS_MAIN(TSimulationTextsTest)
#include "test_simulation_texts.moc"
