// SPDX-License-Identifier: MIT
// The statistics window's words and what it tells a screen reader.
#include "ui/stats/stats_texts.h"

#include "ui/kit/number_text.h"
#include "ui/kit/russian_words.h"
#include "ui/kit/spoken_names.h"

#include <array>

namespace quintaro::ui {

namespace {

QString NumbersText(int count) {
    return CountOf(count, TNoun::Number);
}

// The tie's numbers and what they did, the verb agreeing with the count: "ещё 21 число выпало",
// "ещё 20 чисел выпали".
QString NumbersThat(int count, const char* didOne, const char* didMany) {
    // EndsInOne picks the verb's form from the count; the count phrase and the verb are joined
    // with one space.
    return NumbersText(count) + QLatin1Char(' ') +
           QString::fromUtf8(EndsInOne(count) ? didOne : didMany);
}

// "чаще всего: 3 числа", and the tie left out after it.
// An empty game marks nothing and has nothing to leave out.
QString MarkLegend(const char* mark, const TTableFigures& figures, std::size_t marked,
                   const QString& leftOut) {
    // With no results, the legend is the mark's bare name, with no colon or count.
    if (figures.ResultCount == 0) {
        return QString::fromUtf8(mark);
    }
    QString text = QString::fromUtf8(mark) + QStringLiteral(": ");
    // Zero marked numbers get a phrase instead of a count of zero, in keeping with the window
    // never writing a zero count.
    text += marked > 0 ? NumbersText(static_cast<int>(marked))
                       : QString::fromUtf8("ни одно не выделяется");
    // An empty leftOut means no tie was left out, so no middle dot or "без отметки" follows.
    if (!leftOut.isEmpty()) {
        text += QString::fromUtf8(" · ") + leftOut + QString::fromUtf8(" — без отметки");
    }
    return text;
}

} // namespace

QString MostSeenLegend(const TTableFigures& figures) {
    const TTieLeftOut& tie = figures.MostSeenLeftOut;
    // With a tie of 20 numbers at 1 hit this builds "ещё 20 чисел выпали 1 раз".
    const QString leftOut = tie.Count == 0 ? QString()
                                           : QString::fromUtf8("ещё ") +
                                                 NumbersThat(tie.Count, "выпало", "выпали") +
                                                 QLatin1Char(' ') + TimesText(tie.Figure);
    return MarkLegend("чаще всего", figures, figures.MostSeen.size(), leftOut);
}

QString LongestAbsentLegend(const TTableFigures& figures) {
    const TTieLeftOut& tie = figures.LongestAbsentLeftOut;
    QString leftOut;
    if (tie.Count > 0) {
        leftOut = NumbersThat(tie.Count, "не выпадало", "не выпадали");
        // Numbers never seen have no span of spins to give, so the count ends at the verb.
        // Otherwise tie.Figure spins follow, as in "1 число не выпадало 12 спинов".
        if (!tie.NeverSeen) {
            leftOut += QLatin1Char(' ') + SpinsText(tie.Figure);
        }
    }
    return MarkLegend("дольше всего не было", figures, figures.LongestAbsent.size(), leftOut);
}

QString TimesText(int hits) {
    return CountOf(hits, TNoun::Time);
}

QString SpinsAgoText(const TSpinsSince& since) {
    // An empty optional means the number has not come up in this game.
    if (!since) {
        return QString::fromUtf8(kNotYet);
    }
    // Zero spins since is the last result itself, so it gets no "0 спинов назад".
    if (*since == 0) {
        return QString::fromUtf8("только что");
    }
    return CountOf(*since, TNoun::Spin) + QString::fromUtf8(" назад");
}

QString SpinsText(int spins) {
    return CountOf(spins, TNoun::Spin);
}

QString SharePercentText(int percent) {
    return WithPercentSign(GroupedNumber(percent));
}

QString FairShareText(int tenths) {
    // Dividing by 10.0 keeps the tenth: 324 becomes 32.4 rather than 32.
    return WithPercentSign(DecimalText(tenths / 10.0));
}

QString NumberSpokenFigures(int number, const TNumberFigures& figures) {
    const QString name = TileSpokenName(WheelEntry(number)) + QStringLiteral(": ");
    // A number with no hits gets only kNotYet, since it has no spins-since to report.
    if (figures.Hits == 0) {
        return name + QString::fromUtf8(kNotYet);
    }
    return name + TimesText(figures.Hits) + QStringLiteral(", ") + SpinsAgoText(figures.SpinsSince);
}

} // namespace quintaro::ui
