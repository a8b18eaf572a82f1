// SPDX-License-Identifier: MIT
// Russian words for counts, as the statistics window and the paste dialog
// write them.
#include "test_registry.h"
#include "ui/kit/russian_words.h"

#include <QTest>

using namespace quintaro;

class TRussianWordsTest : public QObject {
    Q_OBJECT

private slots:
    void countsTakeTheirWord_data();
    void countsTakeTheirWord();
    void placesAreShortOrdinals();
};

void TRussianWordsTest::countsTakeTheirWord_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    for (const auto& [count, text] :
         std::initializer_list<std::pair<int, const char*>>{{0, "0 спинов"},
                                                            {1, "1 спин"},
                                                            {2, "2 спина"},
                                                            {4, "4 спина"},
                                                            {5, "5 спинов"},
                                                            {11, "11 спинов"},
                                                            {12, "12 спинов"},
                                                            {14, "14 спинов"},
                                                            {21, "21 спин"},
                                                            {22, "22 спина"},
                                                            {25, "25 спинов"},
                                                            {90, "90 спинов"},
                                                            {101, "101 спин"},
                                                            {111, "111 спинов"}}) {
        QTest::newRow(text) << count << QString::fromUtf8(text);
    }
}

void TRussianWordsTest::countsTakeTheirWord() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(ui::CountOf(count, "спин", "спина", "спинов"), text);
}

void TRussianWordsTest::placesAreShortOrdinals() {
    QCOMPARE(ui::Ordinal(1), QStringLiteral("1-й"));
    QCOMPARE(ui::Ordinal(23), QStringLiteral("23-й"));
}

QUINTARO_TEST_GUILESS_MAIN(TRussianWordsTest)
#include "test_russian_words.moc"
