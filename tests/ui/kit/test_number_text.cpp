// SPDX-License-Identifier: MIT
// The added windows' one way of writing a figure, at the edges where it could slip: the first
// group at 10 000 and none below it, a rounding that carries into a new digit or a new group, the
// most negative count, a zero that keeps no sign; and each kind of figure the windows show with
// its own decimals.
#include "test_registry.h"

#include "ui/kit/number_text.h"

#include <QTest>

#include <limits>

using namespace quintaro;

class TNumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void figuresAreWrittenOneWay_data();
    void figuresAreWrittenOneWay();
};

void TNumberTextTest::figuresAreWrittenOneWay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // "_" stands for the no-break space, which would not show here.
    const auto row = [](const char* name, const QString& text, const char* expected) {
        QTest::newRow(name) << text
                            << QString::fromUtf8(expected).replace(QLatin1Char('_'), QChar(0x00A0));
    };
    using ui::DecimalText;
    using ui::GroupedNumber;
    row("zero", GroupedNumber(0), "0");
    row("four digits stay whole", GroupedNumber(9999), "9999");
    row("the first group", GroupedNumber(10'000), "10_000");
    row("a million", GroupedNumber(1'000'000), "1_000_000");
    row("a four-digit loss", GroupedNumber(-9999), "−9999");
    row("a five-digit loss", GroupedNumber(-12'345), "−12_345");
    row("most negative", GroupedNumber(std::numeric_limits<std::int64_t>::min()),
        "−9_223_372_036_854_775_808");
    row("largest", GroupedNumber(std::numeric_limits<std::int64_t>::max()),
        "9_223_372_036_854_775_807");
    row("a balance won", ui::SignedNumber(12'345), "+12_345");
    row("a balance lost", ui::SignedNumber(-11), "−11");
    row("a balance even", ui::SignedNumber(0), "0");
    row("a decimal's four digits stay whole", DecimalText(3238.0), "3238,0");
    row("a decimal's first group", DecimalText(13'238.04), "13_238,0");
    row("rounding carries into a digit", DecimalText(999.96), "1000,0");
    row("rounding carries into a group", DecimalText(9999.96), "10_000,0");
    row("rounds to no sign", DecimalText(-0.0004, 3), "0,000");
    row("whole, no comma", DecimalText(2.5, 0), "3");
    // Each figure as the window that shows it writes it.
    row("expected count", DecimalText(20'000.0 / 37), "540,5");
    row("expected count of a dozen", DecimalText(240'000.0 / 37), "6486,5");
    row("expected count of a long list", DecimalText(1'000'000.0 * 18 / 37), "486_486,5");
    row("expected units", DecimalText(-29.0 / 37), "−0,8");
    row("chi-square", DecimalText(12'345.678, 2), "12_345,68");
    row("p-value", DecimalText(0.0321, 3), "0,032");
    row("z above", ui::SignedDecimalText(2.84), "+2,8");
    row("z below", ui::SignedDecimalText(-0.44), "−0,4");
    row("z that rounds to zero", ui::SignedDecimalText(-0.04), "0,0");
    row("a whole percentage", ui::WithPercentSign(GroupedNumber(33)), "33_%");
    row("a fair share", ui::WithPercentSign(DecimalText(32.4)), "32,4_%");
    row("the advisor's share", ui::WithPercentSign(DecimalText(100 * 18.0 / 37, 2)), "48,65_%");
    row("units per 100 bets", DecimalText(-2.7027, 2), "−2,70");
    row("a range of counts", ui::RangeText(GroupedNumber(6), GroupedNumber(17)), "6–17");
    row("a range below zero", ui::RangeText(GroupedNumber(-3), GroupedNumber(5)), "−3–5");
    row("an interval", ui::RangeText(DecimalText(47.814, 2), DecimalText(52.186, 2)),
        "47,81–52,19");
}

void TNumberTextTest::figuresAreWrittenOneWay() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QUINTARO_TEST_GUILESS_MAIN(TNumberTextTest)
#include "test_number_text.moc"
