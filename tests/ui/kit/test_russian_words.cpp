// SPDX-License-Identifier: MIT
// Counted nouns as a Russian reader says them. What each count asks of its noun is worked out
// here without the digits' rule the program uses: the count is spelled out in words, as it is
// read aloud, and its last word decides; the nouns' forms come from a dictionary of their own.
#include "test_registry.h"
#include "ui/kit/number_text.h"
#include "ui/kit/russian_words.h"

#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using namespace quintaro;

namespace {

enum class TGender { Masculine, Feminine, Neuter };

// 1 to 999 in words, "один" standing in the given gender: "сто двадцать одна".
QStringList HundredsInWords(unsigned value, TGender gender) {
    static const std::array<const char*, 10> kHundreds{
        "",        "сто",      "двести",  "триста",    "четыреста",
        "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};
    static const std::array<const char*, 10> kTens{
        "",          "",           "двадцать",  "тридцать",    "сорок",
        "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
    static const std::array<const char*, 10> kTeens{
        "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
        "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
    static const std::array<const char*, 10> kUnits{"",     "один",  "два",  "три",    "четыре",
                                                    "пять", "шесть", "семь", "восемь", "девять"};
    QStringList words;
    const auto add = [&words](const char* word) {
        if (*word != '\0') {
            words << QString::fromUtf8(word);
        }
    };
    add(kHundreds[value / 100]);
    const unsigned tens = value / 10 % 10;
    const unsigned units = value % 10;
    if (tens == 1) {
        add(kTeens[units]);
        return words;
    }
    add(kTens[tens]);
    if (units == 1 || units == 2) {
        static const std::array<std::array<const char*, 3>, 2> kGendered{
            {{"один", "одна", "одно"}, {"два", "две", "два"}}};
        add(kGendered[units - 1][static_cast<std::size_t>(gender)]);
    } else {
        add(kUnits[units]);
    }
    return words;
}

// How a count's last word bears on the noun after it.
enum class TLastWord { One, TwoToFour, Other };

TLastWord LastWordOf(const QStringList& words) {
    const QString& last = words.back();
    for (const char* one : {"один", "одна", "одно"}) {
        if (last == QString::fromUtf8(one)) {
            return TLastWord::One;
        }
    }
    for (const char* few : {"два", "две", "три", "четыре"}) {
        if (last == QString::fromUtf8(few)) {
            return TLastWord::TwoToFour;
        }
    }
    return TLastWord::Other;
}

// The count as it is read aloud: "один миллион", "две тысячи сто двадцать одна". Each scale word
// takes its own form from the words of its group, as the counted noun does.
QStringList InWords(std::uint64_t count, TGender gender) {
    if (count == 0) {
        return {QString::fromUtf8("ноль")};
    }
    struct TScale {
        std::uint64_t Size;
        TGender Gender;
        std::array<const char*, 3> Forms; // after "один", "два" to "четыре", any other
    };
    static const std::array<TScale, 6> kScales{{
        {1'000'000'000'000'000'000,
         TGender::Masculine,
         {"квинтиллион", "квинтиллиона", "квинтиллионов"}},
        {1'000'000'000'000'000,
         TGender::Masculine,
         {"квадриллион", "квадриллиона", "квадриллионов"}},
        {1'000'000'000'000, TGender::Masculine, {"триллион", "триллиона", "триллионов"}},
        {1'000'000'000, TGender::Masculine, {"миллиард", "миллиарда", "миллиардов"}},
        {1'000'000, TGender::Masculine, {"миллион", "миллиона", "миллионов"}},
        {1'000, TGender::Feminine, {"тысяча", "тысячи", "тысяч"}},
    }};
    QStringList words;
    for (const TScale& scale : kScales) {
        const auto group = static_cast<unsigned>(count / scale.Size % 1000);
        if (group > 0) {
            const QStringList groupWords = HundredsInWords(group, scale.Gender);
            words << groupWords
                  << QString::fromUtf8(
                         scale.Forms[static_cast<std::size_t>(LastWordOf(groupWords))]);
        }
    }
    const auto units = static_cast<unsigned>(count % 1000);
    if (units > 0) {
        words << HundredsInWords(units, gender);
    }
    return words;
}

// A noun as a dictionary gives it: the singular's nominative, accusative, genitive and dative,
// the plural's nominative, genitive and dative, and the gender.
constexpr std::array kDictionary{
    "спин спин спина спину спины спинов спинам м",
    "раз раз раза разу разы раз разам м",
    "результат результат результата результату результаты результатов результатам м",
    "ставка ставку ставки ставке ставки ставок ставкам ж",
    "число число числа числу числа чисел числам с",
    "карман карман кармана карману карманы карманов карманам м",
    "игра игру игры игре игры игр играм ж",
    "запись запись записи записи записи записей записям ж",
    "ошибка ошибку ошибки ошибке ошибки ошибок ошибкам ж",
    "знак знак знака знаку знаки знаков знакам м",
    "цифра цифру цифры цифре цифры цифр цифрам ж",
    "строка строку строки строке строки строк строкам ж",
    "серия серию серии серии серии серий сериям ж",
};

struct TEntry {
    QStringList Singular; // nominative, accusative, genitive, dative
    QStringList Plural;   // nominative, genitive, dative
    TGender Gender;
};

TEntry Entry(const char* line) {
    const QStringList words = QString::fromUtf8(line).split(QLatin1Char(' '));
    const QString gender = words[7];
    return {words.mid(0, 4), words.mid(4, 3),
            gender == QString::fromUtf8("ж")   ? TGender::Feminine
            : gender == QString::fromUtf8("с") ? TGender::Neuter
                                               : TGender::Masculine};
}

// The dictionary's entry for the program's noun, found by its nominative.
std::optional<TEntry> EntryFor(const ui::TNounForms& forms) {
    for (const char* line : kDictionary) {
        TEntry entry = Entry(line);
        if (entry.Singular[0] == QString::fromUtf8(forms.One)) {
            return entry;
        }
    }
    return std::nullopt;
}

// The grammar of a count and its noun. After "один" the noun is singular in the phrase's case,
// and so after "по" ("по одному спину"). After "два" to "четыре", where the phrase is nominative
// or accusative (as after distributive "по"), a masculine or neuter noun takes its genitive
// singular and a feminine one its nominative plural ("два спина", "две ставки"); after any other
// count, the genitive plural ("пять спинов"). In the genitive and the dative, the plural of the
// case follows every count but "один".
QString Expected(const TEntry& entry, TLastWord last, ui::TCountCase countCase) {
    using enum ui::TCountCase;
    if (last == TLastWord::One) {
        switch (countCase) {
        case Nominative:
            return entry.Singular[0];
        case Accusative:
            return entry.Singular[1];
        case Genitive:
            return entry.Singular[2];
        case Dative:
        case Each:
            return entry.Singular[3];
        }
    }
    if (countCase == Genitive) {
        return entry.Plural[1];
    }
    if (countCase == Dative) {
        return entry.Plural[2];
    }
    if (last == TLastWord::TwoToFour) {
        return entry.Gender == TGender::Feminine ? entry.Plural[0] : entry.Singular[2];
    }
    return entry.Plural[1];
}

std::vector<std::uint64_t> CountsToCheck() {
    std::vector<std::uint64_t> counts;
    for (std::uint64_t count = 0; count <= 200; ++count) {
        counts.push_back(count);
    }
    // A million, and past what 32 bits hold: 2^32 itself, then counts ending in "один", "два" and
    // "одиннадцать" beyond it, and a quintillion and one.
    for (const std::uint64_t large :
         {std::uint64_t{1'000'000}, std::uint64_t{4'294'967'296}, std::uint64_t{4'294'967'301},
          std::uint64_t{4'294'967'302}, std::uint64_t{4'294'967'311},
          std::uint64_t{1'000'000'000'021}, std::uint64_t{1'000'000'000'000'000'001}}) {
        counts.push_back(large);
    }
    return counts;
}

struct TCaseName {
    ui::TCountCase Case;
    const char* Name;
};

constexpr std::array kCases{TCaseName{ui::TCountCase::Nominative, "nominative"},
                            TCaseName{ui::TCountCase::Accusative, "accusative"},
                            TCaseName{ui::TCountCase::Genitive, "genitive"},
                            TCaseName{ui::TCountCase::Dative, "dative"},
                            TCaseName{ui::TCountCase::Each, "each"}};

} // namespace

class TRussianWordsTest : public QObject {
    Q_OBJECT

private slots:
    void countsAreSpelledAsTheyAreRead_data();
    void countsAreSpelledAsTheyAreRead();
    void everyCountedNounIsInTheDictionary();
    void everyCountTakesTheFormItsWordsAskFor();
    void aVerbAgreesWhereTheNounIsSingular();
    void aShownWordAfterANumberIsCheckedAgainstIt_data();
    void aShownWordAfterANumberIsCheckedAgainstIt();
    void placesAreShortOrdinals();
};

// The speller the other tests lean on, against counts read aloud.
void TRussianWordsTest::countsAreSpelledAsTheyAreRead_data() {
    QTest::addColumn<quint64>("count");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("words");
    const auto row = [](std::uint64_t count, TGender gender, const char* words) {
        QTest::newRow(words) << quint64{count} << static_cast<int>(gender)
                             << QString::fromUtf8(words);
    };
    row(0, TGender::Masculine, "ноль");
    row(11, TGender::Masculine, "одиннадцать");
    row(121, TGender::Masculine, "сто двадцать один");
    row(121, TGender::Feminine, "сто двадцать одна");
    row(112, TGender::Neuter, "сто двенадцать");
    row(200, TGender::Masculine, "двести");
    row(2'042, TGender::Feminine, "две тысячи сорок две");
    row(11'000, TGender::Masculine, "одиннадцать тысяч");
    row(1'000'000, TGender::Masculine, "один миллион");
    row(4'294'967'301, TGender::Neuter,
        "четыре миллиарда двести девяносто четыре миллиона девятьсот шестьдесят семь тысяч "
        "триста одно");
    row(1'000'000'000'000'000'001, TGender::Masculine, "один квинтиллион один");
}

void TRussianWordsTest::countsAreSpelledAsTheyAreRead() {
    QFETCH(quint64, count);
    QFETCH(int, gender);
    QFETCH(QString, words);
    QCOMPARE(InWords(count, static_cast<TGender>(gender)).join(QLatin1Char(' ')), words);
}

// The dictionary holds every noun the windows count, and no other.
void TRussianWordsTest::everyCountedNounIsInTheDictionary() {
    for (const ui::TNounForms& forms : ui::CountedNouns()) {
        QVERIFY2(EntryFor(forms), forms.One);
    }
    QCOMPARE(ui::CountedNouns().size(), kDictionary.size());
}

// Every noun in every case after every count checked: the first faults found are shown whole.
void TRussianWordsTest::everyCountTakesTheFormItsWordsAskFor() {
    QStringList faults;
    const std::span<const ui::TNounForms> nouns = ui::CountedNouns();
    for (std::size_t index = 0; index < nouns.size(); ++index) {
        const std::optional<TEntry> entry = EntryFor(nouns[index]);
        QVERIFY(entry);
        for (const std::uint64_t count : CountsToCheck()) {
            const TLastWord last = LastWordOf(InWords(count, entry->Gender));
            for (const auto& [countCase, name] : kCases) {
                const QString shown = ui::CountOf(count, static_cast<ui::TNoun>(index), countCase);
                const QString expected = ui::GroupedNumber(static_cast<std::int64_t>(count)) +
                                         QLatin1Char(' ') + Expected(*entry, last, countCase);
                if (shown != expected && faults.size() < 10) {
                    faults << QStringLiteral("%1: «%2», not «%3»")
                                  .arg(QLatin1String(name), shown, expected);
                }
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// "21 число выпало", "11 чисел выпали": a verb goes with the noun's number.
void TRussianWordsTest::aVerbAgreesWhereTheNounIsSingular() {
    for (const std::uint64_t count : CountsToCheck()) {
        const bool one = LastWordOf(InWords(count, TGender::Neuter)) == TLastWord::One;
        QVERIFY2(ui::EndsInOne(count) == one, qPrintable(QString::number(count)));
    }
}

void TRussianWordsTest::aShownWordAfterANumberIsCheckedAgainstIt_data() {
    QTest::addColumn<quint64>("count");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("mayFollow");
    const auto row = [](const char* name, std::uint64_t count, const char* word, bool may) {
        QTest::newRow(name) << quint64{count} << QString::fromUtf8(word) << may;
    };
    row("по 21 спину", 21, "спину", true);
    row("из 21 спина", 21, "спина", true);
    row("21 спинов", 21, "спинов", false);
    row("5 раз", 5, "раз", true);
    row("5 спин", 5, "спин", false);
    row("1 результатов", 1, "результатов", false);
    row("2 ставки", 2, "ставки", true);
    row("по 2 ставкам", 2, "ставкам", true);
    row("12 карманам", 12, "карманам", true);
    row("12 кармана", 12, "кармана", false);
    row("7 назад: not a counted noun", 7, "назад", true);
}

void TRussianWordsTest::aShownWordAfterANumberIsCheckedAgainstIt() {
    QFETCH(quint64, count);
    QFETCH(QString, word);
    QFETCH(bool, mayFollow);
    QCOMPARE(ui::MayFollow(count, word), mayFollow);
}

void TRussianWordsTest::placesAreShortOrdinals() {
    QCOMPARE(ui::Ordinal(1), QStringLiteral("1-й"));
    QCOMPARE(ui::Ordinal(23), QStringLiteral("23-й"));
}

QUINTARO_TEST_GUILESS_MAIN(TRussianWordsTest)
#include "test_russian_words.moc"
