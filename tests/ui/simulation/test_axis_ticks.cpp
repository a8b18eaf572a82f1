// SPDX-License-Identifier: MIT
// The advisor check's chart axes: round ticks for a bankroll's loss, for shares a few hundredths
// apart, for a flat series, for tiny and huge ranges; and no grid line left on the fair line.
#include "test_registry.h"

#include "ui/simulation/axis_ticks.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace quintaro;

using TValues = QList<double>;

namespace {

// Twelve significant digits keep the failure message readable while still separating ticks that
// differ in their last places.
QString Listed(const TValues& values) {
    QStringList texts;
    for (const double value : values) {
        texts << QString::number(value, 'g', 12);
    }
    return texts.join(QStringLiteral(", "));
}

// Within a millionth of a step: the ticks are multiples of it, up to rounding.
bool SameTicks(const TValues& actual, const TValues& expected, double step) {
    // Different counts fail at once, before any element is indexed.
    if (actual.size() != expected.size()) {
        return false;
    }
    for (qsizetype index = 0; index < actual.size(); ++index) {
        // The tolerance scales with the axis step: ticks 2e11 apart allow an error of 2e5, and
        // ticks 5e-10 apart allow 5e-16. No fixed epsilon serves both rows.
        if (std::abs(actual[index] - expected[index]) > step * 1e-6) {
            return false;
        }
    }
    return true;
}

// Whether the ticks written with the decimals are all told apart.
bool ToldApart(const std::vector<double>& ticks, int decimals) {
    // Only neighbours are compared, so two ticks that write alike are caught when the ticks are in
    // ascending order.
    for (std::size_t index = 1; index < ticks.size(); ++index) {
        if (QString::number(ticks[index - 1], 'f', decimals) ==
            QString::number(ticks[index], 'f', decimals)) {
            return false;
        }
    }
    return true;
}

} // namespace

class TAxisTicksTest : public QObject {
    Q_OBJECT

private slots:
    void roundTicks_data();
    void roundTicks();
    void noTickOnTheMark_data();
    void noTickOnTheMark();
};

void TAxisTicksTest::roundTicks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("smallestStep");
    QTest::addColumn<TValues>("ticks");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("axisLow");
    QTest::addColumn<double>("axisHigh");
    const auto row = [](const char* name, double low, double high, double smallest,
                        const TValues& ticks, int decimals, double axisLow, double axisHigh) {
        QTest::newRow(name) << low << high << smallest << ticks << decimals << axisLow << axisHigh;
    };
    row("a bankroll's loss", -32'938, 3'011, 1, {-30'000, -20'000, -10'000, 0}, 0, -32'938, 3'011);
    // Swapped bounds expect the same axis as the row above, so RoundTicks must order low and high
    // itself.
    row("given high first", 3'011, -32'938, 1, {-30'000, -20'000, -10'000, 0}, 0, -32'938, 3'011);
    row("shares a few hundredths apart", 48.50, 48.83, 0, {48.5, 48.6, 48.7, 48.8}, 1, 48.50,
        48.83);
    row("tenths of one", 0, 1, 0, {0, 0.2, 0.4, 0.6, 0.8, 1}, 1, 0, 1);
    row("negative only", -250, -30, 0, {-250, -200, -150, -100, -50}, 0, -250, -30);
    // A zero range is widened to -1 to 1. A smallest step of 1 keeps whole ticks, while 0 in the
    // next row allows ticks 0.5 apart.
    row("all zero, in whole units", 0, 0, 1, {-1, 0, 1}, 0, -1, 1);
    row("all zero", 0, 0, 0, {-1, -0.5, 0, 0.5, 1}, 1, -1, 1);
    // A single value away from zero is widened by ten on each side, 38.65 to 58.65, with ticks
    // every 5 inside.
    row("all one value", 48.65, 48.65, 0, {40, 45, 50, 55}, 0, 38.65, 58.65);
    row("a fraction of a unit in whole units", -0.33, 0.03, 1, {-1, 0, 1}, 0, -1, 1);
    row("tiny either side of zero", -1e-9, 1e-9, 0, {-1e-9, -5e-10, 0, 5e-10, 1e-9}, 10, -1e-9,
        1e-9);
    row("a trillion", 0, 1e12, 1, {0, 2e11, 4e11, 6e11, 8e11, 1e12}, 0, 0, 1e12);
    row("the widest", -1e300, 1e300, 0, {-1e300, -5e299, 0, 5e299, 1e300}, 0, -1e300, 1e300);
    // A NaN bound expects the same axis as an all-zero range in whole units, -1 to 1.
    row("not a number", std::numeric_limits<double>::quiet_NaN(), 5, 1, {-1, 0, 1}, 0, -1, 1);
}

void TAxisTicksTest::roundTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, smallestStep);
    QFETCH(TValues, ticks);
    QFETCH(int, decimals);
    QFETCH(double, axisLow);
    QFETCH(double, axisHigh);
    const ui::TAxisTicks axis = ui::RoundTicks(low, high, 6, smallestStep);
    // Copies the ticks into a QList so the helpers above can compare and list them.
    const TValues actual(axis.Values.begin(), axis.Values.end());
    QVERIFY2(SameTicks(actual, ticks, axis.Step),
             qPrintable(Listed(actual) + QStringLiteral(" instead of ") + Listed(ticks)));
    QCOMPARE(axis.Decimals, decimals);
    // The axis ends are compared exactly. They follow the data, not the outer ticks: in the first
    // row the axis runs to 3011 while the last tick is 0.
    QCOMPARE(axis.Low, axisLow);
    QCOMPARE(axis.High, axisHigh);
    // Each is needed: one decimal fewer writes two ticks alike.
    QVERIFY(ToldApart(axis.Values, axis.Decimals));
    // The decimals must also be the fewest that keep the ticks apart. For 0, 0.2, 0.4, … with zero
    // decimals, 0.2 and 0.4 both write as 0, so 1 is required. With zero decimals there is nothing
    // fewer to try.
    QVERIFY(axis.Decimals == 0 || !ToldApart(axis.Values, axis.Decimals - 1));
}

void TAxisTicksTest::noTickOnTheMark_data() {
    QTest::addColumn<double>("room");
    QTest::addColumn<TValues>("left");
    // The mark 48.6486 is about 0.0014 from 48.65, so a room of 0.01 removes only that tick.
    QTest::newRow("only the tick on the mark") << 0.01 << TValues{48.5, 48.6, 48.7};
    // A room of 0.05 also removes 48.6, about 0.049 away, but keeps 48.7, about 0.051 away.
    QTest::newRow("the near ones too") << 0.05 << TValues{48.5, 48.7};
    // With no room every tick stays, even 48.65, which is near the mark but not on it.
    QTest::newRow("no room") << 0.0 << TValues{48.5, 48.6, 48.65, 48.7};
}

// The fair line, 18/37 = 48.6486 %, among ticks every 0.05 %.
void TAxisTicksTest::noTickOnTheMark() {
    QFETCH(double, room);
    QFETCH(TValues, left);
    // 1800/37 is 18/37 written in percent, 48.6486.
    const std::vector<double> clear =
        ui::TicksClearOf({48.5, 48.6, 48.65, 48.7}, 1800.0 / 37, room);
    QCOMPARE(TValues(clear.begin(), clear.end()), left);
}

QUINTARO_TEST_GUILESS_MAIN(TAxisTicksTest)
#include "test_axis_ticks.moc"
