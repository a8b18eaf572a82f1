// SPDX-License-Identifier: MIT
// Counts and the nouns they count, in the number and case Russian gives the noun after them.
#include "ui/kit/russian_words.h"

#include "ui/kit/number_text.h"

#include <array>

namespace quintaro::ui {

namespace {

// In the order of TNoun.
constexpr std::array<TNounForms, 13> kNouns{{
    // One, its accusative, genitive and dative; after two to four; many, their dative.
    {"спин", "спин", "спина", "спину", "спина", "спинов", "спинам"},
    {"раз", "раз", "раза", "разу", "раза", "раз", "разам"},
    {"результат", "результат", "результата", "результату", "результата", "результатов",
     "результатам"},
    {"ставка", "ставку", "ставки", "ставке", "ставки", "ставок", "ставкам"},
    {"число", "число", "числа", "числу", "числа", "чисел", "числам"},
    {"карман", "карман", "кармана", "карману", "кармана", "карманов", "карманам"},
    {"игра", "игру", "игры", "игре", "игры", "игр", "играм"},
    {"запись", "запись", "записи", "записи", "записи", "записей", "записям"},
    {"ошибка", "ошибку", "ошибки", "ошибке", "ошибки", "ошибок", "ошибкам"},
    {"знак", "знак", "знака", "знаку", "знака", "знаков", "знакам"},
    {"цифра", "цифру", "цифры", "цифре", "цифры", "цифр", "цифрам"},
    {"строка", "строку", "строки", "строке", "строки", "строк", "строкам"},
    {"серия", "серию", "серии", "серии", "серии", "серий", "сериям"},
}};
static_assert(kNouns.size() == static_cast<std::size_t>(TNoun::Run) + 1, "a row for each noun");

// How the count's last words bear on its noun: "один", "два" to "четыре", or anything else.
enum class TCountKind { One, Few, Many };

using TForm = const char* TNounForms::*;

// For each case in the order of TCountCase, the form after each kind of count.
constexpr std::array<std::array<TForm, 3>, 5> kFormsByCase{{
    {&TNounForms::One, &TNounForms::Few, &TNounForms::Many},
    {&TNounForms::OneAccusative, &TNounForms::Few, &TNounForms::Many},
    {&TNounForms::OneGenitive, &TNounForms::Many, &TNounForms::Many},
    {&TNounForms::OneDative, &TNounForms::ManyDative, &TNounForms::ManyDative},
    {&TNounForms::OneDative, &TNounForms::Few, &TNounForms::Many},
}};
static_assert(kFormsByCase.size() == static_cast<std::size_t>(TCountCase::Each) + 1,
              "a row for each case");

// Only the last two digits are said in words of their own: 11 to 14 are "одиннадцать" to
// "четырнадцать", whatever stands before them.
TCountKind KindOf(std::uint64_t count) {
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return TCountKind::Many;
    }
    if (last == 1) {
        return TCountKind::One;
    }
    return last >= 2 && last <= 4 ? TCountKind::Few : TCountKind::Many;
}

const char* FormAfter(std::uint64_t count, TNoun noun, TCountCase countCase) {
    const TForm form =
        kFormsByCase[static_cast<std::size_t>(countCase)][static_cast<std::size_t>(KindOf(count))];
    return kNouns[static_cast<std::size_t>(noun)].*form;
}

bool IsCountedForm(const QByteArray& word) {
    constexpr std::array<TForm, 7> kEveryForm{&TNounForms::One,         &TNounForms::OneAccusative,
                                              &TNounForms::OneGenitive, &TNounForms::OneDative,
                                              &TNounForms::Few,         &TNounForms::Many,
                                              &TNounForms::ManyDative};
    for (const TNounForms& noun : kNouns) {
        for (const TForm form : kEveryForm) {
            if (word == noun.*form) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool EndsInOne(std::uint64_t count) {
    return KindOf(count) == TCountKind::One;
}

QString NounAfter(std::uint64_t count, TNoun noun, TCountCase countCase) {
    return QString::fromUtf8(FormAfter(count, noun, countCase));
}

// No count the windows hold comes near 2^63, where the digits would turn negative.
QString CountOf(std::uint64_t count, TNoun noun, TCountCase countCase) {
    return GroupedNumber(static_cast<std::int64_t>(count)) + QLatin1Char(' ') +
           NounAfter(count, noun, countCase);
}

std::span<const TNounForms> CountedNouns() {
    return kNouns;
}

bool MayFollow(std::uint64_t count, const QString& word) {
    const QByteArray utf8 = word.toUtf8();
    if (!IsCountedForm(utf8)) {
        return true;
    }
    for (std::size_t noun = 0; noun < kNouns.size(); ++noun) {
        for (std::size_t countCase = 0; countCase < kFormsByCase.size(); ++countCase) {
            if (utf8 ==
                FormAfter(count, static_cast<TNoun>(noun), static_cast<TCountCase>(countCase))) {
                return true;
            }
        }
    }
    return false;
}

QString Ordinal(std::uint64_t place) {
    return GroupedNumber(static_cast<std::int64_t>(place)) + QStringLiteral("-й");
}

} // namespace quintaro::ui
