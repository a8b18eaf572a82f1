// SPDX-License-Identifier: MIT
// Counts and places that can run past 9 999, with their Russian words, the figure written as every
// figure of the added windows is: "12 345 знаков", "12 345-й". A game's counts, never past 90,
// are written by russian_words' CountOf.
#pragma once

#include <QString>

#include <cstdint>

namespace quintaro::ui {

// "1 352 раза", "12 345 знаков": the count grouped, then Plural's word for it.
QString GroupedCountOf(std::uint64_t count, const char* one, const char* few, const char* many);
// "12 345-й": a place in a long list, for a masculine noun.
QString GroupedOrdinal(std::uint64_t place);

} // namespace quintaro::ui
