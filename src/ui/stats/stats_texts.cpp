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
    return CountOf(count, "число", "числа", "чисел");
}

// "чаще всего: 3 числа", and the tie left out after it.
// An empty game marks nothing and has nothing to leave out.
QString MarkLegend(const char* mark, const TTableFigures& figures, std::size_t marked,
                   const QString& leftOut) {
    if (figures.ResultCount == 0) {
        return QString::fromUtf8(mark);
    }
    QString text = QString::fromUtf8(mark) + QStringLiteral(": ");
    text += marked > 0 ? NumbersText(static_cast<int>(marked))
                       : QString::fromUtf8("ни одно не выделяется");
    if (!leftOut.isEmpty()) {
        text += QString::fromUtf8(" · ") + leftOut + QString::fromUtf8(" — без отметки");
    }
    return text;
}

} // namespace

QString MostSeenLegend(const TTableFigures& figures) {
    const TTieLeftOut& tie = figures.MostSeenLeftOut;
    const QString leftOut = tie.Count == 0
                                ? QString()
                                : QString::fromUtf8("ещё ") + NumbersText(tie.Count) +
                                      QString::fromUtf8(" выпали ") + TimesText(tie.Figure);
    return MarkLegend("чаще всего", figures, figures.MostSeen.size(), leftOut);
}

QString LongestAbsentLegend(const TTableFigures& figures) {
    const TTieLeftOut& tie = figures.LongestAbsentLeftOut;
    QString leftOut;
    if (tie.Count > 0) {
        // Each branch a whole text: string sums of different shapes do not meet in a ?:.
        leftOut = tie.NeverSeen
                      ? QString(QString::fromUtf8("не выпадали: ") + NumbersText(tie.Count))
                      : QString(NumbersText(tie.Count) + QString::fromUtf8(" не было ") +
                                SpinsText(tie.Figure));
    }
    return MarkLegend("дольше всего не было", figures, figures.LongestAbsent.size(), leftOut);
}

QString TimesText(int hits) {
    return CountOf(hits, "раз", "раза", "раз");
}

QString SpinsAgoText(const TSpinsSince& since) {
    if (!since) {
        return QString::fromUtf8(kNotYet);
    }
    if (*since == 0) {
        return QString::fromUtf8("только что");
    }
    return CountOf(*since, "спин", "спина", "спинов") + QString::fromUtf8(" назад");
}

QString SpinsText(int spins) {
    return CountOf(spins, "спин", "спина", "спинов");
}

QString SharePercentText(int percent) {
    return WithPercentSign(GroupedNumber(percent));
}

QString FairShareText(int tenths) {
    return WithPercentSign(DecimalText(tenths / 10.0));
}

QString NumberSpokenFigures(int number, const TNumberFigures& figures) {
    const QString name = TileSpokenName(WheelEntry(number)) + QStringLiteral(": ");
    if (figures.Hits == 0) {
        return name + QString::fromUtf8(kNotYet);
    }
    return name + TimesText(figures.Hits) + QStringLiteral(", ") + SpinsAgoText(figures.SpinsSince);
}

} // namespace quintaro::ui
