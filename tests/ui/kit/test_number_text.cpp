// SPDX-License-Identifier: MIT
// The added windows' one way of writing a figure, at the edges where it could slip: the first
// group, a rounding that carries into a new digit, the most negative count, a zero that keeps no
// sign.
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
    const auto row = [](const char* name, const QString& text, const char* expected) {
        QTest::newRow(name) << text
                            << QString::fromUtf8(expected).replace(QLatin1Char('_'), QChar(0x00A0));
    };
    row("no group yet", ui::GroupedNumber(999), "999");
    row("first group", ui::GroupedNumber(1000), "1_000");
    row("ten thousand", ui::GroupedNumber(10'000), "10_000");
    row("most negative", ui::GroupedNumber(std::numeric_limits<std::int64_t>::min()),
        "−9_223_372_036_854_775_808");
    row("whole part grouped", ui::DecimalText(3238.0), "3_238,0");
    row("rounding carries into a group", ui::DecimalText(999.96), "1_000,0");
    row("two decimals", ui::DecimalText(-1234567.891, 2), "−1_234_567,89");
    row("rounds to no sign", ui::DecimalText(-0.0004, 3), "0,000");
    row("per cent", ui::WithPercentSign(ui::GroupedNumber(80)), "80_%");
}

void TNumberTextTest::figuresAreWrittenOneWay() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QUINTARO_TEST_GUILESS_MAIN(TNumberTextTest)
#include "test_number_text.moc"
