// SPDX-License-Identifier: MIT
// The statistics window's words and what it tells a screen reader.
#include "ui/stats/stats_texts.h"

#include "ui/kit/russian_words.h"
#include "ui/kit/spoken_names.h"

#include <array>

namespace quintaro::ui {

QString TimesText(int hits) {
    return CountOf(hits, "раз", "раза", "раз");
}

QString SpinsAgoText(const TSpinsSince& since) {
    if (!since) {
        return QString::fromUtf8(kNotYet);
    }
    if (*since == 0) {
        return QString::fromUtf8("последний");
    }
    return CountOf(*since, "спин", "спина", "спинов") + QString::fromUtf8(" назад");
}

QString SpinsText(int spins) {
    return CountOf(spins, "спин", "спина", "спинов");
}

QString SharePercentText(int percent) {
    return QString::number(percent) + QStringLiteral(" %");
}

QString FairShareText(int tenths) {
    return QString::number(tenths / 10) + QLatin1Char(',') + QString::number(tenths % 10) +
           QStringLiteral(" %");
}

QString SideName(TTally side) {
    // As the main window's statistics box names them.
    const std::string_view name = TallyName(side);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString NumberSpokenFigures(int number, const TNumberFigures& figures) {
    const QString name = TileSpokenName(WheelEntry(number)) + QStringLiteral(": ");
    if (figures.Hits == 0) {
        return name + QString::fromUtf8(kNotYet);
    }
    return name + TimesText(figures.Hits) + QStringLiteral(", ") + SpinsAgoText(figures.SpinsSince);
}

} // namespace quintaro::ui
