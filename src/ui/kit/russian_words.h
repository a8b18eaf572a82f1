// SPDX-License-Identifier: MIT
// Russian plural forms for counts, shared by the windows.
#pragma once

#include <QString>

#include <cstddef>

namespace quintaro::ui {

// The Russian word for a count, by the count's last digits: one for 1, 21,
// 31 … ("раз"), few for 2-4, 22-24 … ("раза"), many for the rest and for 11-14
// ("раз"). Texts are UTF-8.
QString Plural(int count, const char* one, const char* few, const char* many);

// The count and its word: "3 раза".
QString CountOf(int count, const char* one, const char* few, const char* many);

// A count of results of the game: "3 результата".
QString CountOfResults(std::size_t count);

// A place in a list as Russian writes it short, for a masculine noun: "5-й".
QString Ordinal(int place);

} // namespace quintaro::ui
