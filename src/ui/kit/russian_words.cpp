// SPDX-License-Identifier: MIT
// Russian plural forms for counts, shared by the windows.
#include "ui/kit/russian_words.h"

#include <cstdlib>

namespace quintaro::ui {

QString Plural(int count, const char* one, const char* few, const char* many) {
    const int lastTwo = std::abs(count) % 100;
    const int last = lastTwo % 10;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return QString::fromUtf8(many);
    }
    if (last == 1) {
        return QString::fromUtf8(one);
    }
    return QString::fromUtf8(last >= 2 && last <= 4 ? few : many);
}

QString CountOf(int count, const char* one, const char* few, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + Plural(count, one, few, many);
}

QString CountOfResults(std::size_t count) {
    return CountOf(static_cast<int>(count), "результат", "результата", "результатов");
}

QString Ordinal(int place) {
    return QString::number(place) + QStringLiteral("-й");
}

} // namespace quintaro::ui
