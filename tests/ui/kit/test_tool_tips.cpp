// SPDX-License-Identifier: MIT
// Long tooltips in short lines: broken only at spaces, words whole and in their order, the tip's
// own line breaks kept, a short tip as it was.
#include "test_registry.h"
#include "ui/kit/tool_tips.h"

#include <QTest>

using namespace quintaro;

// Each row gives a tip and the exact text that wrapping must produce from it.
class TToolTipsTest : public QObject {
    Q_OBJECT

private slots:
    void longLinesBreakAtSpaces_data();
    void longLinesBreakAtSpaces();
};

void TToolTipsTest::longLinesBreakAtSpaces_data() {
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("wrapped");
    // Sixty characters, which the rows expect to pass unbroken as one full line.
    const QString sixty = QString(59, u'а') + u'.';
    QTest::newRow("short") << QStringLiteral("Ставки, выигранные следующим результатом.")
                           << QStringLiteral("Ставки, выигранные следующим результатом.");
    QTest::newRow("exactly a line") << sixty << sixty;
    // The space right after the full line becomes the break, so "и ещё" starts the next line.
    QTest::newRow("a space after a full line")
        << sixty + QStringLiteral(" и ещё") << sixty + QStringLiteral("\nи ещё");
    QTest::newRow("a sentence")
        << QStringLiteral("Сколько угадала бы случайная ставка в 95 % случаев при стольких "
                          "ставках, и доля от ставок.")
        << QStringLiteral("Сколько угадала бы случайная ставка в 95 % случаев при\n"
                          "стольких ставках, и доля от ставок.");
    // The 70-letter word has no space to break at, so it sits whole on its own line, with the
    // spaces on either side turned into breaks.
    QTest::newRow("a word longer than a line")
        << QStringLiteral("до ") + QString(70, u'я') + QStringLiteral(" после")
        << QStringLiteral("до\n") + QString(70, u'я') + QStringLiteral("\nпосле");
    QTest::newRow("its own line breaks")
        << QStringLiteral("Клавиши:\n") + sixty + QStringLiteral(" хвост\nконец")
        << QStringLiteral("Клавиши:\n") + sixty + QStringLiteral("\nхвост\nконец");
}

void TToolTipsTest::longLinesBreakAtSpaces() {
    QFETCH(QString, tip);
    QFETCH(QString, wrapped);
    const QString shown = ui::WrappedTip(tip);
    QCOMPARE(shown, wrapped);
    // Besides the exact match, every line must stay within kTipLineLength unless it contains no
    // space, as with the overlong word.
    for (const QString& line : shown.split(u'\n')) {
        QVERIFY(line.size() <= ui::kTipLineLength || !line.contains(u' '));
    }
}

QUINTARO_TEST_GUILESS_MAIN(TToolTipsTest)
#include "test_tool_tips.moc"
