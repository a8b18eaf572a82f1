// SPDX-License-Identifier: MIT
// The wheel check window's words.
#include "ui/wheel_check/wheel_check_texts.h"

#include "game/wheel_layout.h"
#include "ui/kit/number_text.h"
#include "ui/kit/russian_words.h"
#include "ui/kit/table_names.h"

#include <array>
#include <cmath>

namespace quintaro::ui {

namespace {

// Wraps a UTF-8 literal so the Cyrillic texts below reach Qt unchanged.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString SpinsCount(std::uint64_t count) {
    return CountOf(count, TNoun::Spin);
}

// "1 352 раза".
QString TimesCount(std::uint64_t count) {
    return CountOf(count, TNoun::Time);
}

// How much more often than its share a pocket comes up, ratio times as often, in whole per cent
// rounded up: a figure a little too large never promises a bias the list cannot find.
QString ExcessPercent(double ratio) {
    // The 1e-9 absorbs floating error before rounding up. A ratio of 1.1 gives (1.1 − 1) × 100 =
    // 10.000000000000009, which would become 11 without it and becomes 10 with it.
    const double percent = std::ceil((ratio - 1.0) * 100.0 - 1e-9);
    return WithPercentSign(GroupedNumber(static_cast<std::int64_t>(percent)));
}

// The tests' names in TTestId order. The tests of the table's groups are left empty here: they
// are named by the table's own words, as the statistics window names them.
constexpr std::array<const char*, 12> kTestNames{"Числа",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "Самая горячая дуга",
                                                 "Самое частое число",
                                                 "Самое редкое число",
                                                 "Серии красного и чёрного",
                                                 "Соседи на колесе"};

bool IsSidePair(TGroupKind kind) {
    return kind == TGroupKind::Colours || kind == TGroupKind::Parity || kind == TGroupKind::Halves;
}

// Precondition: IsSidePair(kind). Colours, Parity and Halves are taken as consecutive in
// TGroupKind, in the same order as kSidePairs, starting from Colours.
const TSidePair& SidePairOf(TGroupKind kind) {
    return kSidePairs[static_cast<std::size_t>(kind) -
                      static_cast<std::size_t>(TGroupKind::Colours)];
}

// "Дюжины", "Красное и Чёрное".
QString GroupKindName(TGroupKind kind) {
    if (IsSidePair(kind)) {
        return SidePairName(SidePairOf(kind));
    }
    // Anything other than dozens or columns is named as sectors.
    return GroupCaption(kind == TGroupKind::Dozens    ? TNumberGroup::Dozens
                        : kind == TGroupKind::Columns ? TNumberGroup::Columns
                                                      : TNumberGroup::Sectors);
}

QString CellName(const TGroupTest& group, std::size_t cell) {
    if (IsSidePair(group.Kind)) {
        return SideName(SidePairOf(group.Kind)[cell]);
    }
    // A cell is named by the number set with exactly its members. A cell that matches none gets an
    // empty name.
    for (const TNumberSet& set : NumberSets()) {
        if (set.Members == group.Cells[cell].Members) {
            return SetName(set);
        }
    }
    return {};
}

// The arc's pockets as the wheel carries them: "12–35–3".
QString ArcPockets(const TArc& arc) {
    QStringList pockets;
    for (int i = 0; i < arc.Length; ++i) {
        // Positions wrap modulo the wheel's size. An arc whose First is the last index and whose
        // Length is 3 reads the last pocket, then the first two.
        pockets << QString::number(
            kWheelOrder[(arc.First + static_cast<std::size_t>(i)) % kWheelOrder.size()]);
    }
    return pockets.join(u'–');
}

// An expected count has its tenths, so that it never looks equal to an observed one it is not.
QString ExpectedCount(double expected) {
    return DecimalText(expected, 1);
}

QString AgainstExpected(const QString& observed, double expected) {
    return Text("%1 при ожидаемых %2").arg(observed, ExpectedCount(expected));
}

// "z = +2,8", held together on one line.
QString ZText(double z) {
    // U+00A0 is a no-break space, so "z = +2,8" is never split across lines.
    const QString tie(QChar(0x00A0));
    return QLatin1Char('z') + tie + QLatin1Char('=') + tie + DeviationText(z);
}

QString ChiSquareText(const TChiSquareTest& test) {
    return Text("χ² = %1, степеней свободы %2")
        .arg(DecimalText(test.Statistic, 2))
        .arg(test.DegreesOfFreedom);
}

QString ArcText(const TArc& arc) {
    // A single pocket is named by its number instead of "1 карман" and a pocket list.
    if (arc.Length == 1) {
        return Text("%1: %2, %3")
            .arg(QString::number(kWheelOrder[arc.First]),
                 AgainstExpected(TimesCount(arc.Observed), arc.Expected), ZText(arc.Z));
    }
    return Text("%1 (%2): %3, %4")
        .arg(CountOf(arc.Length, TNoun::Pocket), ArcPockets(arc),
             AgainstExpected(TimesCount(arc.Observed), arc.Expected), ZText(arc.Z));
}

} // namespace

// A list's counts are far below the largest signed number: a file of over 4 GB is refused.
QString GroupedCount(std::uint64_t count) {
    return GroupedNumber(static_cast<std::int64_t>(count));
}

QString PValueText(double p) {
    // Any p below 0.001 is shown as that bound; others are shown with three decimals.
    return p < 0.001 ? Text("< 0,001") : DecimalText(p, 3);
}

// The sign goes with what is shown: a deviation that rounds to 0,0 has none.
QString DeviationText(double z) {
    return SignedDecimalText(z, 1);
}

QString TestName(TTestId test) {
    const auto index = static_cast<std::size_t>(test);
    // An empty entry falls back to the group kind's name. Subtracting Dozens turns the test id
    // into its TGroupKind, so group tests must follow TGroupKind's order from Dozens on.
    if (*kTestNames[index] != '\0') {
        return Text(kTestNames[index]);
    }
    return GroupKindName(
        static_cast<TGroupKind>(index - static_cast<std::size_t>(TTestId::Dozens)));
}

namespace {

// One test's figures as the table and the verdict write them.
struct TTestLine {
    TTestId Test;
    QString Statistic;
    double PValue;
    // A false Valid makes Meaning say the test is not yet applicable, whatever the p-value.
    bool Valid;
};

TTestLine GroupLine(const TGroupTest& group) {
    // The inverse of TestName's mapping: Dozens plus the kind's position gives the group's test
    // id.
    return {static_cast<TTestId>(static_cast<int>(TTestId::Dozens) + static_cast<int>(group.Kind)),
            ChiSquareText(group.Test), group.Test.PValue, group.Test.Valid()};
}

QString RunsText(const TRunsTest& runs) {
    const QString counted = CountOf(runs.Runs, TNoun::Run);
    return AgainstExpected(counted, runs.Expected) + Text(", ") + ZText(runs.Z);
}

// What the neighbour test counts, said as it is counted: of the results that follow another, those
// in the same pocket or at most two pockets from it on the wheel.
static_assert(kNearReach == 2, "the sentence says two pockets");
QString NeighbourText(const TNeighbourTest& near) {
    return Text(
               "Число выпало не дальше двух карманов по колесу от предыдущего %1 из %2; если спины "
               "независимы, ожидается %3; %4")
        .arg(TimesCount(near.NearPairs), GroupedCount(near.Pairs), ExpectedCount(near.Expected),
             ZText(near.Z));
}

std::vector<TTestLine> TestLines(const TWheelReport& report) {
    // Rows follow TTestId order: numbers, each group, the three scans, runs, then neighbours.
    std::vector<TTestLine> lines{{TTestId::Numbers, ChiSquareText(report.Numbers),
                                  report.Numbers.PValue, report.Numbers.Valid()}};
    for (const TGroupTest& group : report.Groups) {
        lines.push_back(GroupLine(group));
    }
    // The three scan tests count as valid once there is a single spin.
    const bool any = report.Spins > 0;
    lines.push_back({TTestId::ArcScan, ArcText(report.Scan.Hottest), report.ScanP.Hottest, any});
    lines.push_back(
        {TTestId::HotNumber, ArcText(report.Scan.HottestNumber), report.ScanP.HottestNumber, any});
    lines.push_back(
        {TTestId::ColdNumber, ArcText(report.Scan.ColdestNumber), report.ScanP.ColdestNumber, any});
    const TRunsTest& runs = report.Runs;
    lines.push_back({TTestId::Runs, RunsText(runs), runs.PValue, runs.Valid});
    const TNeighbourTest& near = report.Neighbours;
    // The neighbour test counts as valid only when at least five near pairs are expected.
    lines.push_back({TTestId::Neighbours, NeighbourText(near), near.PValue, near.Expected >= 5.0});
    return lines;
}

QString Meaning(const TTestLine& line) {
    if (!line.Valid) {
        return Text("мало спинов: тест ещё неприменим");
    }
    // These three scan tests' p-values already allow for having looked at every arc or number, and
    // the note says so.
    const bool corrected = line.Test == TTestId::ArcScan || line.Test == TTestId::HotNumber ||
                           line.Test == TTestId::ColdNumber;
    // Each p-value is compared with kFamilyLevel: below it reads as more than chance usually
    // gives.
    return Text(line.PValue < kFamilyLevel ? "больше, чем обычно даёт случай"
                                           : "в пределах случайного") +
           (corrected ? Text(" (с поправкой на просмотр всех вариантов)") : QString());
}

} // namespace

TTextTable TestsTable(const TWheelReport& report) {
    TTextTable table{{Text("Тест"), Text("Статистика"), Text("p"), Text("Что это значит")}, {}};
    for (const TTestLine& line : TestLines(report)) {
        table.Rows.push_back(
            {TestName(line.Test), line.Statistic, PValueText(line.PValue), Meaning(line)});
    }
    return table;
}

TTextTable GroupsTable(const TWheelReport& report) {
    TTextTable table{{Text("Группа"), Text("Ячейка"), Text("Выпало"), Text("Ожидалось"), Text("z")},
                     {}};
    const auto addCells = [&](const QString& name, const TGroupTest& group) {
        for (std::size_t cell = 0; cell < group.Cells.size(); ++cell) {
            const TGroupCell& figures = group.Cells[cell];
            table.Rows.push_back({name, CellName(group, cell), GroupedCount(figures.Observed),
                                  ExpectedCount(figures.Expected), DeviationText(figures.Z)});
        }
    };
    for (const TGroupTest& group : report.Groups) {
        addCells(TestName(GroupLine(group).Test), group);
    }
    // Each sector's own row comes from SectorRows. They are wrapped as a Sectors group so CellName
    // looks their names up among the number sets.
    TGroupTest racetrack{TGroupKind::Sectors, report.SectorRows, {}};
    addCells(GroupCaption(TNumberGroup::Sectors) + Text(", каждый отдельно"), racetrack);
    return table;
}

TTextTable ArcsTable(const TWheelReport& report) {
    TTextTable table{{Text("Дуга"), Text("Карманы"), Text("Выпало"), Text("Ожидалось"), Text("z")},
                     {}};
    // One row for each arc length, giving the hottest arc of that length.
    for (const TArc& arc : report.Scan.HottestOfLength) {
        table.Rows.push_back({CountOf(arc.Length, TNoun::Pocket), ArcPockets(arc),
                              GroupedCount(arc.Observed), ExpectedCount(arc.Expected),
                              DeviationText(arc.Z)});
    }
    return table;
}

namespace {

// "от 2 642 спинов": after "от" the count takes the genitive.
QString FromSpins(std::uint64_t count) {
    return Text("от ") + CountOf(count, TNoun::Spin, TCountCase::Genitive);
}

QString PowerText(const TPowerFigures& power) {
    // kPower is a fraction turned into whole per cent: 0.8 would give 80.
    const QString chance = WithPercentSign(GroupedNumber(std::llround(kPower * 100.0)));
    QString text = Text("Тест «%1» находит карман, выпадающий на %2 чаще положенного, с "
                        "вероятностью не меньше %3 в любом списке %4; в этом списке %5.")
                       .arg(TestName(TTestId::HotNumber), ExcessPercent(kBiasRatio), chance,
                            FromSpins(power.SpinsNeeded), SpinsCount(power.Spins));
    // The shortfall is added only when spins are fewer than needed, so the unsigned difference
    // never wraps.
    if (power.Spins < power.SpinsNeeded) {
        text +=
            Text(" Для надёжного вывода не хватает ещё %1.")
                .arg(CountOf(power.SpinsNeeded - power.Spins, TNoun::Spin, TCountCase::Genitive));
    }
    // An infinite detectable ratio means no bias of any size would be found in a list this short,
    // so that replaces the ratio sentence.
    if (std::isinf(power.DetectableRatio)) {
        return text + Text(" По такому короткому списку не найти даже сильно смещённый карман.");
    }
    return text + Text(" По этому списку с вероятностью %1 находится карман, выпадающий хотя бы "
                       "на %2 чаще положенного.")
                      .arg(chance, ExcessPercent(power.DetectableRatio));
}

// "= 0,032" or "< 0,001", to follow a "p".
QString PRelation(double p) {
    return p < 0.001 ? PValueText(p) : Text("= ") + PValueText(p);
}

// The statistic text comes from the matching test line. A standout whose test is not among the
// lines gives an empty line.
QString StandoutLine(const TStandout& standout, const std::vector<TTestLine>& lines) {
    for (const TTestLine& line : lines) {
        if (line.Test == standout.Test) {
            return Text("• %1: %2; p %3, с поправкой на все тесты p %4")
                .arg(TestName(line.Test), line.Statistic, PRelation(standout.PValue),
                     PRelation(standout.AdjustedPValue));
        }
    }
    return {};
}

} // namespace

QString VerdictText(const TWheelReport& report) {
    const QString by = Text("По ") + CountOf(report.Spins, TNoun::Spin, TCountCase::Dative);
    QStringList paragraphs;
    // Either a single no-standouts sentence, or a heading followed by one bullet line for each
    // standout.
    if (report.Verdict.Standouts.empty()) {
        paragraphs << by + Text(" отклонений, которые нельзя объяснить случаем, нет.");
    } else {
        QStringList lines{by + Text(" выделяется то, что случай объясняет плохо:")};
        const std::vector<TTestLine> tests = TestLines(report);
        for (const TStandout& standout : report.Verdict.Standouts) {
            lines << StandoutLine(standout, tests);
        }
        paragraphs << lines.join(u'\n');
    }
    // Tests still lacking spins are named in one list. The power paragraph is always last, and
    // paragraphs are separated by a blank line.
    if (!report.Verdict.NotYetValid.empty()) {
        QStringList names;
        for (const TTestId test : report.Verdict.NotYetValid) {
            names << TestName(test);
        }
        paragraphs << Text("Ещё неприменимы, мало спинов: %1.").arg(names.join(Text(", ")));
    }
    paragraphs << PowerText(report.Power);
    return paragraphs.join(Text("\n\n"));
}

namespace {

// "прочитано 3 результата из 2 строк", and the header skipped after the sentence.
QString ReadText(const TListRead& read, const QString& encoding) {
    const std::uint64_t results = read.Tally.Total();
    QString text = Text("прочитано %1 из %2%3.")
                       .arg(CountOf(results, TNoun::Result),
                            CountOf(read.Lines, TNoun::Line, TCountCase::Genitive),
                            encoding.isEmpty() ? QString() : Text(" (%1)").arg(encoding));
    // A skipped header is quoted after the sentence, as the file's own text.
    if (!read.Header.empty()) {
        text += Text(" Заголовок «%1» пропущен.").arg(QString::fromStdString(read.Header));
    }
    return text;
}

} // namespace

QString FileSummaryText(const QString& fileName, const TListRead& read) {
    // Indexed by read.Encoding, so these must stay in the order of its values.
    constexpr std::array<const char*, 4> kEncodings{"UTF-8", "UTF-16 LE", "UTF-16 BE",
                                                    "Windows-1251"};
    return Text("«%1»: ").arg(fileName) +
           ReadText(read, Text(kEncodings[static_cast<std::size_t>(read.Encoding)]));
}

QString ClipboardSummaryText(const TListRead& read) {
    return Text("Буфер обмена: ") + ReadText(read, QString());
}

QString GameSummaryText() {
    return Text("Результаты этой игры.");
}

QString AddedText(std::uint64_t added, std::uint64_t total) {
    return Text("Добавлено: %1 · всего: %2.").arg(GroupedCount(added), GroupedCount(total));
}

QString SkippedText(std::uint64_t skipped) {
    return Text("Пропущено записей, которые не результаты: %1.").arg(GroupedCount(skipped));
}

QString BadEntriesText(const TListRead& read) {
    QStringList lines;
    for (const TBadEntry& entry : read.BadEntries) {
        // An empty entry is shown as "пусто" instead of empty quotes.
        const QString shown = entry.Text.empty()
                                  ? Text("пусто")
                                  : Text("«%1»").arg(QString::fromStdString(entry.Text));
        lines << Text("Строка %1, место %2: %3 — не результат")
                     .arg(GroupedCount(entry.Line), GroupedCount(entry.Place), shown);
    }
    // Only the entries kept in BadEntries are listed; any further bad ones are counted on one last
    // line.
    if (read.BadCount > read.BadEntries.size()) {
        lines << Text("… и ещё %1").arg(GroupedCount(read.BadCount - read.BadEntries.size()));
    }
    return lines.join(u'\n');
}

QString FileProblemText(TFileProblem problem, const QString& fileName) {
    // Indexed by TFileProblem. None's empty entry gives an empty QString rather than a sentence.
    constexpr std::array<const char*, 8> kProblems{
        "",
        "Файл «%1» не найден.",
        "«%1» — папка, а не файл. Выберите файл со списком результатов.",
        "Файл «%1» не читается: нет доступа или ошибка чтения.",
        "Файл «%1» больше 4 ГБ: такой список не читается.",
        "В файле «%1» нет ни одного результата.",
        "Файл «%1» не текстовый: похоже, это двоичный файл.",
        "Чтение файла «%1» отменено."};
    const char* text = kProblems[static_cast<std::size_t>(problem)];
    return *text == '\0' ? QString() : Text(text).arg(fileName);
}

// In the order of TFileProblem, as the file's problems above; the others never arise here.
QString ClipboardProblemText(TFileProblem problem) {
    constexpr std::array<const char*, 8> kProblems{
        "",
        "В буфере обмена нет текста.",
        "",
        "",
        "",
        "В буфере обмена нет ни одного результата.",
        "В буфере обмена не текст: похоже, это двоичные данные.",
        "Чтение буфера обмена отменено."};
    // An empty entry gives an empty QString.
    return Text(kProblems[static_cast<std::size_t>(problem)]);
}

QString WheelChartDescription(const TWheelReport& report) {
    // Deviations are listed in wheel order from zero, matching the wheel chart's layout.
    const std::array<double, kWheelSize> z = StandardisedDeviations(report.Counts);
    QStringList pockets;
    for (const int number : kWheelOrder) {
        pockets << Text("%1: %2").arg(number).arg(
            DeviationText(z[static_cast<std::size_t>(number)]));
    }
    return Text("Отклонение каждого кармана в стандартных отклонениях, по колесу от зеро: ") +
           pockets.join(Text("; "));
}

QString BoardChartDescription(const TWheelReport& report) {
    // Unlike the wheel, the board lists numbers from 0 upward with each one's count beside its
    // deviation.
    const std::array<double, kWheelSize> z = StandardisedDeviations(report.Counts);
    QStringList numbers;
    for (int number = 0; number < kWheelSize; ++number) {
        const std::uint64_t hits = report.Counts[static_cast<std::size_t>(number)];
        numbers << Text("%1: %2, %3")
                       .arg(number)
                       .arg(TimesCount(hits), DeviationText(z[static_cast<std::size_t>(number)]));
    }
    return Text("Выпадения и отклонение каждого числа, по порядку чисел: ") +
           numbers.join(Text("; "));
}

} // namespace quintaro::ui
