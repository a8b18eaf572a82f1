// SPDX-License-Identifier: MIT
// Formatting only: every figure comes worked out from the engine.
#include "ui/simulation/simulation_texts.h"

#include "game/share_interval.h"
#include "ui/kit/russian_words.h"

#include <cmath>

namespace quintaro::ui {

namespace {

// A cell with no bets behind it shows this dash rather than a zero, so a threshold that was never
// judged is not read as one that always lost.
const QChar kEnDash(0x2013);

// The share won as the table writes it, to a hundredth of a percent.
QString ShareText(double share) {
    // The share comes as a fraction of one: 0.4865 is written as 48.65 with two decimals, before
    // any percent sign is added.
    return DecimalText(100 * share, 2);
}

// "48,62 (48,56–48,69)", in percent as the column's title says.
QString ShareWithInterval(const TThresholdFigures& judged) {
    // With no bets there is no share and no interval, so WilsonInterval and WonShare are only
    // reached with at least one bet.
    if (judged.Bets == 0) {
        return QString(kEnDash);
    }
    const TShareInterval interval = WilsonInterval(judged.Won, judged.Bets);
    // The share and both ends of its interval pass through ShareText, so all three are rounded the
    // same way.
    return ShareText(WonShare(judged.Won, judged.Bets)) + QStringLiteral(" (") +
           RangeText(ShareText(interval.Low), ShareText(interval.High)) + QLatin1Char(')');
}

// "угадали 48,65 %" where every row of the table shows the same share, else "угадали от 48,58 до
// 48,71 %": the sentence quotes the table as it is rounded, never a figure no row shows.
QString WonPart(const TSimulationSummary& summary) {
    const QString lowest = ShareText(summary.LowestShare);
    const QString highest = ShareText(summary.HighestShare);
    // The rounded texts are compared, not the shares: 0.486512 and 0.486549 both give 48.65, so
    // the sentence quotes one figure.
    if (lowest == highest) {
        return QString::fromUtf8("угадали ") + WithPercentSign(lowest);
    }
    return QString::fromUtf8("угадали от ") + lowest + QString::fromUtf8(" до ") +
           WithPercentSign(highest);
}

// Thresholds joined by a comma and a space: {55, 60} gives "55, 60".
QString ThresholdList(const std::vector<int>& thresholds) {
    QStringList names;
    for (const int threshold : thresholds) {
        names << QString::number(threshold);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

QString PercentText(double share) {
    return WithPercentSign(ShareText(share));
}

QString SpinCount(std::int64_t spins) {
    return CountOf(spins, TNoun::Spin);
}

// Four titles in the order ThresholdCells fills its cells; the expected figure in the last title
// is the fair units per bet times 100.
QStringList ThresholdColumns() {
    // Long titles stand on two lines, so the table fits a small screen.
    return {QString::fromUtf8("Ставок"), QString::fromUtf8("На 100\nспинов"),
            QString::fromUtf8("Выиграно, %\n(95\u00A0% интервал)"),
            QString::fromUtf8("Ед. на 100 ставок\n(ожидаемое ") +
                DecimalText(100 * kFairUnitsPerBet) + QLatin1Char(')')};
}

// Bets and bets per 100 spins are written even for zero bets; only the last cell is left to a dash
// then, and ShareWithInterval dashes its own.
QStringList ThresholdCells(const TSimulationFigures& figures, int threshold) {
    const TThresholdFigures& judged = figures.At(threshold);
    const bool any = judged.Bets > 0;
    return {GroupedNumber(judged.Bets),
            DecimalText(BetsPer100Spins(judged, figures.Settings.Spins)), ShareWithInterval(judged),
            any ? DecimalText(UnitsPer100Bets(judged), 2) : QString(kEnDash)};
}

QString RunCaption(const TSimulationSettings& settings) {
    return SpinCount(settings.Spins) + QString::fromUtf8(", игры по ") +
           CountOf(settings.GameLength, TNoun::Spin, TCountCase::Each) +
           QString::fromUtf8(", зерно ") +
           GroupedNumber(static_cast<std::int64_t>(settings.RunNumber));
}

// One of three sentences is chosen from the summary: no bets judged at all, every threshold's
// interval covering the fair share, or a list of the thresholds whose interval does not.
QString RunSentence(const TSimulationFigures& figures) {
    const QString opening = QString::fromUtf8("За ") +
                            CountOf(figures.Settings.Spins, TNoun::Spin, TCountCase::Accusative) +
                            QLatin1Char(' ');
    const TSimulationSummary summary = Summarise(figures);
    if (!summary.AnyBets) {
        return opening + QString::fromUtf8(
                             "ни одна ставка не проверена: совет на последний спин игры не с чем "
                             "сравнить.");
    }
    const QString expected = QString::fromUtf8(" Ожидаемый итог ") +
                             DecimalText(100 * kFairUnitsPerBet) +
                             QString::fromUtf8(" ед. на 100 ставок.");
    // An empty list means each threshold's interval covers the fair share, so the advice is
    // reported as no better than a random bet.
    if (summary.UnlikeFairBet.empty()) {
        return opening + QString::fromUtf8("советы ") + WonPart(summary) +
               QString::fromUtf8(" при любом пороге — столько же, сколько случайная ставка.") +
               expected;
    }
    return opening + QString::fromUtf8("советы ") + WonPart(summary) +
           QString::fromUtf8("; случайная ставка угадывает ") + PercentText(kFairWinShare) +
           QString::fromUtf8(summary.UnlikeFairBet.size() == 1 ? ", и при пороге "
                                                               : ", и при порогах ") +
           ThresholdList(summary.UnlikeFairBet) +
           QString::fromUtf8(
               " 95\u00A0% интервал её не накрывает — так случайно бывает примерно раз "
               "из двадцати.") +
           expected;
}

// The expected bankroll is the threshold's bets times the fair units per bet, rounded to whole
// units; the chart's dashed bankroll line ends at the same product unrounded.
QString ChartDescription(const TSimulationFigures& figures, int curveThreshold) {
    const TThresholdFigures& judged = figures.At(curveThreshold);
    return QString::fromUtf8("Доля выигранных ставок по порогам от ") +
           QString::number(kLowestThreshold) + QString::fromUtf8(" до ") +
           QString::number(kHighestThreshold) +
           QString::fromUtf8(" с 95\u00A0% интервалами и линией ") + PercentText(kFairWinShare) +
           QString::fromUtf8(" (18 из 37). Банк при пороге ") + QString::number(curveThreshold) +
           QString::fromUtf8(": ") + GroupedNumber(judged.Units()) +
           QString::fromUtf8(" ед. после ") +
           CountOf(figures.Settings.Spins, TNoun::Spin, TCountCase::Genitive) +
           QString::fromUtf8(", ожидаемое ") +
           GroupedNumber(std::llround(static_cast<double>(judged.Bets) * kFairUnitsPerBet)) +
           QString::fromUtf8(" ед.");
}

} // namespace quintaro::ui
