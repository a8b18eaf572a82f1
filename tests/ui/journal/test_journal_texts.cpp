// SPDX-License-Identifier: MIT
// The journal's words when it is written again: how many entries came late and how many were
// lost, each count with its noun as Russian asks.
#include "test_registry.h"

#include "ui/journal/journal_texts.h"

#include <QTest>

using namespace quintaro;

class TJournalTextsTest : public QObject {
    Q_OBJECT

private slots:
    void theJournalWrittenAgainCountsItsEntries_data();
    void theJournalWrittenAgainCountsItsEntries();
};

void TJournalTextsTest::theJournalWrittenAgainCountsItsEntries_data() {
    QTest::addColumn<quint64>("late");
    QTest::addColumn<quint64>("lost");
    QTest::addColumn<QString>("text");
    // Every row shares the opening for a journal named j.csv; only the clause about the counts
    // differs.
    const auto row = [](const char* name, std::uint64_t late, std::uint64_t lost,
                        const char* rest) {
        QTest::newRow(name) << quint64{late} << quint64{lost}
                            << QString::fromUtf8("Журнал «j.csv» снова записывается; ") +
                                   QString::fromUtf8(rest);
    };
    // 1 and 21 take the same noun form, as Russian counts ending in 1 (but not 11) do; 12 and 2
    // each take another.
    row("one late", 1, 0, "дописано с опозданием: 1 запись.");
    row("twenty-one late", 21, 0, "дописано с опозданием: 21 запись.");
    // A lost count adds a second sentence; the rows with zero lost have none.
    row("some late, some lost", 12, 2,
        "дописано с опозданием: 12 записей. Не вошло, и журнал это отметил: 2 записи.");
}

void TJournalTextsTest::theJournalWrittenAgainCountsItsEntries() {
    QFETCH(quint64, late);
    QFETCH(quint64, lost);
    QFETCH(QString, text);
    // With TJournalFault::None the text reports only the counts, and the path given is the name
    // shown in quotes.
    QCOMPARE(ui::JournalStateText(QStringLiteral("j.csv"), {TJournalFault::None, late, lost}),
             text);
}

QUINTARO_TEST_GUILESS_MAIN(TJournalTextsTest)
#include "test_journal_texts.moc"
