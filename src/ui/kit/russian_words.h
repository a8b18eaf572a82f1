// SPDX-License-Identifier: MIT
// Counts and the nouns they count, in the number and case Russian gives the noun after them.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

namespace quintaro::ui {

// Every noun the added windows put after a count.
enum class TNoun {
    Spin,
    Time,
    Result,
    Bet,
    Number,
    Pocket,
    Game,
    Entry,
    Error,
    Character,
    Digit,
    Line,
    Run
};

// What the count stands after, which decides the noun's case.
enum class TCountCase {
    Nominative, // a subject, or after a colon: "Скопировано: 21 результат", "2 спина назад"
    Accusative, // an object, or after "за", "на": "исправьте 21 ошибку", "за 21 спин"
    Genitive, // after "из", "от", "после", "не больше", "нет": "из 21 спина", "от 5 спинов"
    Dative,   // after "по" meaning "judging by": "по 21 спину", "по 3 спинам"
    Each, // after "по" meaning "so many each": "игры по 21 спину", "по 3 спина", "по 5 спинов"
};

// The forms of one noun that counts ask for. A count ending in one (1, 21, 101, never 11) takes
// the singular of its case; one ending in two to four (never 12-14), in the nominative and the
// accusative, takes Few; any other takes the plural of its case, which for the nominative and the
// accusative is the genitive plural.
struct TNounForms {
    const char* One;           // "спин", "ставка"
    const char* OneAccusative; // "спин", "ставку"
    const char* OneGenitive;   // "спина", "ставки"
    const char* OneDative;     // "спину", "ставке"
    const char* Few;           // "спина", "ставки"
    const char* Many;          // "спинов", "ставок"
    const char* ManyDative;    // "спинам", "ставкам"
};

// Whether the count, said in words, ends in "один": 1, 21, 101, 1 000 001, but not 11 or 111.
// Its noun is then singular, and so is a verb that agrees with it: "21 число выпало".
bool EndsInOne(std::uint64_t count);

// The noun's form after the count: "спину" after "по 21".
QString NounAfter(std::uint64_t count, TNoun noun, TCountCase countCase = TCountCase::Nominative);

// The count in the added windows' digits and its noun: "1 000 000 спинов", "по 21 спину".
QString CountOf(std::uint64_t count, TNoun noun, TCountCase countCase = TCountCase::Nominative);

// Every counted noun's forms, in the order of TNoun: for a check that the word after a number in
// a shown text agrees with the number.
std::span<const TNounForms> CountedNouns();

// Whether word, if it is a form of a counted noun, is one that some case puts after the count:
// "21 спину" and "21 спина" may stand, "21 спинов" may not. Any other word may.
bool MayFollow(std::uint64_t count, const QString& word);

// A place in a list as Russian writes it short, for a masculine noun: "5-й", "12 345-й".
QString Ordinal(std::uint64_t place);

} // namespace quintaro::ui
