// SPDX-License-Identifier: MIT
// The Russian sentences that say what a fair wheel gives and how the advice has done.
#include "ui/stats/figure_words.h"

#include "ui/kit/russian_words.h"

#include <array>
#include <map>
#include <tuple>

namespace quintaro::ui {

namespace {

// "0–3", or "2" where the range is one value.
QString RangeOf(const TUsualRange& range) {
    return range.Low == range.High ? GroupedNumber(range.Low)
                                   : RangeText(GroupedNumber(range.Low), GroupedNumber(range.High));
}

// "за 40 спинов": every sentence counts the game's spins after "за".
QString SpinsWords(int spins) {
    return CountOf(spins, TNoun::Spin, TCountCase::Accusative);
}

// The word of each figure, counted by the range's upper end: "0–3 раза".
QString RangeWords(TFigureKind kind, const TUsualRange& range) {
    if (kind == TFigureKind::CurrentRun || kind == TFigureKind::LongestRun) {
        return RangeOf(range);
    }
    const TNoun counted = kind == TFigureKind::Hits ? TNoun::Time : TNoun::Spin;
    return RangeOf(range) + QLatin1Char(' ') + NounAfter(range.High, counted);
}

// Indexed by TFigureKind: %1 the game's spins, %2 the usual range, %3 the mean.
constexpr std::array<const char*, kFigureKindCount> kKindWords{{
    "На честном колесе за %1 обычно %2, в среднем %3.",
    "С последнего выпадения на честном колесе обычно проходит %2.",
    "Самый долгий перерыв за %1 на честном колесе обычно %2, в среднем %3.",
    "Серия сейчас на честном колесе обычно %2, в среднем %3.",
    "Самая длинная серия за %1 на честном колесе обычно %2, в среднем %3.",
}};

// Not seen at all is as usual as a long wait, when the range reaches the whole game.
constexpr char kNotSeenUsual[] =
    "С последнего выпадения на честном колесе обычно проходит не меньше %2, и «не было» за %1 — "
    "тоже обычное дело.";
constexpr char kAnyWaitUsual[] =
    "На честном колесе обычен перерыв любой длины, вплоть до «не было» за %1.";

} // namespace

// The placeholders are filled by name, not by QString::arg's lowest-first order, so
// a sentence may leave out %1.
QString Filled(const char* sentence, const QString& spins, const QString& range,
               const QString& mean) {
    return QString::fromUtf8(sentence)
        .replace(QStringLiteral("%1"), spins)
        .replace(QStringLiteral("%2"), range)
        .replace(QStringLiteral("%3"), mean);
}

QString ExpectationText(TFigureKind kind, const TUsualRange& range, int spins) {
    const QString mean = DecimalText(range.Mean);
    if (kind == TFigureKind::SpinsSince && range.High >= spins) {
        return Filled(range.Low == 0 ? kAnyWaitUsual : kNotSeenUsual, SpinsWords(spins),
                      // "не меньше 2 спинов": the count after "не меньше" takes the genitive.
                      CountOf(range.Low, TNoun::Spin, TCountCase::Genitive), mean);
    }
    return Filled(kKindWords[static_cast<std::size_t>(kind)], SpinsWords(spins),
                  RangeWords(kind, range), mean);
}

QString UnusualLegendText(int spins) {
    if (spins == 0) {
        return QString::fromUtf8("вне обычных пределов честного колеса");
    }
    // The mean, a fraction, stands after its noun: "0,8 из 37" asks no agreement of a verb.
    return QString::fromUtf8("вне обычных пределов; на честном колесе за ") + SpinsWords(spins) +
           QString::fromUtf8(" таких чисел в среднем ") +
           DecimalText(ExpectedNumbersOutside(spins)) + QString::fromUtf8(" из 37");
}

const QString& ExpectationFor(TFigureKind kind, int favourable, int spins) {
    static std::map<std::tuple<TFigureKind, int, int>, QString> written;
    const auto key = std::make_tuple(kind, favourable, spins);
    auto found = written.find(key);
    if (found == written.end()) {
        const QString sentence = ExpectationText(kind, UsualRange(kind, favourable, spins), spins);
        found = written.emplace(key, sentence).first;
    }
    return found->second;
}

QString ScoreRangeText(const TScoreRow& row) {
    if (row.Verdict == TScoreVerdict::NoBets) {
        return QString::fromUtf8("—");
    }
    return RangeOf(row.Range) + QStringLiteral(" (") +
           WithPercentSign(
               RangeText(GroupedNumber(row.RangeLowPercent), GroupedNumber(row.RangeHighPercent))) +
           QLatin1Char(')');
}

QString ScoreSentence(const TScoreRow& total) {
    if (total.Verdict == TScoreVerdict::NoBets) {
        return QString::fromUtf8("Советов для проверки ещё не было: каждый совет проверяет "
                                 "следующий результат игры.");
    }
    static const std::array<const char*, 4> kVerdicts{
        "", "это в пределах случайности",
        "это больше, чем обычно даёт случайность; так бывает и на честном колесе, но не чаще чем в "
        "2,5\u00A0% случаев",
        "это меньше, чем обычно даёт случайность; так бывает и на честном колесе, но не чаще чем в "
        "2,5\u00A0% случаев"};
    return QString::fromUtf8("Советы угадали ") + GroupedNumber(total.Won) +
           QString::fromUtf8(" из ") + GroupedNumber(total.Bets) + QStringLiteral(" (") +
           WithPercentSign(GroupedNumber(total.WonPercent)) +
           QString::fromUtf8("). Случайная ставка угадывает ") +
           WithPercentSign(DecimalText(kEvenMoneyChanceTenths / 10.0)) + QString::fromUtf8(": ") +
           QString::fromUtf8(kVerdicts[static_cast<std::size_t>(total.Verdict)]) +
           QString::fromUtf8(". Ожидаемый итог ") + DecimalText(total.ExpectedUnits) +
           QString::fromUtf8(" ед., вышло ") + SignedNumber(total.Units) + QLatin1Char('.');
}

} // namespace quintaro::ui
