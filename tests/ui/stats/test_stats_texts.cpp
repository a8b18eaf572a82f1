// SPDX-License-Identifier: MIT
// The statistics window's words for its figures: counts in their Russian
// plural forms, "не было" for what has not come up, shares as the window
// writes them.
#include "test_registry.h"

#include "ui/stats/stats_texts.h"

#include <QTest>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace quintaro;

namespace {

// A game's marks and the ties they leave out.
TTableFigures Marked(std::vector<int> mostSeen, TTieLeftOut mostSeenTie,
                     std::vector<int> longestAbsent, TTieLeftOut longestAbsentTie) {
    TTableFigures figures;
    // Every row built with Marked shares this count of 40 results, so only the marks and the ties
    // left out differ from row to row.
    figures.ResultCount = 40;
    figures.MostSeen = std::move(mostSeen);
    figures.MostSeenLeftOut = mostSeenTie;
    figures.LongestAbsent = std::move(longestAbsent);
    figures.LongestAbsentLeftOut = longestAbsentTie;
    return figures;
}

} // namespace

class TStatsTextsTest : public QObject {
    Q_OBJECT

private slots:
    void figuresInWords_data();
    void figuresInWords();
};

void TStatsTextsTest::figuresInWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Each row pairs the string the window's function returned while the table was built with the
    // words it should read; figuresInWords only compares the two.
    const auto row = [](const char* name, const QString& text, const char* expected) {
        // "_" stands for the no-break space, which would not show here.
        QTest::newRow(name) << text << QString::fromUtf8(expected).replace(u'_', QChar(0x00A0));
    };
    row("1 time", ui::TimesText(1), "1 раз");
    row("2 times", ui::TimesText(2), "2 раза");
    row("5 times", ui::TimesText(5), "5 раз");
    // 12 ends in 2 yet takes the form of 5, as the teens do, while 22 takes the form of 2 again.
    row("12 times", ui::TimesText(12), "12 раз");
    row("22 times", ui::TimesText(22), "22 раза");
    row("not yet seen", ui::SpinsAgoText(std::nullopt), "не было");
    // No spins since is the last result itself, worded apart from the counted forms.
    row("the last result", ui::SpinsAgoText(0), "только что");
    row("1 spin ago", ui::SpinsAgoText(1), "1 спин назад");
    row("2 spins ago", ui::SpinsAgoText(2), "2 спина назад");
    row("5 spins ago", ui::SpinsAgoText(5), "5 спинов назад");
    row("11 spins ago", ui::SpinsAgoText(11), "11 спинов назад");
    // 21 takes the form of 1, unlike 11 two rows above.
    row("21 spins ago", ui::SpinsAgoText(21), "21 спин назад");
    row("absent 0 spins", ui::SpinsText(0), "0 спинов");
    row("absent 3 spins", ui::SpinsText(3), "3 спина");
    row("whole share", ui::SharePercentText(33), "33_%");
    // The fair share comes in tenths of a percent and always keeps one decimal, after a comma: 324
    // gives 32,4 and 500 gives 50,0.
    row("a dozen's fair share", ui::FairShareText(324), "32,4_%");
    row("zero's fair share", ui::FairShareText(27), "2,7_%");
    row("a whole fair share", ui::FairShareText(500), "50,0_%");
    // With no figures the number reads "не было", after its colour, which comes from the number
    // alone.
    row("unseen number", ui::NumberSpokenFigures(36, {}), "36, красное: не было");
    row("seen number", ui::NumberSpokenFigures(17, {3, 5}), "17, чёрное: 3 раза, 5 спинов назад");
    // The tie's count decides its verb too: "21 число выпало", "22 числа не выпадали".
    row("a tie of 21 seen most", ui::MostSeenLegend(Marked({4, 9}, {21, 1, false}, {}, {})),
        "чаще всего: 2 числа · ещё 21 число выпало 1 раз — без отметки");
    // With no numbers marked the legend says none stands apart, and a tie flagged true is worded
    // as never come up, with no spin count.
    row("a tie of 22 never seen", ui::LongestAbsentLegend(Marked({}, {}, {}, {22, 0, true})),
        "дольше всего не было: ни одно не выделяется · 22 числа не выпадали — без отметки");
    row("a tie of 31 absent", ui::LongestAbsentLegend(Marked({}, {}, {5}, {31, 4, false})),
        "дольше всего не было: 1 число · 31 число не выпадало 4 спина — без отметки");
}

void TStatsTextsTest::figuresInWords() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QUINTARO_TEST_GUILESS_MAIN(TStatsTextsTest)
#include "test_stats_texts.moc"
