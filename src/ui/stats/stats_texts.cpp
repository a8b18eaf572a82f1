// SPDX-License-Identifier: MIT
// The statistics window's words and what it tells a screen reader.
#include "ui/stats/stats_texts.h"

#include "ui/kit/russian_words.h"
#include "ui/kit/spoken_names.h"

#include <array>

namespace quintaro::ui {

namespace {

struct TSideName {
    TTally Side;
    const char* Name;
};

// As the main window's statistics box names them.
constexpr std::array kSideNames{
    TSideName{TTally::Red, "Красное"}, TSideName{TTally::Black, "Чёрное"},
    TSideName{TTally::Even, "EVEN"},   TSideName{TTally::Odd, "ODD"},
    TSideName{TTally::Low, "1-18"},    TSideName{TTally::High, "19-36"},
};

} // namespace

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
    for (const TSideName& name : kSideNames) {
        if (name.Side == side) {
            return QString::fromUtf8(name.Name);
        }
    }
    return {};
}

QString NumberSpokenFigures(int number, const TNumberFigures& figures) {
    const QString name = TileSpokenName(WheelEntry(number)) + QStringLiteral(": ");
    if (figures.Hits == 0) {
        return name + QString::fromUtf8(kNotYet);
    }
    return name + TimesText(figures.Hits) + QStringLiteral(", ") + SpinsAgoText(figures.SpinsSince);
}

} // namespace quintaro::ui
