// SPDX-License-Identifier: MIT
// Long counts and places in Russian, their figures grouped.
#include "ui/kit/grouped_counts.h"

#include "ui/kit/number_text.h"
#include "ui/kit/russian_words.h"

namespace quintaro::ui {

namespace {

// A count's figure: a list's counts are far below the largest signed number (a file of over 4 GB
// is refused, a clipboard is cut to its head).
QString Figure(std::uint64_t count) {
    return GroupedNumber(static_cast<std::int64_t>(count));
}

} // namespace

// Plural reads the count's last two digits, which its remainder by 100 keeps.
QString GroupedCountOf(std::uint64_t count, const char* one, const char* few, const char* many) {
    return Figure(count) + u' ' + Plural(static_cast<int>(count % 100), one, few, many);
}

QString GroupedOrdinal(std::uint64_t place) {
    return Figure(place) + QStringLiteral("-й");
}

} // namespace quintaro::ui
