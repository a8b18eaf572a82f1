// SPDX-License-Identifier: MIT
// The wheel check's words for its figures: how large a bias the list finds and how many spins a
// sound verdict needs, the neighbour test's line, the counts beside their expectations, each in
// the added windows' one number format with its Russian plural; the groups named by the table's
// words.
#include "test_registry.h"

#include "ui/wheel_check/wheel_check_texts.h"

#include <QTest>

#include <array>
#include <limits>

using namespace quintaro;

namespace {

// Lets an expected string mark each no-break space with '_', which becomes U+00A0, so "10_000"
// reads as 10 000 with a space that never breaks the line.
QString Expected(const char* utf8) {
    return QString::fromUtf8(utf8).replace(QLatin1Char('_'), QChar(0x00A0));
}

// Builds a report holding only the spin count and the power figures, so nothing else in the
// verdict stands out; the rows show its last blank-line-separated paragraph is the power text.
QString PowerParagraph(const TPowerFigures& power) {
    TWheelReport report;
    report.Spins = power.Spins;
    report.Power = power;
    return ui::VerdictText(report).split(QStringLiteral("\n\n")).last();
}

// The tests table's statistic for one test.
QString Statistic(const TWheelReport& report, TTestId test) {
    // Looks the test up by the name TestName gives it, not by row index; an empty string comes
    // back when no row matches, so a missing row fails the comparison instead of reading out of
    // range.
    for (const QStringList& row : ui::TestsTable(report).Rows) {
        if (row[0] == ui::TestName(test)) {
            return row[1];
        }
    }
    return {};
}

// The opening every power paragraph shares; each row appends only what differs, and both parts go
// through Expected.
constexpr char kFinds[] = "Тест «Самое частое число» находит карман, выпадающий на 50_% чаще "
                          "положенного, с вероятностью не меньше 80_% в любом списке от ";

} // namespace

// Needed so that the data columns and QFETCH can carry these structs by value.
Q_DECLARE_METATYPE(quintaro::TPowerFigures)
Q_DECLARE_METATYPE(quintaro::TNeighbourTest)

class TWheelCheckTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the table that QtTest runs the same-named slot over, once per row.
    void powerSaysTheBiasAsAPercentage_data();
    void powerSaysTheBiasAsAPercentage();
    void neighbourLineSaysWhatIsCounted_data();
    void neighbourLineSaysWhatIsCounted();
    void countsAndExpectationsShareOneFormat();
    void countedWordsFollowTheirPrepositions_data();
    void countedWordsFollowTheirPrepositions();
    void groupsAreNamedByTheTablesWords_data();
    void groupsAreNamedByTheTablesWords();
};

void TWheelCheckTextsTest::powerSaysTheBiasAsAPercentage_data() {
    QTest::addColumn<TPowerFigures>("power");
    QTest::addColumn<QString>("expected");
    // The expected text is kFinds followed by the row's own words, with underscores made no-break
    // in both.
    const auto row = [](const char* name, TPowerFigures power, const char* rest) {
        QTest::newRow(name) << power << Expected(kFinds) + Expected(rest);
    };
    // The rows read the figures as spins in the list, spins needed, and the bias ratio found;
    // 1.2421 is 24.21 % over, shown as 25 %.
    row("enough spins", {10'000, 2642, 1.2421},
        "2642 спинов; в этом списке 10_000 спинов. По этому списку с вероятностью 80_% находится "
        "карман, выпадающий хотя бы на 25_% чаще положенного.");
    // 50 spins against 2642 needed leaves 2642 − 50 = 2592 missing; ratio 6.5084 is 550.84 % over,
    // shown as 551 %.
    row("short list", {50, 2642, 6.5084},
        "2642 спинов; в этом списке 50 спинов. Для надёжного вывода не хватает ещё 2592 спинов. "
        "По "
        "этому списку с вероятностью 80_% находится карман, выпадающий хотя бы на 551_% чаще "
        "положенного.");
    // An infinite ratio gives the sentence that nothing can be found; 2641 ends in 1, so its word
    // takes the singular form 'спина', unlike 2642.
    row("one spin finds nothing", {1, 2641, std::numeric_limits<double>::infinity()},
        "2641 спина; в этом списке 1 спин. Для надёжного вывода не хватает ещё 2640 спинов. По "
        "такому короткому списку не найти даже сильно смещённый карман.");
    // Rounded up, and a ratio that is 1.5 but for its last bit is still 50 %.
    row("rounded up", {3000, 2642, 1.2301},
        "2642 спинов; в этом списке 3000 спинов. По этому списку с вероятностью 80_% находится "
        "карман, выпадающий хотя бы на 24_% чаще положенного.");
    // 0.1 * 15 evaluates to a double one bit above 1.5, so rounding the percentage up must still
    // give 50, not 51.
    row("exact share", {3000, 2642, 0.1 * 15},
        "2642 спинов; в этом списке 3000 спинов. По этому списку с вероятностью 80_% находится "
        "карман, выпадающий хотя бы на 50_% чаще положенного.");
}

void TWheelCheckTextsTest::powerSaysTheBiasAsAPercentage() {
    QFETCH(TPowerFigures, power);
    QFETCH(QString, expected);
    QCOMPARE(PowerParagraph(power), expected);
}

void TWheelCheckTextsTest::neighbourLineSaysWhatIsCounted_data() {
    QTest::addColumn<TNeighbourTest>("near");
    QTest::addColumn<QString>("expected");
    // Braced figures read as pairs, times counted, expectation and z, as the text shows; the fifth
    // value does not appear in the line.
    const auto row = [](const char* name, const TNeighbourTest& near, const char* figures) {
        QTest::newRow(name)
            << near
            << Expected("Число выпало не дальше двух карманов по колесу от предыдущего ") +
                   Expected(figures);
    };
    // 19 999 is grouped and 1352 is not, since grouping starts at 10 000; z 0.0 prints with no
    // sign.
    row("long list", {19'999, 1352, 1352.4, 0.0, 0.5},
        "1352 раза из 19_999; если спины независимы, ожидается 1352,4; z_=_0,0");
    // z −1.06 rounds to one decimal with a comma and a true minus sign; '1 раз' against '1352
    // раза' shows the word following the count.
    row("once", {21, 1, 2.8, -1.06, 0.9},
        "1 раз из 21; если спины независимы, ожидается 2,8; "
        "z_=_−1,1");
    // 11 takes 'раз' though it ends in 1, unlike 21; a positive z below gets an explicit plus.
    row("eleven times", {100, 11, 13.5, -0.7, 0.8},
        "11 раз из 100; если спины независимы, ожидается 13,5; z_=_−0,7");
    row("twenty-three times", {100, 23, 13.5, 2.8, 0.003},
        "23 раза из 100; если спины независимы, ожидается 13,5; z_=_+2,8");
}

void TWheelCheckTextsTest::neighbourLineSaysWhatIsCounted() {
    QFETCH(TNeighbourTest, near);
    QFETCH(QString, expected);
    TWheelReport report;
    // A list of n spins has n − 1 neighbouring pairs, so the report gets Pairs + 1 spins to stay
    // consistent.
    report.Spins = near.Pairs + 1;
    report.Neighbours = near;
    QCOMPARE(Statistic(report, TTestId::Neighbours), expected);
}

// "Выпало 13 229" beside "Ожидалось 13 238,0", "3247" beside "3238,0": a count and its
// expectation grouped alike from 10 000 up and neither below; the runs and arcs counted with
// their words.
void TWheelCheckTextsTest::countsAndExpectationsShareOneFormat() {
    TWheelReport report;
    // 120 000 spins with two colour cells: one count above 10 000 and one below, to show they
    // group alike with their expectations.
    report.Spins = 120'000;
    TGroupTest colours{
        TGroupKind::Colours, {{0, 13'229, 13'238.0, -0.16}, {0, 3247, 3238.0, 0.16}}, {}};
    report.Groups.push_back(colours);
    // Among these figures the runs line uses 15 012 runs, 14 998.7 expected and z 0.27, shown as
    // +0,3.
    report.Runs = {15'012, 13'229, 3247, 14'998.7, 0.27, 0.79, true};
    report.Scan.HottestNumber = {0, 1, 3401, 3243.2, 2.81};
    // The arcs table's first row reads this first entry, so it is set to the hottest number.
    report.Scan.HottestOfLength[0] = report.Scan.HottestNumber;
    const std::vector<QStringList> rows = ui::GroupsTable(report).Rows;
    // mid(2) drops the first two cells, leaving count, expectation and z; z −0.16 shows as −0,2.
    QCOMPARE(rows[0].mid(2),
             (QStringList{Expected("13_229"), Expected("13_238,0"), QStringLiteral("−0,2")}));
    QCOMPARE(rows[1].mid(2), (QStringList{QStringLiteral("3247"), QStringLiteral("3238,0"),
                                          QStringLiteral("+0,2")}));
    QCOMPARE(
        ui::ArcsTable(report).Rows.front().mid(2),
        (QStringList{QStringLiteral("3401"), QStringLiteral("3243,2"), QStringLiteral("+2,8")}));
    QCOMPARE(Statistic(report, TTestId::HotNumber),
             Expected("0: 3401 раз при ожидаемых 3243,2, z_=_+2,8"));
    QCOMPARE(Statistic(report, TTestId::Runs),
             Expected("15_012 серий при ожидаемых 14_998,7, z_=_+0,3"));
    // Only the run count changes between checks: 3 takes 'серии', 21 takes 'серия'.
    report.Runs.Runs = 3;
    QVERIFY(Statistic(report, TTestId::Runs).startsWith(QStringLiteral("3 серии ")));
    report.Runs.Runs = 21;
    QVERIFY(Statistic(report, TTestId::Runs).startsWith(QStringLiteral("21 серия ")));
}

namespace {

// The verdict's opening for a list of the given length with nothing standing out.
QString VerdictOpening(std::uint64_t spins) {
    // A report with only a spin count has nothing standing out, so the first paragraph is the
    // plain opening.
    TWheelReport report;
    report.Spins = spins;
    return ui::VerdictText(report).split(QStringLiteral("\n\n")).first();
}

// What a clipboard's list of so many results on so many lines reads as.
QString ReadSummary(int results, std::uint64_t lines) {
    // Each Add of 17 counts one result, so the tally's size is the result count, while Lines is
    // set on its own.
    TListRead read;
    for (int i = 0; i < results; ++i) {
        read.Tally.Add(17);
    }
    read.Lines = lines;
    return ui::ClipboardSummaryText(read);
}

} // namespace

// "По" as "judging by" takes the dative, "из" the genitive, each count its own number.
void TWheelCheckTextsTest::countedWordsFollowTheirPrepositions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const QString& text, const char* expected) {
        QTest::newRow(name) << text << Expected(expected);
    };
    // Dative after 'По': 21 takes the singular 'спину', 22 the plural 'спинам'.
    row("by 21 spins", VerdictOpening(21),
        "По 21 спину отклонений, которые нельзя объяснить "
        "случаем, нет.");
    row("by 22 spins", VerdictOpening(22),
        "По 22 спинам отклонений, которые нельзя объяснить "
        "случаем, нет.");
    // Genitive after 'из': 1 and 21 lines take 'строки', 2 takes 'строк'; the result counts agree
    // by their own last digits.
    row("21 results from 1 line", ReadSummary(21, 1),
        "Буфер обмена: прочитано 21 результат из 1 строки.");
    row("2 results from 21 lines", ReadSummary(2, 21),
        "Буфер обмена: прочитано 2 результата из 21 строки.");
    row("11 results from 2 lines", ReadSummary(11, 2),
        "Буфер обмена: прочитано 11 результатов из 2 строк.");
}

void TWheelCheckTextsTest::countedWordsFollowTheirPrepositions() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// The even-money pairs and the groups are named by the table's words, as the main window and the
// statistics window name them.
void TWheelCheckTextsTest::groupsAreNamedByTheTablesWords_data() {
    // The kind travels as an int because TGroupKind has no declared metatype; the test slot casts
    // it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QStringList>("cells");
    const auto row = [](const char* name, TGroupKind kind, const char* test,
                        const QStringList& cells) {
        QTest::newRow(name) << static_cast<int>(kind) << QString::fromUtf8(test) << cells;
    };
    row("colours", TGroupKind::Colours, "Красное и Чёрное",
        {QStringLiteral("Красное"), QStringLiteral("Чёрное")});
    row("parity", TGroupKind::Parity, "EVEN и ODD",
        {QStringLiteral("EVEN"), QStringLiteral("ODD")});
    row("halves", TGroupKind::Halves, "1-18 и 19-36",
        {QStringLiteral("1-18"), QStringLiteral("19-36")});
    row("columns", TGroupKind::Columns, "Колонны", {QStringLiteral("1, 4 … 34")});
    row("dozens", TGroupKind::Dozens, "Дюжины", {QStringLiteral("25–36")});
}

void TWheelCheckTextsTest::groupsAreNamedByTheTablesWords() {
    QFETCH(int, kind);
    QFETCH(QString, test);
    QFETCH(QStringList, cells);
    const auto group = static_cast<TGroupKind>(kind);
    // Each cell by the members of the set or side it stands for.
    const std::array<TNumberMask, 2> members{
        group == TGroupKind::Dozens ? NumberSets()[2].Members : NumberSets()[3].Members, 0};
    TWheelReport report;
    report.Groups.push_back({group, {}, {}});
    for (qsizetype cell = 0; cell < cells.size(); ++cell) {
        report.Groups.back().Cells.push_back({members[static_cast<std::size_t>(cell)], 0, 0, 0});
    }
    // The test id is TTestId::Dozens offset by the kind's integer value, so each row also checks
    // that the two enums list the groups in the same order.
    QCOMPARE(ui::TestName(static_cast<TTestId>(static_cast<int>(TTestId::Dozens) + kind)), test);
    QStringList shown;
    // Gathers the second cell of every row under this test's name, in table order, to match the
    // expected list.
    for (const QStringList& row : ui::GroupsTable(report).Rows) {
        if (row[0] == test) {
            shown << row[1];
        }
    }
    QCOMPARE(shown, cells);
}

// Registers the class under the stem test_wheel_check_texts with a core application.
QUINTARO_TEST_GUILESS_MAIN(TWheelCheckTextsTest)
#include "test_wheel_check_texts.moc"
